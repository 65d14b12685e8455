/*
 * Lets the QA protocol look into a running game and change it. The state callbacks read the
 * scene's singletons, the shared player stats and the world afresh at each call, and give null
 * where a singleton is absent. The command callbacks pass request fields through small checking
 * helpers, which throw engine::QaError on bad input, and then spawn an enemy or write stats,
 * position and counters directly. RegisterGameQa ties these callbacks to their protocol names and
 * hands the same hooks on to the world, ads, analytics and item registrations.
 */
#include "app/qa/GameQa.h"

#include <cmath>
#include <regex>

#include "app/qa/AnalyticsQa.h"
#include "app/qa/AdsQa.h"
#include "app/data/GameAssets.h"
#include "app/data/GameData.h"
#include "app/qa/ItemQa.h"
#include "app/qa/WorldQa.h"
#include "app/scene/EnemyPrefabs.h"
#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/ServiceRequests.h"
#include "core/StageController.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/QaHooks.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "player/JoystickController.h"
#include "player/PlayerManager.h"

namespace app {

using nlohmann::json;

namespace {
// The variable holds its own address, which gives a tag that no other object shares, even where
// another file uses the same name.
const void* const kOwner = &kOwner;  // these hooks live as long as the protocol

/// JSON has no infinity; the idle countdown's "not running" reads as null.
json Seconds(float s) { return std::isfinite(s) ? json(s) : json(nullptr); }

// Null rather than a set of false flags when the scene has no GameManager, so a test can tell the
// two apart.
json GameJson() {
    const core::GameManager* g = core::GameManager::Instance;
    if (!g) return nullptr;
    return {{"isLevelUp", g->isLevelUp},         {"isDeadScene", g->isDeadScene},
            {"isGameOver", g->isGameOver},       {"isFinishGame", g->isFinishGame},
            {"isBackToMenu", g->isBackToMenu},   {"isUsingBomb", g->isUsingBomb},
            {"isDoubleExp", g->isDoubleExp},     {"isStackExp", g->isStackExp},
            {"isPlaying", g->isPlaying},         {"Mode", g->Mode},
            {"stackExpCount", g->stackExpCount}, {"bomCount", g->bomCount}};
}

json PopupJson() {
    const core::PopupState* p = core::PopupState::Instance;
    if (!p) return nullptr;
    return {{"isPopupShow", p->isPopupShow}, {"isReplay", p->isReplay},
            {"isBreakthrough", p->isBreakthrough}, {"isNotBreakthrough", p->isNotBreakthrough},
            {"isPause", p->isPause}, {"isSpin", p->isSpin}, {"reward", p->reward},
            {"time", Seconds(p->time)}};
}

// The numbers come from the shared stats and are present even without a player object. Position,
// object and colliderOn start as null and are filled only while the player object is active and
// not destroyed.
json PlayerJson(const core::PlayerStatsSO& s) {
    json j = {{"playerExp", s.playerExp}, {"playerExpTotal", s.playerExpTotal},
              {"playerLevel", s.playerLevel}, {"currentPlayerLevel", s.currentPlayerLevel},
              {"health", s.health}, {"position", nullptr}, {"object", nullptr},
              {"colliderOn", nullptr}};
    const player::PlayerManager* pm = player::PlayerManager::Instance;
    if (pm && pm->gameObject().activeInHierarchy() && !pm->gameObject().destroyed()) {
        const engine::Vec2 p = pm->transform().position();
        j["position"] = {p.x, p.y};
        // Takes the digits after the last underscore at the end of the object's name: "Player_12"
        // gives 12. A name without such an ending leaves object null.
        static const std::regex kIndex(R"(_(\d+)$)");
        std::smatch m;
        const std::string& name = pm->gameObject().name();
        if (std::regex_search(name, m, kIndex)) j["object"] = std::stoi(m[1]);
        j["colliderOn"] = pm->boxCollider && pm->boxCollider->isActiveAndEnabled();
    }
    return j;
}

// Lists the numbers of the active panels, read from the start of their names: "Popup3_Win" gives
// 3. The list follows the world's object order and is empty when no panel is up.
json VisiblePopups(const engine::World& world) {
    static const std::regex kPanel(R"(^Popup(\d+)_)");
    json list = json::array();
    for (const auto& o : world.objects()) {
        std::smatch m;
        if (!o->destroyed() && o->activeInHierarchy() && std::regex_search(o->name(), m, kPanel))
            list.push_back(std::stoi(m[1]));
    }
    return list;
}

const json& Field(const json& request, const char* name) {
    if (!request.contains(name)) throw engine::QaError(std::string("missing field '") + name + "'");
    return request.at(name);
}

// Both bounds are inclusive. The value is compared as a long long before it is narrowed, so
// 3000000000 is refused instead of wrapping into an int. A number written as 2.0 is refused too,
// because JSON stores it as floating point.
int IntField(const json& v, const std::string& name, int min, int max) {
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        throw engine::QaError("field '" + name + "' must be a whole number from " +
                              std::to_string(min) + " to " + std::to_string(max));
    return v.get<int>();
}

float FloatField(const json& v, const std::string& name) {
    if (!v.is_number()) throw engine::QaError("field '" + name + "' must be a number");
    return v.get<float>();
}

// The fields are read and checked before the prefabs are made and the pool is asked for an object,
// so a bad request spawns nothing.
json SpawnEnemy(engine::World& world, const GameData& data, const json& request) {
    const json& what = Field(request, "what");
    if (what != "enemy") throw engine::QaError("field 'what' must be \"enemy\"");
    const int level = IntField(Field(request, "level"), "level", 0, core::kTopLevel);
    const engine::Vec2 at{FloatField(Field(request, "x"), "x"), FloatField(Field(request, "y"), "y")};
    const auto kinds = MakeEnemyPrefabs(world.resources(), data);
    // The level is the index into the prefabs unchanged; the range check on it above is what
    // bounds this access.
    engine::GameObject& enemy = world.pool().Spawn(*kinds[static_cast<std::size_t>(level)], at, 0.f);
    return {{"ok", true}, {"name", enemy.name()}};
}

// Writes one field per call, and the key picks both the destination and the allowed range. The
// stats can be set without a player object, while x, y and colliderOn need one and throw
// otherwise.
void SetPlayer(core::PlayerStatsSO& s, const std::string& key, const json& v) {
    constexpr int kBig = 1'000'000'000;
    if (key == "playerExp") s.playerExp = IntField(v, key, 0, kBig);
    else if (key == "playerExpTotal") s.playerExpTotal = IntField(v, key, 0, kBig);
    else if (key == "playerLevel") s.playerLevel = IntField(v, key, 0, core::kLevelCount);
    else if (key == "currentPlayerLevel") s.currentPlayerLevel = IntField(v, key, 0, core::kTopLevel);
    else if (key == "health") s.health = IntField(v, key, 0, core::kFullHealth);
    else if (key == "x" || key == "y") {
        player::PlayerManager* pm = player::PlayerManager::Instance;
        if (!pm) throw engine::QaError("there is no player object to move");
        // Starts from the present position and replaces one axis, so x alone keeps y, and x and y
        // in one request add up over two calls.
        engine::Vec2 p = pm->transform().position();
        (key == "x" ? p.x : p.y) = FloatField(v, key);
        pm->transform().SetPosition(p);
    } else if (key == "colliderOn") {
        // Pictures of a crowded arena: the player stays untouched while they are taken.
        player::PlayerManager* pm = player::PlayerManager::Instance;
        auto* box = pm ? pm->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) throw engine::QaError("there is no player collider to switch");
        if (!v.is_boolean()) throw engine::QaError("field 'colliderOn' must be true or false");
        box->SetEnabled(v.get<bool>());
    } else throw engine::QaError("unknown field '" + key + "' of target 'player'");
}

// Mode takes 1 to 3 and bomCount 0 to 999; other keys are refused by name.
void SetGameManager(const std::string& key, const json& v) {
    core::GameManager* g = core::GameManager::Instance;
    if (!g) throw engine::QaError("there is no GameManager in this scene");
    if (key == "bomCount") g->bomCount = IntField(v, key, 0, 999);
    else if (key == "Mode") g->Mode = IntField(v, key, 1, 3);
    else throw engine::QaError("unknown field '" + key + "' of target 'GameManager'");
}

// Fields are applied one at a time in key order, so those ahead of a refused one stay applied. An
// empty fields object changes nothing and still answers ok.
json Set(core::PlayerStatsSO& stats, const json& request) {
    const json& target = Field(request, "target");
    const json& fields = Field(request, "fields");
    if (!fields.is_object()) throw engine::QaError("field 'fields' must be an object");
    // Checked ahead of the loop so that an unknown target is reported even when fields is empty.
    if (target != "player" && target != "GameManager")
        throw engine::QaError("unknown target " + target.dump() + " (player or GameManager)");
    for (const auto& [key, value] : fields.items()) {
        if (target == "player") SetPlayer(stats, key, value);
        else SetGameManager(key, value);
    }
    return {{"ok", true}};
}

}  // namespace

// The callbacks keep references to the world, the data and the shared stats, so these must outlive
// the hooks.
void RegisterGameQa(engine::QaHooks& hooks, engine::World& world, const GameData& data) {
    core::PlayerStatsSO& stats = SharedPlayerStats();
    for (const char* journal : {"ads", "analytics"}) hooks.DeclareJournal(journal);
    hooks.AddStateField("game", kOwner, [] { return GameJson(); });
    hooks.AddStateField("popup", kOwner, [] { return PopupJson(); });
    hooks.AddStateField("player", kOwner, [&stats] { return PlayerJson(stats); });
    hooks.AddStateField("stage", kOwner, [] {
        const core::StageController* s = core::StageController::Instance;
        return s ? json{{"currentStage", s->currentStage}, {"requiredExp", s->requiredExp}} : json(nullptr);
    });
    hooks.AddStateField("popups", kOwner, [&world] { return VisiblePopups(world); });
    hooks.AddStateField("camera", kOwner, [] {
        return engine::Camera::main ? json{{"size", engine::Camera::main->orthographicSize}} : json(nullptr);
    });
    hooks.AddStateField("joystick", kOwner, [&world] {
        const auto* j = world.FindObjectOfType<player::JoystickController>();
        return j ? json{{"joystickVec", {j->joystickVec.x, j->joystickVec.y}}} : json(nullptr);
    });
    RegisterWorldQa(hooks, world);
    hooks.AddCommand("spawn", kOwner, [&world, &data](const json& r) { return SpawnEnemy(world, data, r); });
    hooks.AddCommand("set", kOwner, [&stats](const json& r) { return Set(stats, r); });
    hooks.AddCommand("ads", kOwner, [](const json& r) { return AdsCommand(r); });
    RegisterAdsQa(hooks);
    RegisterAnalyticsQa(hooks);
    // Has to follow the "spawn" command above: the item registration looks that command up and
    // passes requests for enemies on to it.
    RegisterItemQa(hooks, world, data);
}

}  // namespace app
