/*
 * Builds one hidden pill with a label and shows it for a fixed time. Build creates the objects and
 * hands the component its pill and label; Awake registers it as the instance that the static Show
 * forwards to. Present sets the text and a deadline, and Update hides the pill once real time
 * reaches it.
 */
#include "platform/device/Toast.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {
using engine::Color;
using engine::Vec2;

constexpr Color kPill = Color::Hex(0x2b1d1a, 0.9f);
constexpr Color kText = Color::White();
constexpr Vec2 kPillSize{860.f, 130.f};
constexpr float kPillBottomGap = 260.f;  // px from the screen's bottom edge to the pill's
constexpr Vec2 kTextInset{60.f, 20.f};
constexpr int kFontPx = 46;
}  // namespace

Toast& Toast::Build(engine::World& world, engine::GameObject& parent) {
    engine::GameObject& root = world.CreateObject("ToastCanvas", &parent, false);
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    auto& toast = root.AddComponent<Toast>();

    engine::GameObject& pill = world.CreateObject("Toast", &root);
    auto& rt = pill.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 1.f};
    rt.pivot = {0.5f, 1.f};
    // Anchor and pivot both sit on the bottom edge (y = 1), and y grows downwards, so the negative
    // offset lifts the pill.
    rt.anchoredPosition = {0.f, -kPillBottomGap};
    rt.sizeDelta = kPillSize;
    auto& back = pill.AddComponent<engine::Image>();
    back.color = kPill;
    // Half the height, 65 px of 130, makes the ends full half circles.
    back.cornerRadius = kPillSize.y * 0.5f;
    back.raycastTarget = false;

    engine::GameObject& label = world.CreateObject("ToastText", &pill);
    auto& lrt = label.AddComponent<engine::RectTransform>();
    lrt.anchorMin = lrt.anchorMax = {0.5f, 0.5f};
    // The inset is taken off both sides: 860 - 120 by 130 - 40 leaves 740 by 90 px for the text.
    lrt.sizeDelta = {kPillSize.x - 2.f * kTextInset.x, kPillSize.y - 2.f * kTextInset.y};
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = kFontPx;
    text.color = kText;

    pill.SetActive(false);
    toast.pill_ = &pill;
    toast.label_ = &text;
    // Switched on last, when pill_ and label_ are already set.
    root.SetActive(true);
    return toast;
}

void Toast::Show(std::string_view text) {
    engine::log::Info("Toast: " + std::string(text));
    if (instance_) instance_->Present(text);
}

void Toast::Awake() {
    if (instance_ && instance_ != this) {
        engine::log::Warning("Toast: a second view is ignored");
        return;
    }
    instance_ = this;
}

void Toast::Present(std::string_view text) {
    if (!pill_ || !label_) return;
    label_->text = std::string(text);
    pill_->SetActive(true);
    // Each message restarts the clock: one shown at 10.0 s and replaced at 11.0 s leaves the
    // second up until 13.5 s.
    hideAt_ = world().realtime() + kShowSeconds;
}

void Toast::Update() {
    if (pill_ && pill_->activeSelf() && world().realtime() >= hideAt_) pill_->SetActive(false);
}

void Toast::OnDestroy() {
    // An ignored second view must not unregister the first when it goes.
    if (instance_ == this) instance_ = nullptr;
}

bool Toast::isShowing() const {
    return pill_ && pill_->activeSelf();
}

const std::string& Toast::text() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string kNone;
    return label_ ? label_->text : kNone;
}

}  // namespace platform
