#pragma once
// The three boost offer popups (bomb, double EXP, giant): each a titled card with the
// boost's big icon, a line saying what it gives, a green watch button with the video
// icon and a grey decline button, bound to the popup controller's offer operations.
#include <array>

#include "ui/PopupIndex.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

/// Fills panels 7, 8 and 9 of `popupList` (built by BuildPopups) with their offers,
/// replacing whatever card they had. The panels keep their names and stay inactive.
void BuildOfferPopups(engine::World& world,
                      const std::array<engine::GameObject*, ui::kPopupCount>& popupList);

}  // namespace app
