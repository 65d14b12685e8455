/*
 * Builds the steering area with its joystick, the two dinosaur icons and the combo display under
 * one canvas, and returns pointers to the parts that others are wired to. The pictures are drawn
 * by cairo painters and defined under names that carry their pixel size; dinosaurs, flame and
 * timer ring use pictures named elsewhere. The steering area is built first and sent beneath the
 * other canvas children, then the display-only root is added above it. Both start inactive and are
 * switched on at the end, when their components have their references.
 */
#include "app/scene/PlayerHudBuilder.h"
#include "app/scene/UiKit.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/data/GameData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/Combo.h"
#include "player/IconPlayerChange.h"
#include "player/JoystickController.h"

namespace app {

namespace {

namespace vg = engine::vg;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

// Sets how many dinosaur names the icons get. It is separate from core::kLevelCount, which the
// player prefabs use, so a change in the number of levels has to be made here as well.
constexpr int kLevels = 19;
constexpr double kLine = 7.0;  // outline width of the HUD's pictures, px

// The joystick rests at the bottom centre, clear of the boost column at the right.
constexpr Vec2 kJoystickRest{540.f, 1580.f};
constexpr float kJoystickRestAlpha = 0.55f;
constexpr int kChevrons = 4;  // on the ring, one per direction
constexpr Color kRingFill = Color::Hex(0x2b1d1a, 0.3f);
constexpr Color kRingRim = Color::Hex(0xffffff, 0.85f);
constexpr Color kKnobTop = Color::Hex(0xffffff);
constexpr Color kKnobBottom = Color::Hex(0xc9d6e8);

// The icons sit in a row under the EXP bar (its centre x = 526, bottom y = 160).
constexpr float kIconRowY = 252.f;
constexpr float kIconRowX = 526.f;
// The frames are centred at x = 410 and 642, which leaves 100 px between them; the 64 px arrow
// fits there with 18 px to spare on either side.
constexpr float kIconSpacing = 116.f;  // from the row's centre to each frame's centre
constexpr float kFrameSide = 132.f;
constexpr float kDinoShare = 0.86f;  // of the frame's side
constexpr float kDinoDrop = 0.02f;   // the pictures stand low: lift their middle a little
constexpr Vec2 kArrowSize{64.f, 56.f};
constexpr Color kFrameFill = Color::Hex(0xfff3d6);
constexpr Color kFrameShade = Color::Hex(0xf0d9a8);
constexpr Color kRimNow = Color::Hex(0x58b8ff);
constexpr Color kRimNext = Color::Hex(0xffc93a);

// The combo display at the left, above the steering area.
constexpr Vec2 kComboCentre{168.f, 500.f};
constexpr float kComboSide = 236.f;
constexpr float kRingShare = 0.92f;       // ring diameter, of the display's side
// The plate's track must lie under the timer ring's line. With a 236 px display its radius is 118
// * 0.92 * 0.9, about 97.7, so a new ring size or ring picture means checking this share.
constexpr double kRingTrackShare = 0.9;   // where fx_ring's line runs, of its radius
constexpr double kRingTrackWidth = 0.05;  // of the display's side
// Both sides grow by about 1.17, so the flame keeps its proportions.
constexpr Vec2 kFlameSize{150.f, 188.f};  // fx_flame's 128 x 160 shape, enlarged
constexpr float kFlameLift = 34.f;        // flame centre above the display's centre
constexpr Vec2 kComboTextSize{220.f, 110.f};
constexpr float kComboTextDrop = 16.f;
constexpr int kComboFont = 80;
constexpr int kComboOutline = 6;
constexpr Color kRingGold = Color::Hex(0xffd24a);
constexpr Color kComboInk = Color::Hex(0x2b1d1a);

// Rounds instead of cutting off, so a size such as 131.6 gives a 132 px picture.
[[nodiscard]] int Px(float v) {
    return static_cast<int>(std::lround(v));
}

using ui_kit::Box;

using ui_kit::Picture;

/// Defines a picture painted at its shown size and returns its name.
std::string Painted(const std::string& base, int w, int h, engine::Art::Painter painter) {
    // The size in the name keeps the same base painted at two sizes apart. Pictures of equal size
    // that differ in another way need different bases.
    std::string name = base + "_" + std::to_string(w) + "x" + std::to_string(h);
    engine::Art::Define(name, w, h, std::move(painter));
    return name;
}

// ---- pictures ---------------------------------------------------------------------------

void PaintRing(cairo_t* cr, double w, double h) {
    const double c = w / 2, r = w / 2 - kLine;
    vg::Ellipse(cr, c, h / 2, r, r);
    vg::Fill(cr, kRingFill);
    vg::Ellipse(cr, c, h / 2, r - kLine, r - kLine);
    // The dark stroke is 16.8 px wide and the light one drawn over it 7 px, so 4.9 px of dark edge
    // show on either side of the rim.
    vg::Stroke(cr, vg::kInk.WithAlpha(0.6f), kLine * 2.4);
    vg::Ellipse(cr, c, h / 2, r - kLine, r - kLine);
    vg::Stroke(cr, kRingRim, kLine);
    // Four chevrons tell the thumb it can push any way.
    const double tip = r - kLine * 3.2, arm = w * 0.06;
    for (int i = 0; i < kChevrons; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, h / 2);
        // The steps are quarter turns: 0, 90, 180 and 270 degrees. Each chevron is drawn pointing
        // right and turned about the picture's centre.
        cairo_rotate(cr, static_cast<double>(i) * 2.0 * engine::kPi / kChevrons);
        cairo_move_to(cr, tip - arm, -arm);
        cairo_line_to(cr, tip, 0);
        cairo_line_to(cr, tip - arm, arm);
        // Cairo stores path points already transformed and does not save the path with the state,
        // so the chevron stays in place after the restore and is stroked with the original
        // transform.
        cairo_restore(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        vg::Stroke(cr, kRingRim, kLine * 0.9);
    }
}

void PaintKnob(cairo_t* cr, double w, double h) {
    // The inset of 11.2 px is wider than the ring's 7, leaving room inside the picture for the
    // shadow, which is shifted down by 5.6 px.
    const double c = w / 2, r = w / 2 - kLine * 1.6;
    vg::DropShadow(
        cr, [&](cairo_t* s) { vg::Ellipse(s, c, h / 2, r, r); }, 0, kLine * 0.8, kLine,
        vg::kInk.WithAlpha(0.45f));
    vg::Ellipse(cr, c, h / 2, r, r);
    vg::FillGradientOutlined(cr, h / 2 - r, h / 2 + r, kKnobTop, kKnobBottom, vg::kInk, kLine);
    vg::Ellipse(cr, c - r * 0.25, h / 2 - r * 0.42, r * 0.42, r * 0.22);
    vg::Fill(cr, Color::White().WithAlpha(0.8f));
}

void PaintFrame(cairo_t* cr, double w, double h, Color rim) {
    const double c = w / 2, r = w / 2 - kLine;
    vg::DropShadow(
        cr, [&](cairo_t* s) { vg::Ellipse(s, c, h / 2, r, r); }, 0, kLine * 0.7, kLine,
        vg::kInk.WithAlpha(0.4f));
    vg::Ellipse(cr, c, h / 2, r, r);
    vg::FillGradientOutlined(cr, h / 2 - r, h / 2 + r, kFrameFill, kFrameShade, vg::kInk, kLine);
    // The coloured rim runs inside the dark outline and is the only difference between the two
    // frames. At 132 px its line covers radii from about 46.4 to 53.4.
    vg::Ellipse(cr, c, h / 2, r - kLine * 1.3, r - kLine * 1.3);
    vg::Stroke(cr, rim, kLine);
}

void PaintArrow(cairo_t* cr, double w, double h) {
    // At 64 x 56 the shaft runs from x = 7 to 35.2 and is 22.4 px tall, while the head is 42 px
    // tall and ends at x = 57. The margin keeps the outline inside the picture.
    const double m = kLine, mid = h / 2, shaft = h * 0.2, head = w * 0.45;
    cairo_move_to(cr, m, mid - shaft);
    cairo_line_to(cr, w - head, mid - shaft);
    cairo_line_to(cr, w - head, m);
    cairo_line_to(cr, w - m, mid);
    cairo_line_to(cr, w - head, h - m);
    cairo_line_to(cr, w - head, mid + shaft);
    cairo_line_to(cr, m, mid + shaft);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    vg::FillGradientOutlined(cr, m, h - m, Color::White(), kFrameShade, vg::kInk, kLine * 0.85);
}

void PaintPlate(cairo_t* cr, double w, double h) {
    // The dark centre fades to nothing at half the width, so the square picture shows no hard
    // edge.
    vg::RadialGradient(cr, w / 2, h / 2, w / 2, vg::kInk.WithAlpha(0.6f), vg::kInk.WithAlpha(0.f));
    cairo_paint(cr);
    // The empty track under the timer ring, so the time left reads as a share.
    const double r = w / 2 * kRingShare * kRingTrackShare;
    vg::Ellipse(cr, w / 2, h / 2, r, r);
    vg::Stroke(cr, vg::kInk.WithAlpha(0.45f), w * kRingTrackWidth);
}

// ---- parts ------------------------------------------------------------------------------

player::JoystickController& BuildJoystick(World& world, GameObject& canvas,
                                          const JoystickData& data, PlayerHudRefs& refs) {
    GameObject& area = world.CreateObject("JoystickArea", &canvas, false);
    auto& box = area.AddComponent<engine::RectTransform>();
    // Anchors count down from the top, so an areaTop of 0.4 would give the lower 60 percent of the
    // canvas. The zero sizeDelta adds nothing to that.
    box.anchorMin = {0.f, data.areaTop};
    box.anchorMax = {1.f, 1.f};
    box.sizeDelta = {};
    // Beneath everything built before it: the boost buttons lie over the area.
    const std::vector<GameObject*> earlier = canvas.transform().children();
    // Sending the others to the end one by one keeps their order: A, B, area becomes B, area, A
    // and then area, A, B. The loop runs over a copy because each move reorders the canvas's own
    // list.
    for (GameObject* child : earlier)
        if (child != &area) child->transform().SetAsLastSibling();

    const int ring = Px(data.backgroundSize), knob = Px(data.knobSize);
    GameObject& bg = Box(world, area, "JoystickBG", {}, {data.backgroundSize, data.backgroundSize});
    Picture(bg, Painted("hud_joystick_ring", ring, ring, PaintRing));
    GameObject& top = Box(world, area, "Joystick", {}, {data.knobSize, data.knobSize});
    Picture(top, Painted("hud_joystick_knob", knob, knob, PaintKnob));
    // Both parts get the same rest point, which replaces the zero position they were created with
    // and keeps the knob in the middle of the ring.
    player::JoystickController::SetScreenPosition(bg, kJoystickRest);
    player::JoystickController::SetScreenPosition(top, kJoystickRest);

    auto& joystick = area.AddComponent<player::JoystickController>();
    joystick.joystick = &top;
    joystick.joystickBG = &bg;
    joystick.restAlpha = kJoystickRestAlpha;
    refs.joystickArea = &area;
    refs.joystickBG = &bg;
    refs.knob = &top;
    refs.joystick = &joystick;
    return joystick;
}

engine::Image& IconFrame(World& world, GameObject& row, const char* name, float x, Color rim) {
    const int side = Px(kFrameSide);
    GameObject& frame = Box(world, row, name, {x, kIconRowY}, {kFrameSide, kFrameSide});
    // The frame's name goes into the picture's name because both frames have the same size but
    // different rims. The rim is captured by value, so the painter does not depend on this call's
    // variables.
    Picture(frame, Painted(std::string("hud_icon_frame_") + name, side, side,
                           [rim](cairo_t* cr, double w, double h) { PaintFrame(cr, w, h, rim); }));
    const float dino = kFrameSide * kDinoShare;
    // Positions count from the frame's top left corner, so a smaller y is higher: 132 * 0.48 =
    // 63.36, about 2.6 px above the middle.
    GameObject& pic = Box(world, frame, "Dino",
                          {kFrameSide * 0.5f, kFrameSide * (0.5f - kDinoDrop)}, {dino, dino});
    // Only a starting picture. The image is returned, not the frame, because BuildIcons hands it
    // to IconPlayerChange.
    engine::Image& image = Picture(pic, "dino_0");
    image.preserveAspect = true;
    return image;
}

void BuildIcons(World& world, GameObject& root, core::PlayerStatsSO& stats, PlayerHudRefs& refs) {
    GameObject& row = world.CreateObject("DinoIcons", &root);
    // Row and root both fill their parents, so the icon positions can be given in canvas pixels.
    row.AddComponent<engine::RectTransform>().StretchToParent();
    engine::Image& now = IconFrame(world, row, "Now", kIconRowX - kIconSpacing, kRimNow);
    engine::Image& next = IconFrame(world, row, "Next", kIconRowX + kIconSpacing, kRimNext);
    GameObject& arrow = Box(world, row, "Arrow", {kIconRowX, kIconRowY}, kArrowSize);
    Picture(arrow, Painted("hud_icon_arrow", Px(kArrowSize.x), Px(kArrowSize.y), PaintArrow));

    auto& icons = row.AddComponent<player::IconPlayerChange>();
    icons.playerStats = &stats;
    // The list index is the level: entry 0 is dino_0 and the last is dino_18. Skipping or
    // reordering a name would shift the pictures against the levels.
    for (int level = 0; level < kLevels; ++level)
        icons.sprites.push_back("dino_" + std::to_string(level));
    icons.imageLeft = &now;
    icons.imageRight = &next;
    refs.icons = &icons;
}

void BuildCombo(World& world, GameObject& root, PlayerHudRefs& refs) {
    const Vec2 side{kComboSide, kComboSide};
    const Vec2 mid = side * 0.5f;
    GameObject& display = Box(world, root, "Combo", kComboCentre, side);
    auto& combo = display.AddComponent<player::Combo>();

    // Children are created from back to front: plate, flame, timer ring, then the text on top,
    // where the flame cannot cover it.
    GameObject& plate = Box(world, display, "BG", mid, side);
    combo.BG =
        &Picture(plate, Painted("hud_combo_plate", Px(kComboSide), Px(kComboSide), PaintPlate));
    GameObject& flame = Box(world, display, "Flame", {mid.x, mid.y - kFlameLift}, kFlameSize);
    combo.Flame = &Picture(flame, "fx_flame");
    combo.FlameRect = flame.GetComponent<engine::RectTransform>();
    GameObject& ring = Box(world, display, "TimeRing", mid, side * kRingShare);
    combo.comboTimeRing = &Picture(ring, "fx_ring", kRingGold);
    // A radial fill that starts at the top lets the ring show a share of the time over the plate's
    // dark track.
    combo.comboTimeRing->type = engine::ImageType::Filled;
    combo.comboTimeRing->fillMethod = engine::FillMethod::Radial360;
    combo.comboTimeRing->fillOrigin = engine::fill_origin::kRadialTop;
    GameObject& text =
        Box(world, display, "ComboText", {mid.x, mid.y + kComboTextDrop}, kComboTextSize);
    auto& label = text.AddComponent<engine::Text>();
    label.text = "X3";
    label.fontSize = kComboFont;
    label.color = Color::White();
    label.outlineColor = kComboInk;
    label.outlineWidth = kComboOutline;
    combo.comboTxt = &label;
    combo.comboRect = text.GetComponent<engine::RectTransform>();
    refs.combo = &combo;
}

}  // namespace

PlayerHudRefs BuildPlayerHud(World& world, GameObject& canvas, const JoystickData& joystick,
                             core::PlayerStatsSO& stats) {
    PlayerHudRefs refs;
    BuildJoystick(world, canvas, joystick, refs);
    // Created after the steering area was moved to the bottom, so the icons and the combo are
    // drawn above it.
    GameObject& root = world.CreateObject("PlayerHud", &canvas, false);
    root.AddComponent<engine::RectTransform>().StretchToParent();
    // Shows only: a touch on the icons or the combo still reaches the steering area.
    root.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    refs.root = &root;
    BuildIcons(world, root, stats, refs);
    BuildCombo(world, root, refs);
    // Activation comes last, so the joystick, icon and combo components do not become active with
    // unset references.
    refs.joystickArea->SetActive(true);
    root.SetActive(true);
    return refs;
}

}  // namespace app
