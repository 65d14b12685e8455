#pragma once
// A small run for the player's rules: the run controller, popup flags, stage
// table, EXP bar and player spawner on one object, 19 player templates, enemies
// made on demand on top of the player, and recorders for sounds, haptics, log
// lines and combo raises.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ShippedData.h"
#include "app/scene/RunTuning.h"
#include "core/GameManager.h"
#include "core/GetEnemyStats.h"
#include "core/GetPlayerStats.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "core/StageController.h"
#include "core/UpdateExp.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Haptics.h"
#include "platform/files/Preferences.h"
#include "app/content/sound/SharedCues.h"
#include "platform/files/TestFolder.h"
#include "platform/packages/TouchDrag.h"
#include "player/DinoShake.h"
#include "player/HealthBarShake.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "player/PlayerSpawn.h"

namespace player::test {

using Lines = std::vector<std::string>;

inline constexpr float kStep = 0.02f;  // one physics step per frame

/// Names parameterized cases by their `name` field.
struct ByName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& tp) const {
        return tp.param.name;
    }
};

/// EXP each level needs: 10 to 13 for levels 0 to 3, then 20 at 4, 30 at 5, 40
/// at 6, ...
[[nodiscard]] inline std::int32_t RequiredExp(int level) {
    return level <= 3 ? 10 + level : 10 * (level - 2);
}

class PlayerRun : public ::testing::Test {
  protected:
    PlayerRun() {
        engine::log::SetQuiet(true);
        engine::log::SetListener([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Info) logLines.emplace_back(text);
        });
        audio.SetListener([this](std::string_view cue) {
            if (platform::SoundFromName(cue)) sounds.emplace_back(cue);
        });
        haptics.SetListener([this](platform::HapticPreset p) { haptic.push_back(p); });
        for (const char* name : kEffects) world.resources().Register({name, {}});
        BuildTemplates();
        BuildRun();
        combo = engine::Subscription(PlayerManager::OnCombo, [this] { ++combos; });
    }
    ~PlayerRun() override {
        combo.Reset();
        engine::log::SetListener(nullptr);
        core::PopupState::Instance = nullptr;
    }

    void BuildTemplates() {
        templates.resize(core::kLevelCount);
        for (int level = 0; level < core::kLevelCount; ++level) {
            templates[level] = {"Player_" + std::to_string(level), [this](engine::GameObject& o) {
                                    o.tag = "Player";
                                    o.AddComponent<engine::Rigidbody2D>();
                                    o.AddComponent<engine::BoxCollider2D>();
                                    o.AddComponent<core::GetPlayerStats>(&stats);
                                    auto& manager = o.AddComponent<PlayerManager>();
                                    manager.playerStats = &stats;
                                    app::TunePlayer(manager, app::test::ShippedData());
                                    o.AddComponent<PlayerController>();
                                    o.AddComponent<platform::TouchDrag>().dragEnabled = false;
                                    auto& dino = world.CreateObject("Dino", &o, false);
                                    dino.AddComponent<engine::SpriteRenderer>();
                                    dino.AddComponent<DinoShake>();
                                    dino.SetActive(true);
                                    auto& bar = world.CreateObject("HealthBar", &o, false);
                                    bar.AddComponent<engine::SpriteRenderer>();
                                    bar.AddComponent<HealthBarShake>();
                                    bar.SetActive(true);
                                }};
        }
    }

    void BuildRun() {
        engine::GameObject& run = world.CreateObject("Run", nullptr, false);
        gameManager = &run.AddComponent<core::GameManager>();
        app::TuneRunController(*gameManager, app::test::ShippedData());
        gameManager->playerStats = &stats;
        popup = &run.AddComponent<core::PopupState>();
        core::PopupState::Instance = popup;
        stage = &run.AddComponent<core::StageController>();
        for (int level = 0; level < core::kLevelCount; ++level)
            stage->stageLevels.push_back({level, RequiredExp(level)});
        engine::GameObject& bar = world.CreateObject("ExpBar", &run);
        updateExp = &run.AddComponent<core::UpdateExp>();
        updateExp->stageController = stage;
        updateExp->playerStats = &stats;
        updateExp->expSlider = &bar.AddComponent<engine::Slider>();
        spawn = &run.AddComponent<PlayerSpawn>();
        spawn->playerStats = &stats;
        for (const engine::Prefab& t : templates) spawn->spawnList.push_back(&t);
        run.SetActive(true);
        world.Frame(kStep);  // the run's Start
    }

    /// Puts the player of `level` into the arena (at `at`) and lets it start.
    PlayerManager& SpawnPlayer(int level, engine::Vec2 at = {}) {
        stats.playerLevel = level;
        stage->LevelUp(level);
        world.pool().Spawn(templates[level], at);
        world.Frame(kStep);
        return *Player();
    }

    /// The one active player object's component (null when none).
    [[nodiscard]] PlayerManager* Player() const {
        PlayerManager* found = nullptr;
        int count = 0;
        for (engine::GameObject* o : world.FindGameObjectsWithTag("Player")) {
            found = o->GetComponent<PlayerManager>();
            ++count;
        }
        EXPECT_LE(count, 1) << "more than one player object is on stage";
        return found;
    }
    [[nodiscard]] int PlayerObjectLevel() const {
        PlayerManager* p = Player();
        if (!p) return -1;
        return std::stoi(p->gameObject().name().substr(std::string("Player_").size()));
    }

    /// A child of the player object ("Dino", "HealthBar").
    [[nodiscard]] static engine::GameObject& Part(const PlayerManager& p, const char* name) {
        return *p.gameObject().FindChild(name);
    }
    [[nodiscard]] static float DinoAlpha(const PlayerManager& p) {
        return Part(p, "Dino").GetComponent<engine::SpriteRenderer>()->color.a;
    }

    /// An enemy of `level` worth `exp` touches the player during the next physics
    /// step.
    void Touch(int level, int exp = 1, const char* tag = "Enemy") {
        kinds.push_back({exp, level, 1.f});
        PlayerManager* player = Player();
        ASSERT_NE(player, nullptr);
        engine::GameObject& enemy = world.CreateObject("Enemy", nullptr, false);
        enemy.tag = tag;
        enemy.AddComponent<engine::BoxCollider2D>();
        enemy.AddComponent<core::GetEnemyStats>(&kinds.back());
        enemy.transform().SetPosition(player->transform().position());
        enemy.SetActive(true);
        world.Frame(kStep);
        // Gone before it could touch a second time (a collider switched back on
        // re-enters).
        world.Destroy(enemy);
    }

    /// Runs frames until at least `seconds` of game time have passed.
    void Advance(double seconds) {
        // The clock adds float steps: allow for their rounding below the mark.
        const double until = world.time() + seconds + 1e-5;
        while (world.time() < until) world.Frame(kStep);
    }

    [[nodiscard]] bool Played(std::string_view cue) const {
        for (const auto& s : sounds)
            if (s == cue) return true;
        return false;
    }
    [[nodiscard]] bool Logged(std::string_view line) const {
        for (const auto& l : logLines)
            if (l == line) return true;
        return false;
    }

    /// Effect instances of that name made so far (their test templates build
    /// nothing).
    [[nodiscard]] int Count(std::string_view name) const {
        int n = 0;
        for (const auto& o : world.objects()) n += o->name() == name && !o->destroyed() ? 1 : 0;
        return n;
    }

    static constexpr const char* kEffects[] = {"Fx_levelup", "Fx_lightball", "Fx_appear", "Exp"};
    platform::testing::TestFolder folder;
    platform::Preferences prefs{folder.path()};
    platform::AudioManager audio{prefs, {false, nullptr, app::sound::testing::SharedCues()}};
    platform::Haptics haptics{prefs, false};
    Lines sounds;
    Lines logLines;
    std::vector<platform::HapticPreset> haptic;
    int combos = 0;
    engine::Subscription combo;

    core::PlayerStatsSO stats;
    std::deque<core::EnemyStatsSO> kinds;
    std::vector<engine::Prefab> templates;
    // Declared last: its objects go before the records and templates they point
    // to.
    engine::World world;
    core::GameManager* gameManager = nullptr;
    core::PopupState* popup = nullptr;
    core::StageController* stage = nullptr;
    core::UpdateExp* updateExp = nullptr;
    PlayerSpawn* spawn = nullptr;
};

}  // namespace player::test
