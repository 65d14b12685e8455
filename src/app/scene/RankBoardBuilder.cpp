/*
 * Builds the leaderboard inside a given parent box: a rimmed board, a clipped-looking window with
 * a list in it, the player's highlighted row, and a template from which rival rows are made.
 * BuildRankBoard derives the sizes from the parent's box and the data's row spacing, then connects
 * the pieces through a ui::Rank component on the board. The list is the viewport's content and the
 * parent for rival rows, while the player's row is its sibling in the window. The returned refs
 * point at these same objects.
 */
#include "app/scene/RankBoardBuilder.h"

#include <algorithm>
#include <string>

#include "app/data/RankData.h"
#include "app/content/art/FlagArt.h"
#include "app/scene/RunTuning.h"
#include "app/scene/UiKit.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Rank.h"
#include "ui/RankItemOther.h"
#include "ui/RankItemPlayer.h"
#include "ui/RankViewport.h"
#include "ui/UiTriggerArea.h"

// Numbers are reference pixels. Boxes are placed by their anchor point (Place: pivot =
// anchor), so inside a row a left-anchored box's x is its left edge from the row's left
// edge and a right-anchored one's is its right edge from the row's right edge.
namespace app {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

using ui_kit::kBodyInk;
using ui_kit::kInk;
const Color kWell = Color::Hex(0xe8c993);    // the board's recessed floor
const Color kRowOdd = Color::Hex(0xfff7e6);  // rival rows alternate these two
const Color kRowEven = Color::Hex(0xf6e3bf);
const Color kRowRimColor = Color::Hex(0xc9a56c);
const Color kGold = Color::Hex(0xffc93a);
const Color kGoldLight = Color::Hex(0xffe27a);
const Color kGoldRim = Color::Hex(0xb8741a);

using ui_kit::kCentre;
constexpr Vec2 kLeftMiddle{0.f, 0.5f};
constexpr Vec2 kRightMiddle{1.f, 0.5f};
constexpr float kBoardRim = 6.f, kBoardRadius = 34.f;
constexpr float kSideMargin = 22.f;  // between the board's rim and the rows
constexpr float kRowGap = 10.f;      // free space between two rows
constexpr float kRowRim = 3.f, kRowRadius = 26.f;
constexpr float kPlayerGrow = 22.f;  // the player's row is this much wider and taller
constexpr float kPlayerRim = 5.f;
constexpr float kFlagHeightShare = 0.56f;  // of the row height
constexpr int kRowFont = 42, kPlayerFont = 48, kScoreFont = 46;

// The RectTransform is added here for every box, which is why callers may fetch it, or add images
// and texts, straight away.
GameObject& Box(World& w, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                Vec2 size) {
    GameObject& o = w.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Place(anchor, offset, size);
    return o;
}

engine::Image& Fill(GameObject& o, Color color, float radius) {
    auto& image = o.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return image;
}

/// A rounded box with a rim of `rimColor`; returns the inner fill.
engine::Image& Rimmed(World& w, GameObject& o, Vec2 size, float rim, float radius, Color rimColor,
                      Color fill) {
    // The rim is an image on o itself and the fill a smaller child, so o must already have been
    // placed at this size. The inner radius shrinks by the rim's width, 34 to 28 for the board, to
    // keep the rim even at the corners.
    Fill(o, rimColor, radius);
    GameObject& inner = Box(w, o, "Fill", kCentre, {}, {size.x - 2 * rim, size.y - 2 * rim});
    return Fill(inner, fill, radius - rim);
}

engine::Text& Label(World& w, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, int font, Color color, engine::HorizontalAlign align) {
    auto& text = Box(w, parent, name, anchor, offset, size).AddComponent<engine::Text>();
    text.fontSize = font;
    text.color = color;
    text.horizontalAlign = align;
    return text;
}

engine::Image& Flag(World& w, GameObject& row, float x, float rowHeight) {
    // Height follows the row and width is 1.5 times that: a 90 high row gets a flag box of 75.6 by
    // 50.4. The aspect is preserved, so a flag of other proportions fits inside the box without
    // being stretched.
    const float h = rowHeight * kFlagHeightShare;
    auto& image =
        Fill(Box(w, row, "Flag", kLeftMiddle, {x, 0.f}, {h * 1.5f, h}), Color::White(), 0);
    image.preserveAspect = true;
    image.picture = UnknownFlagName();
    return image;
}

/// The rival row: rank, flag and name on an alternating tint.
engine::Prefab RowTemplate(Vec2 size) {
    // The size is captured by value because the lambda runs later, whenever a row is made, long
    // after this function's parameter is gone.
    return {"RankItem", [size](GameObject& row) {
                World& w = row.world();
                row.tag = "Rank";
                row.AddComponent<engine::RectTransform>().Place(kCentre, {}, size);
                row.AddComponent<engine::CanvasGroup>();
                auto& item = row.AddComponent<ui::RankItemOther>();
                // The item gets the inner fill as its background, so switching between the two
                // tints leaves the rim's colour alone.
                item.background = &Rimmed(w, row, size, kRowRim, kRowRadius, kRowRimColor, kRowOdd);
                item.oddTint = kRowOdd;
                item.evenTint = kRowEven;
                item.txtRank = &Label(w, row, "Rank", kLeftMiddle, {28.f, 0.f}, {150.f, size.y},
                                      kRowFont, kBodyInk, engine::HorizontalAlign::Left);
                // The flag starts at 182 and the name at 290. Since the flag is 0.84 of the row's
                // height wide, rows taller than about 128 would push it into the name.
                item.flat = &Flag(w, row, 182.f, size.y);
                item.txtName =
                    &Label(w, row, "Name", kLeftMiddle, {290.f, 0.f}, {size.x - 310.f, size.y},
                           kRowFont, kInk, engine::HorizontalAlign::Left);
                row.AddComponent<ui::UiTriggerArea>();
            }};
}

ui::RankItemPlayer& PlayerRow(World& w, GameObject& window, Vec2 size) {
    GameObject& row = Box(w, window, "RankItemPlayer", kCentre, {}, size);
    // The glow reaches 9 past the row on each side, and its radius is half its own height, which
    // makes its ends round. The rim is a child and not an image on the row, so that the glow can
    // come before it.
    GameObject& glow = Box(w, row, "Glow", kCentre, {}, {size.x + 18.f, size.y + 18.f});
    Fill(glow, kGold.WithAlpha(0.35f), size.y * 0.5f + 9.f);
    Fill(Box(w, row, "Rim", kCentre, {}, size), kInk, kRowRadius + 4.f);
    GameObject& body =
        Box(w, row, "Gold", kCentre, {}, {size.x - 2 * kPlayerRim, size.y - 2 * kPlayerRim});
    Fill(body, kGold, kRowRadius);
    GameObject& shine = Box(w, body, "Shine", {0.5f, 0.f}, {0.f, 8.f},
                            {size.x - 2 * kPlayerRim - 30.f, size.y * 0.3f});
    Fill(shine, kGoldLight.WithAlpha(0.75f), size.y * 0.15f);
    Fill(Box(w, body, "Lip", {0.5f, 1.f}, {0.f, -5.f}, {size.x - 2 * kPlayerRim - 20.f, 6.f}),
         kGoldRim.WithAlpha(0.5f), 3.f);

    auto& player = row.AddComponent<ui::RankItemPlayer>();
    const auto bold = [&](const char* name, Vec2 anchor, Vec2 offset, Vec2 box, int font,
                          engine::HorizontalAlign align) -> engine::Text& {
        auto& text = Label(w, row, name, anchor, offset, box, font, Color::White(), align);
        text.outlineColor = kInk;
        text.outlineWidth = 4;
        return text;
    };
    player.rank = &bold("Rank", kLeftMiddle, {30.f, 0.f}, {170.f, size.y}, kPlayerFont,
                        engine::HorizontalAlign::Left);
    player.flat = &Flag(w, row, 200.f, size.y);
    bold("You", kLeftMiddle, {312.f, 0.f}, {160.f, size.y}, kPlayerFont,
         engine::HorizontalAlign::Left)
        .text = "You";
    // The star's right edge is 196 from the row's right and the score box begins at 30 + 160 =
    // 190, so 6 is left between them.
    auto& star = Fill(Box(w, row, "ScoreIcon", kRightMiddle, {-196.f, 0.f}, {62.f, 62.f}),
                      Color::White(), 0.f);
    star.picture = "icon_star";
    star.preserveAspect = true;
    player.score = &bold("Score", kRightMiddle, {-30.f, 0.f}, {160.f, size.y}, kScoreFont,
                         engine::HorizontalAlign::Right);
    row.AddComponent<ui::UiTriggerArea>();
    return player;
}
}  // namespace

RankBoardRefs BuildRankBoard(World& world, GameObject& parent, core::PlayerStatsSO& stats,
                             const RankBoardData& data, std::int32_t deviceLanguage) {
    // The parent must carry a RectTransform that already has its final size: the rim, window and
    // rows are computed from this one reading and do not follow a later resize.
    const Vec2 area = parent.GetComponent<engine::RectTransform>()->size();
    GameObject& board = world.CreateObject("RankBoard", &parent);
    board.AddComponent<engine::RectTransform>().StretchToParent();
    Rimmed(world, board, area, kBoardRim, kBoardRadius, kInk, kWell);

    // A spacing of 100 gives rows 90 high with 10 between them, and a fade of 45. The lower limit
    // keeps the height positive when the spacing is no larger than the gap.
    const float rowHeight = std::max(data.itemOffset - kRowGap, 1.f);
    const float fade = rowHeight * 0.5f;
    // The list's window: rows fade out within the margin between it and the rim.
    GameObject& window = Box(world, board, "RankWindow", kCentre, {},
                             {area.x - 2 * kBoardRim, area.y - 2 * (kBoardRim + fade)});
    auto& viewport = window.AddComponent<ui::RankViewport>();
    viewport.fadeDistance = fade;
    const Vec2 rowSize{area.x - 2 * (kBoardRim + kSideMargin), rowHeight};
    GameObject& list = Box(world, window, "RankList", kCentre, {}, rowSize);
    viewport.content = list.GetComponent<engine::RectTransform>();

    // The growth applies in full to the width but only by 0.3 to the height: 22 wider and 6.6
    // taller than a rival row.
    const Vec2 playerSize{rowSize.x + kPlayerGrow, rowHeight + kPlayerGrow * 0.3f};
    // Parented to the window and not to the list, so moving the list does not carry the player's
    // row along.
    ui::RankItemPlayer& player = PlayerRow(world, window, playerSize);

    auto& rank = board.AddComponent<ui::Rank>();
    rank.item = RowTemplate(rowSize);
    // Rival rows go under the very object the viewport treats as its content; the two must stay
    // the same for the window to act on those rows.
    rank.parent = viewport.content;
    rank.itemPlayer = &player;
    TuneRankBoard(rank, data);
    rank.flats = FlagNames();
    rank.playerStats = &stats;
    rank.deviceLanguage = deviceLanguage;
    rank.unknownFlag = UnknownFlagName();
    rank.viewport = &viewport;
    return {&board, &rank, &player, &viewport};
}

}  // namespace app
