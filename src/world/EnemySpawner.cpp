/*
 * Supplies the run with enemies through named coroutines that walk the rows of the table.
 * SpawnRepeating starts one endless cycle per band; StartEventCoroutine starts a chain of waves,
 * each of which stops the bands, warns, launches a burst, restarts the bands and hands over to the
 * next wave. Band and burst steps both draw a level and a point and pass them to SpawnLevel, which
 * alone takes enemies from the pool. Update watches the run's flags and stops every routine once
 * the run is over or replayed.
 */
#include "world/EnemySpawner.h"

#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/PopupState.h"
#include "core/Records.h"
#include "core/RunMode.h"
#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/audio/AudioManager.h"

namespace world {

namespace {
constexpr std::int32_t kOpeningMode = core::ModeValue(core::RunMode::Opening);
constexpr std::int32_t kHardMode = core::ModeValue(core::RunMode::Hard);

// Called on every frame while the sign is up: the IsPlaying test keeps the siren from starting
// over each time, and lets it start again once it has run out.
void PlayWarning() {
    auto* audio = platform::AudioManager::Instance();
    if (audio && !audio->IsPlaying(platform::Sound::Warning_Sfx))
        audio->PlaySound(platform::Sound::Warning_Sfx);
}

void StopWarning() {
    if (auto* audio = platform::AudioManager::Instance())
        audio->StopSound(platform::Sound::Warning_Sfx);
}
}  // namespace

void EnemySpawner::Awake() {
    // A second spawner leaves before the setting checks and never takes over Instance.
    if (Instance && Instance != this) {
        engine::log::Warning("EnemySpawner: a second spawner was created; the first stays");
        return;
    }
    Instance = this;
    engine::ExpectSetting(popupManager.get(), "the spawn director needs the popup controller");
    engine::ExpectSetting(playerStats, "the spawn director needs the shared player record");
    engine::ExpectSetting(gameManager.get(), "the spawn director needs the run controller");
    engine::Expect(!enemyPrefabs.empty(), "the spawn director needs the enemy templates");
    engine::Expect(!table.bands.empty() && !table.events.empty(),
                   "the spawn director needs its bands and event waves");
}

void EnemySpawner::OnEnable() {
    StopAllCoroutines();
    if (activatedBefore_) return;
    activatedBefore_ = true;
    HideWarningSign();
}

void EnemySpawner::Update() {
    RunEndCheck();
}

void EnemySpawner::OnDisable() {
    StopAllCoroutines();
}

void EnemySpawner::OnDestroy() {
    // A second spawner being destroyed must not clear the registration of the first.
    if (Instance == this) Instance = nullptr;
}

// --- public operations ---------------------------------------------------------------

void EnemySpawner::SpawnRepeating() {
    // Without this a repeated call would leave two cycles running for each band.
    StopBands();
    quaternion = 0.f;
    // Sized before any cycle starts, because the spawn steps index it by band.
    bandPositions.resize(table.bands.size());
    for (std::size_t i = 0; i < table.bands.size(); ++i)
        StartCoroutine(BandCycle(i), table.bands[i].name);
}

void EnemySpawner::StartEventCoroutine() {
    // This ends the bands as well, and they return only when the first wave finishes. To have
    // bands during that wave's lead time, call SpawnRepeating after this, not before.
    StopAllCoroutines();
    if (!table.events.empty()) StartEvent(0);
}

std::vector<std::string> EnemySpawner::BandNames() const {
    std::vector<std::string> names;
    for (const SpawnBand& band : table.bands) names.push_back(band.name);
    return names;
}

std::vector<std::string> EnemySpawner::EventNames() const {
    std::vector<std::string> names;
    for (const EventWave& wave : table.events) names.push_back(wave.name);
    return names;
}

// --- routines --------------------------------------------------------------------------

engine::Routine EnemySpawner::BandCycle(std::size_t band) {
    for (;;) {
        // Read on every cycle, so a changed setting takes effect at the next one.
        if (const std::optional<float> leadIn = table.bands[band].leadInSeconds)
            co_await engine::WaitSeconds{*leadIn};
        else
            co_await engine::EndOfFrame{};
        // The point's position is stored now and used after the wait, so a point that moves in
        // between does not move the spawn.
        PickPosition(band);
        co_await engine::WaitSeconds{table.pickToSpawnSeconds};
        BandSpawn(band);
        co_await engine::WaitSeconds{table.bands[band].pauseSeconds};
    }
}

engine::Routine EnemySpawner::EventRoutine(std::size_t wave) {
    // A copy, so a table changed during the waits below does not alter a wave already under way.
    const EventWave event = table.events[wave];
    co_await engine::WaitSeconds{event.leadSeconds};
    engine::log::Info(event.logLine);
    // The bands keep spawning through the lead time and fall silent only here, just before the
    // sign appears.
    StopBands();
    co_await engine::EndOfFrame{};
    ShowWarningSign();
    co_await engine::WaitSeconds{table.warningToBurstSeconds};
    // The burst runs as a routine of its own, so its length does not delay the sign. The sign
    // stays up for both waits together: 2 seconds before the burst and 3 after it make 5.
    StartCoroutine(Burst(), event.burst);
    co_await engine::WaitSeconds{table.warningShownSeconds};
    HideWarningSign();
    co_await engine::WaitSeconds{event.quietSeconds};
    SpawnRepeating();
    // The next wave starts as a new routine under its own name, and this one then ends.
    StartEvent(static_cast<std::size_t>(event.next));
}

void EnemySpawner::StartEvent(std::size_t wave) {
    // An index past the table ends the chain. A negative next, cast to size_t, becomes a huge
    // number and ends it too.
    if (wave >= table.events.size()) return;
    StartCoroutine(EventRoutine(wave), table.events[wave].name);
}

engine::Routine EnemySpawner::Burst() {
    for (std::size_t i = 0; i < table.burst.size(); ++i) {
        BurstSpawn(table.burst[i]);
        // One step a frame: a step made before this frame's end (the first, started by
        // its event) waits for the end of the next frame, not this one's.
        const std::uint64_t frame = world().frameCount();
        co_await engine::EndOfFrame{};
        if (world().frameCount() == frame) co_await engine::EndOfFrame{};
    }
}

void EnemySpawner::StopBands() {
    // Stopping goes by name, so these must be the names SpawnRepeating started the cycles with.
    for (const SpawnBand& band : table.bands) StopCoroutine(band.name);
}

void EnemySpawner::ShowWarningSign() {
    isEventSpawn = true;
    if (PopupWarning) PopupWarning->SetActive(true);
}

void EnemySpawner::HideWarningSign() {
    isEventSpawn = false;
    if (PopupWarning) PopupWarning->SetActive(false);
}

void EnemySpawner::RunEndCheck() {
    const bool over = gameManager && (gameManager->isGameOver || gameManager->isFinishGame);
    const bool replay = popupManager && popupManager->isReplay;
    if (over || replay) {
        // Repeated on every frame while the flag holds, so a routine started in the meantime is
        // stopped as well.
        StopAllCoroutines();
        StopWarning();
    } else if (isEventSpawn) {
        PlayWarning();
    } else {
        StopWarning();
    }
}

// --- steps -----------------------------------------------------------------------------

void EnemySpawner::PickPosition(std::size_t band) {
    bandPositions.resize(table.bands.size());
    if (listSpawnPoint.empty()) return;
    const int count = static_cast<int>(listSpawnPoint.size());
    // The upper bound is excluded, so the result is a valid index: with 4 points it is 0 to 3.
    const int i = world().random().Range(0, count);
    bandPositions[band] = listSpawnPoint[static_cast<std::size_t>(i)]->transform().position();
}

std::int32_t EnemySpawner::LevelOf(const LevelRule& rule) {
    if (rule.reach == LevelReach::Same) return PlayerLevel();
    // With the player at level 5, an offset of 2 gives level 3 for Below and 7 for a rule reaching
    // upwards. Below may fall under 0, which SpawnLevel drops.
    randomLevel = world().random().Range(rule.offsetMin, rule.offsetMax);
    return rule.reach == LevelReach::Below ? PlayerLevel() - randomLevel
                                           : PlayerLevel() + randomLevel;
}

bool EnemySpawner::AllowedInMode(const LevelRule& rule, std::int32_t level) const {
    if (!rule.maxLevelByMode) return true;
    const std::int32_t mode = Mode();
    // A rule with limits refuses any mode outside Opening to Hard, which also keeps the index
    // below in range; Opening reads entry 0.
    if (mode < kOpeningMode || mode > kHardMode) return false;
    return level <= (*rule.maxLevelByMode)[static_cast<std::size_t>(mode - kOpeningMode)];
}

void EnemySpawner::BandSpawn(std::size_t band) {
    const SpawnBand& row = table.bands[band];
    totalLevel = LevelOf(row.levels);
    if (row.levels.reach == LevelReach::Same) sameLevel = totalLevel;
    // With the default rates of 0 and 1, a chance of 0.3 lets about three rolls in ten through.
    // The level was drawn before, so the shared level fields change even when nothing spawns.
    if (Roll() > row.chance) return;
    if (AllowedInMode(row.levels, totalLevel)) SpawnLevel(totalLevel, bandPositions[band]);
}

void EnemySpawner::BurstSpawn(const BurstStep& step) {
    // A step with an unknown band spawns nothing but still takes up its frame in Burst.
    if (step.band < 0 || static_cast<std::size_t>(step.band) >= table.bands.size()) return;
    const auto band = static_cast<std::size_t>(step.band);
    // Unlike a band, a burst step picks its point and spawns at once, with no chance roll.
    PickPosition(band);
    totalLevel = LevelOf(step.levels);
    if (AllowedInMode(step.levels, totalLevel)) SpawnLevel(totalLevel, bandPositions[band]);
}

void EnemySpawner::SpawnLevel(std::int32_t level, engine::Vec2 at) {
    if (listSpawnPoint.empty()) {
        // The point fields were never filled; say so once, not on every spawn.
        if (!warnedNoSpawnPoint_)
            engine::log::Warning("EnemySpawner: no spawn points are set; no enemy spawns");
        warnedNoSpawnPoint_ = true;
        return;
    }
    // Below level 0, or past the list (19, asked by the opening mode's far band): nothing.
    if (level < 0 || level >= static_cast<std::int32_t>(enemyPrefabs.size())) return;
    const engine::Prefab* kind = enemyPrefabs[static_cast<std::size_t>(level)];
    // An empty entry in the list means that its level has no enemy.
    if (kind) world().pool().Spawn(*kind, at, quaternion);
}

float EnemySpawner::Roll() {
    randomChange = world().random().Range(minRate, maxRate);
    return randomChange;
}

std::int32_t EnemySpawner::PlayerLevel() const {
    return playerStats ? playerStats->playerLevel : 0;
}

std::int32_t EnemySpawner::Mode() const {
    // Without a run controller the limits of the opening mode apply.
    return gameManager ? gameManager->Mode : kOpeningMode;
}

}  // namespace world
