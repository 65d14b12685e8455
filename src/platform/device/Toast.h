#pragma once
// The short message that pops up at the bottom of the screen and goes by itself: a dark
// pill with white text, bottom centre, above every other canvas. Show() works from
// anywhere; without a live view (unit tests, before start-up) the text is only logged.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace platform {

class Toast final : public engine::Component {
  public:
    /// Drawn above every game canvas, the panels and the ads (the house ads draw at 30000):
    /// a "video not ready" note must show over the medium rectangle of the dead popup.
    static constexpr int kSortOrder = 31000;
    /// Real seconds a message stays up.
    static constexpr float kShowSeconds = 2.5f;

    /// Logs "Toast: TEXT" and shows it, replacing a message still up.
    static void Show(std::string_view text);
    /// The live view, null when none is built.
    [[nodiscard]] static Toast* Instance() { return instance_; }

    /// Builds the view, hidden, as its own canvas under `parent` (a non-UI object).
    static Toast& Build(engine::World& world, engine::GameObject& parent);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] bool isShowing() const;
    [[nodiscard]] const std::string& text() const;

  private:
    void Present(std::string_view text);

    engine::GameObject* pill_ = nullptr;
    engine::Text* label_ = nullptr;
    double hideAt_ = 0.0;
    static inline Toast* instance_ = nullptr;
};

}  // namespace platform
