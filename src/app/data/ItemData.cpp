/*
 * Reads the "items" section into ItemData, turning kind names into ItemKind values and checking
 * that paired limits fit together. ReadItems writes each field as it goes and uses lower limits
 * already read as bounds for the upper ones, so their order matters; a throw leaves `data` partly
 * filled.
 */
#include "app/data/ItemData.h"

#include <string>

#include "app/data/DataReader.h"
#include "core/Records.h"

namespace app {

namespace {
constexpr std::size_t kMaxKinds = 30;
constexpr std::size_t kMaxSpawnPoints = 20;
/// Spawn points may lie up to this many half-views from the centre.
constexpr float kMaxSpawnShare = 3.f;
constexpr float kMaxTravelSpeed = 20.f;  // world units per second
constexpr int kMaxSpawnSeconds = 3600;

[[nodiscard]] ItemKind KindOf(const DataReader& list, std::size_t i) {
    const std::string name = list.StringAt(i);
    if (name == "bomb") return ItemKind::Bomb;
    if (name == "double") return ItemKind::Double;
    if (name == "stack") return ItemKind::Stack;
    list.Fail("items.kinds[" + std::to_string(i) + "]",
              "\"bomb\", \"double\" or \"stack\", got \"" + name + "\"");
}
}  // namespace

void ReadItems(const DataReader& root, ItemData& data) {
    const DataReader items = root.Object("items");
    const DataReader kinds = items.Array("kinds", 1, kMaxKinds);
    // Cleared first, since the loop appends and `data` may hold an earlier read.
    data.kinds.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) data.kinds.push_back(KindOf(kinds, i));
    data.startScale = items.Float("startScale", 0.01f, 2.f);
    data.midScale = items.Float("midScale", 0.01f, 2.f);
    data.bigScale = items.Float("bigScale", 0.01f, 2.f);
    data.midSizeLevel = items.Int("midSizeLevel", 0, core::kTopLevel);
    // Bounded below by midSizeLevel, so the big size can't begin before the middle one: with 8
    // there, 7 is refused and 8 accepted.
    data.bigSizeLevel = items.Int("bigSizeLevel", data.midSizeLevel, core::kTopLevel);
    data.travelSpeed = items.Float("travelSpeed", 0.f, kMaxTravelSpeed);
    // Draws exclude their upper bound, so each range holds at least one whole second.
    data.firstSpawnMinSeconds = items.Int("firstSpawnMinSeconds", 0, kMaxSpawnSeconds - 1);
    // A minimum of 10 needs a maximum of at least 11, and [10, 11) then holds just 10. The minimum
    // stops one short of kMaxSpawnSeconds to leave room for that.
    data.firstSpawnMaxSeconds =
        items.Int("firstSpawnMaxSeconds", data.firstSpawnMinSeconds + 1, kMaxSpawnSeconds);
    data.repeatMinSeconds = items.Int("repeatMinSeconds", 1, kMaxSpawnSeconds - 1);
    data.repeatMaxSeconds =
        items.Int("repeatMaxSeconds", data.repeatMinSeconds + 1, kMaxSpawnSeconds);
    data.worldSize = items.Float("worldSize", 0.1f, 50.f);
    data.colliderShare = items.Float("colliderShare", 0.1f, 2.f);
    const DataReader points = items.Array("spawnPoints", 1, kMaxSpawnPoints);
    data.spawnPoints.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DataReader p = points.At(i);
        // A share of 1 is the view's edge, so 1.2 lies a fifth of a half-view outside it.
        data.spawnPoints.push_back({p.Float("x", -kMaxSpawnShare, kMaxSpawnShare),
                                    p.Float("y", -kMaxSpawnShare, kMaxSpawnShare)});
    }
    data.bombAreaShare = items.Float("bombAreaShare", 0.1f, 5.f);
}

}  // namespace app
