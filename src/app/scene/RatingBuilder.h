#pragma once
// The rating prompt's panel ("PanelRating"): a full-screen dim with a card in two steps.
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace services {
class PanelRating;
}

namespace app {

/// Builds the panel, hidden, as the last child of `canvas` (so it draws above the other
/// popups). Star buttons "Star1".."Star5"; buttons "Rate", "Later", "Never" (step 1) and
/// "NoThanks", "GiveFeedback" (step 2). Registers the prompt's QA operations.
services::PanelRating& BuildRatingPanel(engine::World& world, engine::GameObject& canvas,
                                        const std::string& feedbackUrl);

}  // namespace app
