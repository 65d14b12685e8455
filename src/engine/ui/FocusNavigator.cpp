/*
 * Moves a focus between buttons with keys or a gamepad and presses them through synthetic pointer
 * events. Each Update collects the reachable buttons in draw order, drops a focus that is no
 * longer among them, then handles directions, confirm and back against that same list. LateUpdate
 * places the pulsing ring around whatever is focused by then. Awake has to run first, since it
 * creates the highlight objects that LateUpdate uses.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
constexpr int kHighlightSortOrder = 100;  // over every popup and ad
constexpr float kPad = 16.f;              // the ring stands this far outside the button
constexpr double kRingWidth = 12.0;
constexpr float kAcrossWeight = 2.f;  // sideways distance counts this much more
constexpr double kPulsePerSecond = 1.6;
constexpr float kMinAlpha = 0.65f;
constexpr Color kRingColor = Color::Hex(0xffe14a);

struct Direction {
    Key key;
    Vec2 screen;  // y down
};
constexpr Direction kDirections[] = {{Key::Up, {0.f, -1.f}},
                                     {Key::Down, {0.f, 1.f}},
                                     {Key::Left, {-1.f, 0.f}},
                                     {Key::Right, {1.f, 0.f}}};

void PaintRing(cairo_t* cr, double w, double h) {
    const double inset = kRingWidth;
    // Half the height gives fully round ends, up to 44: a 92 px high picture has (92 - 24) / 2 =
    // 34.
    const double radius = std::min((h - 2 * inset) / 2, 44.0);
    vg::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    // The wider ink stroke goes first; the white one covers its middle and leaves (22.8 - 12) / 2
    // = 5.4 px of ink on both sides. The inset of 12 leaves room for its outer half, 11.4 px.
    vg::Stroke(cr, vg::kInk, kRingWidth * 1.9);
    vg::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    vg::Stroke(cr, Color::White(), kRingWidth);
}

std::string RingPicture(const Rect& box) {
    const int w = static_cast<int>(std::lround(box.w));
    const int h = static_cast<int>(std::lround(box.h));
    // The size is part of the name, so buttons of equal size share one picture and its line width
    // is not stretched. A 200 x 60 button with padding gives "focus_ring_232x92".
    std::string name = std::string(FocusNavigator::kHighlightPicturePrefix) + std::to_string(w) +
                       "x" + std::to_string(h);
    if (!Art::Has(name)) Art::Define(name, std::max(w, 1), std::max(h, 1), PaintRing);
    return name;
}

Button* ButtonOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->transform().parent())
        if (auto* button = o->GetComponent<Button>(); button && button->enabled()) return button;
    return nullptr;
}
}  // namespace

void FocusNavigator::Awake() {
    highlight_ = &world().CreateObject("FocusHighlight", &gameObject());
    highlight_->AddComponent<RectTransform>().StretchToParent();
    highlight_->AddComponent<Canvas>().sortOrder = kHighlightSortOrder;
    // The ring must stay out of raycasts: a hit on it would hide the focused button from
    // Reachable, and Update would then drop the focus.
    highlight_->AddComponent<CanvasGroup>().blocksRaycasts = false;
    GameObject& ring = world().CreateObject("FocusRing", highlight_);
    auto& box = ring.AddComponent<RectTransform>();
    // Anchored and pivoted at the top-left corner, so LateUpdate can use the box's x and y
    // directly as the position.
    box.anchorMin = box.anchorMax = box.pivot = {0.f, 0.f};
    ring_ = &ring.AddComponent<Image>();
    ring_->raycastTarget = false;
    ring_->color = kRingColor;
    highlight_->SetActive(false);
}

std::vector<Button*> FocusNavigator::Reachable() const {
    std::vector<Button*> out;
    Reachable(out);
    return out;
}

void FocusNavigator::Reachable(std::vector<Button*>& out) const {
    out.clear();
    VisitUi(world(), [&](GameObject& o, const UiState& state) {
        auto* button = o.GetComponent<Button>();
        if (!button || !button->enabled() || !button->interactable || state.greyed ||
            !state.blocksRaycasts)
            return;
        // Within reach when a finger on its middle would press it.
        if (ButtonOf(RaycastUi(world(), RectTransform::RectOf(o).Center())) == button)
            out.push_back(button);
    });
}

Button* FocusNavigator::focused() const {
    return focused_.get();
}

bool FocusNavigator::highlightShown() const {
    return highlight_ && highlight_->activeSelf();
}

Button* FocusNavigator::TopWithRole(const std::vector<Button*>& buttons,
                                    const std::set<std::string, std::less<>>& names) const {
    // Searched from the back, because the list is in draw order and the last match lies on top.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if (names.contains((*it)->gameObject().name())) return *it;
    return nullptr;
}

std::optional<std::size_t> FocusNavigator::Nearest(Vec2 from, Vec2 direction,
                                                   const std::vector<Rect>& candidates) {
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vec2 d = candidates[i].Center() - from;
        const float along = d.x * direction.x + d.y * direction.y;
        // Skips candidates behind or level with the start, so a button exactly beside the focus is
        // not chosen for Up or Down.
        if (along <= 0.5f) continue;
        // For a unit direction this cross product is the sideways distance from the line of
        // travel.
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Lower is better. A button 100 px ahead and 30 px aside scores 100 + 2 * 30 = 160 and
        // loses to one 150 px straight ahead. On a tie the earlier candidate stays.
        const float score = along + kAcrossWeight * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void FocusNavigator::MoveFocus(const std::vector<Button*>& buttons, Vec2 direction) {
    Button* current = focused();
    if (!current) {
        // The first move only shows where the focus is: the main button, else the top one.
        Button* start = TopWithRole(buttons, mainButtons);
        if (!start && !buttons.empty()) start = buttons.back();
        focused_ = start;
        return;
    }
    // Both lists are filled in step, so the index returned by Nearest also picks the owner.
    std::vector<Rect> others;
    std::vector<Button*> owners;
    for (Button* b : buttons) {
        if (b == current) continue;
        others.push_back(RectTransform::RectOf(b->gameObject()));
        owners.push_back(b);
    }
    const Vec2 from = RectTransform::RectOf(current->gameObject()).Center();
    // With nothing in that direction the focus stays put; it does not wrap around.
    if (const auto next = Nearest(from, direction, others)) focused_ = owners[*next];
}

void FocusNavigator::Press(const Button& button) {
    // Through the pointer routing, as a finger would: the button shrinks, clicks, sounds.
    const Vec2 at = RectTransform::RectOf(button.gameObject()).Center();
    // Down and Up share one point, so the Up lands on the handler that took the Down, which is
    // what EventSystem requires for a click.
    world().input().Push({PointerEvent::Action::Down, kNavigationPointerId, at});
    world().input().Push({PointerEvent::Action::Up, kNavigationPointerId, at});
}

void FocusNavigator::Update() {
    const Input& input = world().input();
    Reachable(reachable_);
    const std::vector<Button*>& buttons = reachable_;
    // A button that was covered, disabled or greyed since the last frame loses the focus here,
    // before a key can act on it.
    if (Button* current = focused();
        current && std::find(buttons.begin(), buttons.end(), current) == buttons.end())
        focused_ = nullptr;
    // A reachable main or back button takes the directions away from the player, so a menu can be
    // navigated even while directionsSteer returns true.
    const bool steering = directionsSteer && directionsSteer() &&
                          !TopWithRole(buttons, mainButtons) && !TopWithRole(buttons, backButtons);
    if (!steering) {
        for (const Direction& d : kDirections)
            if (input.pressed(d.key)) MoveFocus(buttons, d.screen);
    }
    if (input.pressed(Key::Confirm)) {
        Button* target = focused();
        // Confirm works without a focus and does not set one.
        if (!target) target = TopWithRole(buttons, mainButtons);
        if (target) Press(*target);
    }
    bool back = input.pressed(Key::Back);
    if (input.pressed(Key::Pause) && !(onPause && onPause())) back = true;
    if (back) {
        // A reachable back button goes before the callback, whose result is not used here.
        if (Button* target = TopWithRole(buttons, backButtons))
            Press(*target);
        else if (onBackUnhandled)
            onBackUnhandled();
    }
}

void FocusNavigator::LateUpdate() {
    Button* current = focused();
    // Pointer input hides the ring but keeps focused_, so the next direction key continues from
    // the same button.
    const bool show = current && world().input().lastDevice() != Device::Pointer;
    if (show != highlight_->activeSelf()) highlight_->SetActive(show);
    if (!show) return;
    Rect box = RectTransform::RectOf(current->gameObject());
    // Grown on all sides: a 200 x 60 button at (100, 50) gives a 232 x 92 box at (84, 34).
    box = {box.x - kPad, box.y - kPad, box.w + 2 * kPad, box.h + 2 * kPad};
    auto* rect = ring_->gameObject().GetComponent<RectTransform>();
    rect->anchoredPosition = {box.x, box.y};
    rect->sizeDelta = {box.w, box.h};
    ring_->picture = RingPicture(box);
    const double turns = world().realtime() * kPulsePerSecond;
    // Maps the sine from -1..1 to 0..1, so alpha swings between 0.65 and 1, 1.6 times a second.
    const float wave = 0.5f + 0.5f * static_cast<float>(std::sin(turns * 2.0 * kPi));
    ring_->color.a = kMinAlpha + (1.f - kMinAlpha) * wave;
}

}  // namespace engine
