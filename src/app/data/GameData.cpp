/*
 * Loads the game data file in one pass: ReadText fetches the bytes, ParseText turns them into a
 * JSON object, and ReadGameData passes a DataReader over it to the section readers, which fill
 * their parts of a GameData. The limits at the top bound what the file may hold. The first problem
 * throws a DataError, so a caller gets a fully read GameData or none. DefaultGameDataPath picks
 * the file to load.
 */
#include "app/data/GameData.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/data/AdsData.h"
#include "app/data/DataReader.h"
#include "app/data/WheelData.h"
#include "app/data/RankData.h"
#include "engine/JsonParser.h"

namespace app {

namespace {
constexpr int kMinFrameRate = 20;
constexpr int kMaxFrameRate = 240;
constexpr float kMinCameraSize = 1.f;
constexpr float kMaxCameraSize = 100.f;
constexpr float kMaxZoomSeconds = 10.f;
constexpr float kMaxBottomMargin = 20.f;  // world units
constexpr float kMinBoostSeconds = 0.1f;
constexpr float kMaxBoostSeconds = 120.f;
constexpr int kMaxUsesPerAd = 100;
constexpr int kMaxComboMeal = 1000;
constexpr float kMaxProtectSeconds = 30.f;
// An idle countdown shorter than a breath would pause the game between two touches.
constexpr float kMinIdleSeconds = 1.f;
constexpr float kMaxIdleSeconds = 600.f;
constexpr float kMinReviveSeconds = 1.f, kMaxReviveSeconds = 60.f;

// The file kind is tested before opening, since on some systems a directory opens as a stream and
// fails only on reading. The error_code overloads keep filesystem errors from throwing their own
// exception type.
std::string ReadText(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw DataError(path + ": cannot open the file");
    if (!std::filesystem::is_regular_file(path, ec))
        throw DataError(path + ": not a file (expected the game data file, a JSON object)");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // An empty file sets the fail flag on `text`, not on `in`, so it passes as empty text and is
    // left to ParseText.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) throw DataError(path + ": cannot read the file");
    return text.str();
}

nlohmann::json ParseText(const std::string& text, const std::string& path) {
    engine::JsonParser::Result parsed = engine::JsonParser::Parse(text);
    if (!parsed.ok()) {
        const std::string at = parsed.where.empty() ? "" : " at field '" + parsed.where + "'";
        throw DataError(path + ": not valid JSON" + at + " (" + parsed.error + ")");
    }
    if (!parsed.value.is_object()) throw DataError(path + ": expected a JSON object at the top");
    // A member of a local is not moved implicitly on return; without std::move the whole tree
    // would be copied.
    return std::move(parsed.value);
}
constexpr int kMaxExp = 1'000'000;
constexpr float kMaxSpeed = 100.f;

// Fills the three per-level tables by appending, so `d` must arrive with them empty. Each list
// must hold exactly kLevelCount entries, which lets a level serve directly as an index into them.
void ReadLevels(const DataReader& r, GameData& d) {
    const DataReader stages = r.Array("requiredExp", core::kLevelCount, core::kLevelCount);
    for (std::size_t i = 0; i < stages.size(); ++i)
        d.stages.push_back({static_cast<std::int32_t>(i), stages.IntAt(i, 1, kMaxExp)});
    const DataReader enemies = r.Array("enemyKinds", core::kLevelCount, core::kLevelCount);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const DataReader e = enemies.At(i);
        core::EnemyStatsSO kind{e.Int("Exp", 1, kMaxExp), e.Int("Level", 0, core::kTopLevel),
                                e.Float("moveSpeed", 0.f, kMaxSpeed)};
        // Kinds are picked by level, so entry i must be the kind of level i.
        if (kind.Level != static_cast<int>(i))
            e.Fail("enemyKinds[" + std::to_string(i) + "].Level",
                   "the entry's own index " + std::to_string(i));
        d.enemies.push_back(kind);
    }
    const DataReader players = r.Array("playerLevels", core::kLevelCount, core::kLevelCount);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const DataReader p = players.At(i);
        const DataReader box = p.Array("collider", 2, 2);
        d.players.push_back({p.Float("playerSpeed", 0.1f, kMaxSpeed),
                             p.Float("height", 0.1f, 50.f),
                             {box.FloatAt(0, 0.05f, 50.f), box.FloatAt(1, 0.05f, 50.f)}});
    }
}

// One number per level, in level order. A shorter or longer list is refused, so the results of two
// calls can be compared index by index, as ReadArena does.
std::vector<float> ReadPerLevel(const DataReader& r, std::string_view key, float min, float max) {
    const DataReader list = r.Array(key, core::kLevelCount, core::kLevelCount);
    std::vector<float> values;
    for (std::size_t i = 0; i < list.size(); ++i) values.push_back(list.FloatAt(i, min, max));
    return values;
}

void ReadArena(const DataReader& r, ArenaData& a) {
    const DataReader arena = r.Object("arena");
    a.cameraSize = arena.Float("cameraSize", kMinCameraSize, kMaxCameraSize);
    a.cameraSizeByLevel = ReadPerLevel(arena, "cameraSizeByLevel", kMinCameraSize, kMaxCameraSize);
    a.zoomSeconds = arena.Float("zoomSeconds", 0.f, kMaxZoomSeconds);
    // The fixed range is only a first bound: a margin of 5 passes it, yet is refused below for a
    // level whose camera size is 5 or less.
    a.bottomMarginByLevel = ReadPerLevel(arena, "bottomMarginByLevel", 0.f, kMaxBottomMargin);
    // A margin as tall as half the view would push the player off the top of it.
    for (std::size_t i = 0; i < a.bottomMarginByLevel.size(); ++i)
        if (a.bottomMarginByLevel[i] >= a.cameraSizeByLevel[i])
            arena.Fail("arena.bottomMarginByLevel[" + std::to_string(i) + "]",
                       "a number below arena.cameraSizeByLevel[" + std::to_string(i) + "]");
}

void ReadBoosts(const DataReader& r, BoostData& b) {
    const DataReader boosts = r.Object("boosts");
    b.startBombs = boosts.Int("startBombs", 0, 99);
    b.doubleExpSeconds = boosts.Float("doubleExpSeconds", kMinBoostSeconds, kMaxBoostSeconds);
    b.giantSeconds = boosts.Float("giantSeconds", kMinBoostSeconds, kMaxBoostSeconds);
    b.giantOverrunSeconds = boosts.Float("giantOverrunSeconds", 0.f, kMaxBoostSeconds);
    b.bombLockSeconds = boosts.Float("bombLockSeconds", 0.f, kMaxBoostSeconds);
    b.bombAreaSeconds = boosts.Float("bombAreaSeconds", kMinBoostSeconds, kMaxBoostSeconds);
    // At least 1, since "every Nth use" has no meaning for 0.
    b.usesPerInterstitial = boosts.Int("usesPerInterstitial", 1, kMaxUsesPerAd);
}

// Besides the sections about playing a run this reads the ad settings, which makes "services" with
// its "ads", and "localAds", required before ReadAnalytics runs.
void ReadPlay(const DataReader& r, GameData& d) {
    const DataReader joy = r.Object("joystick");
    d.joystick.backgroundSize = joy.Float("backgroundSize", 50.f, 1000.f);
    d.joystick.knobSize = joy.Float("knobSize", 20.f, 600.f);
    d.joystick.areaTop = joy.Float("areaTop", 0.f, 0.9f);
    ReadBoosts(r, d.boosts);
    const DataReader damage = r.Object("damage");
    d.damage.hitProtectSeconds = damage.Float("hitProtectSeconds", 0.f, kMaxProtectSeconds);
    d.damage.damageFlagSeconds = damage.Float("damageFlagSeconds", 0.f, kMaxProtectSeconds);
    d.damage.reviveProtectSeconds = damage.Float("reviveProtectSeconds", 0.f, kMaxProtectSeconds);
    const DataReader popups = r.Object("popups");
    d.idleSeconds = popups.Float("idleSeconds", kMinIdleSeconds, kMaxIdleSeconds);
    d.reviveSeconds = popups.Float("reviveSeconds", kMinReviveSeconds, kMaxReviveSeconds);
    const DataReader combo = r.Object("combo");
    d.combo.windowSeconds = combo.Float("windowSeconds", kMinBoostSeconds, kMaxBoostSeconds);
    d.combo.showFromMeal = combo.Int("showFromMeal", 1, kMaxComboMeal);
    d.ads = ReadAds(r);
}
}  // namespace

float ArenaData::WidestCameraSize() const {
    // Starting from cameraSize covers a file whose level sizes are all smaller: 6 with levels 4
    // and 5 gives 6, with levels 4 and 8 gives 8.
    float widest = cameraSize;
    for (const float size : cameraSizeByLevel) widest = std::max(widest, size);
    return widest;
}

GameData LoadGameData(const std::string& path) {
    return ReadGameData(ReadText(path), path);
}

GameData ReadGameData(const std::string& text, const std::string& path) {
    // `root` must stay a named local until the end: the reader below and its child readers point
    // into it, while the values read through them are copies.
    const nlohmann::json root = ParseText(text, path);
    const DataReader r(root, path);
    GameData d;
    d.file = path;
    d.packageId = r.Object("app").String("packageId");
    const DataReader display = r.Object("display");
    d.display.targetFrameRate = display.Int("targetFrameRate", kMinFrameRate, kMaxFrameRate);
    d.display.vsync = display.Bool("vsync");
    ReadArena(r, d.arena);
    ReadLevels(r, d);
    ReadPlay(r, d);
    ReadAnalytics(r, d);
    ReadStartupServices(r, d.startup);
    ReadItems(r, d.items);
    ReadSpawner(r, d.spawner);
    ReadWheel(r, d);
    ReadRankData(r, d.rank);
    return d;
}

std::string DefaultGameDataPath() {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    // SDL gives the caller ownership of the string, hence SDL_free as the deleter, and may return
    // null, in which case this candidate is skipped. A program in /opt/game/bin looks for
    // /opt/game/share/chomp-arena/game.json.
    if (const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free); base)
        candidates.push_back(fs::path(base.get()) / ".." / "share" / "chomp-arena" / "game.json");
    // A build folder runs on the source tree's file; an installed game on its own.
    candidates.emplace_back(fs::path(CHOMP_SOURCE_DATA_DIR) / "game.json");
    candidates.emplace_back(fs::path(CHOMP_INSTALLED_DATA_DIR) / "game.json");
    // The first regular file wins, so the order above is the order of preference; weakly_canonical
    // then resolves the ".." in the path.
    for (const auto& c : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(c, ec)) return fs::weakly_canonical(c, ec).string();
    }
    // Nothing was found: the installed path is returned anyway, so that loading it fails with an
    // error that names a file.
    return candidates.back().string();
}

}  // namespace app
