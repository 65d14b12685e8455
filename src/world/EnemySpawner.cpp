#include "world/EnemySpawner.h"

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
constexpr float kEndOfFrame = -1.f;      // a band lead-in that waits for the frame's end
constexpr float kPickToSpawn = 0.1f;     // game seconds between a band's pick and spawn
constexpr float kWarningToBurst = 0.5f;  // game seconds from the sign to the burst
constexpr float kWarningShown = 4.f;     // game seconds the burst runs under the sign

// Level offsets: integer draws exclude their upper bound, so [1, 2) is always 1, [3, 4)
// always 3 and [5, 7) is 5 or 6.
constexpr int kNear = 1;
constexpr int kNearEnd = 2;
constexpr int kMid = 3;
constexpr int kMidEnd = 4;
constexpr int kFar = 5;
constexpr int kFarEnd = 7;

// Top levels the modes allow the upward steps; the burst's upward steps hold the opening
// mode to the normal top as well. The same-level band allows one level more (a level
// the player never stands at in that mode).
constexpr std::int32_t kOpeningMode = core::ModeValue(core::RunMode::Opening);
constexpr std::int32_t kNormalMode = core::ModeValue(core::RunMode::Normal);
constexpr std::int32_t kHardMode = core::ModeValue(core::RunMode::Hard);
constexpr std::int32_t kNormalTop = core::kNormalTopLevel;
constexpr std::int32_t kHardTop = core::kHardTopLevel;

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
    if (Instance && Instance != this) {
        engine::log::Warning("EnemySpawner: a second spawner was created; the first stays");
        return;
    }
    Instance = this;
    engine::ExpectSetting(popupManager.get(), "the spawn director needs the popup controller");
    engine::ExpectSetting(playerStats, "the spawn director needs the shared player record");
    engine::ExpectSetting(gameManager.get(), "the spawn director needs the run controller");
    engine::Expect(!enemyPrefabs.empty(), "the spawn director needs the enemy templates");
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
    if (Instance == this) Instance = nullptr;
}

// --- public operations ---------------------------------------------------------------

void EnemySpawner::SpawnRepeating() {
    StopBands();
    quaternion = 0.f;
    const std::array<Band, kBandRoutines.size()> bands{{
        {kBandRoutines[0], 0.1f, &EnemySpawner::R_DownTo_5_7_Pos, &EnemySpawner::R_DownTo_5_7_Spawn,
         &EnemySpawner::DownTo_5_7_Repeat},
        {kBandRoutines[1], 0.02f, &EnemySpawner::R_DownTo_3_4_Pos,
         &EnemySpawner::R_DownTo_3_4_Spawn, &EnemySpawner::DownTo_3_4_Repeat},
        {kBandRoutines[2], 0.01f, &EnemySpawner::R_DownTo_1_2_Pos,
         &EnemySpawner::R_DownTo_1_2_Spawn, &EnemySpawner::DownTo_1_2_Repeat},
        {kBandRoutines[3], kEndOfFrame, &EnemySpawner::SameLevelPos, &EnemySpawner::SameLevelSpawn,
         &EnemySpawner::SameLevelRepeat},
        {kBandRoutines[4], kEndOfFrame, &EnemySpawner::R_UpTo_1_2_Pos,
         &EnemySpawner::R_UpTo_1_2_Spawn, &EnemySpawner::UpTo_1_2_Repeat},
        {kBandRoutines[5], kEndOfFrame, &EnemySpawner::R_UpTo_3_4_Pos,
         &EnemySpawner::R_UpTo_3_4_Spawn, &EnemySpawner::UpTo_3_4_Repeat},
        {kBandRoutines[6], kEndOfFrame, &EnemySpawner::R_UpTO_5_7_Pos,
         &EnemySpawner::R_UpTo_5_7_Spawn, &EnemySpawner::UpTo_5_7_Repeat},
    }};
    for (const Band& band : bands) StartCoroutine(BandCycle(band), band.name);
}

void EnemySpawner::StartEventCoroutine() {
    StopAllCoroutines();
    StartEvent(kEventRoutines[0]);
}

engine::Routine EnemySpawner::EventSpawn1St() {
    return EventRoutine({40.f, "Event 1", kBurstRoutines[0], 6.f, kEventRoutines[1]});
}
engine::Routine EnemySpawner::EventSpawn2nd() {
    return EventRoutine({80.f, "Event 2", kBurstRoutines[1], 6.f, kEventRoutines[2]});
}
engine::Routine EnemySpawner::EventSpawn3rd() {
    return EventRoutine({120.f, "Event 3", kBurstRoutines[1], 6.f, kEventRoutines[3]});
}
engine::Routine EnemySpawner::EventSpawn4th() {
    return EventRoutine({160.f, "Event 4", kBurstRoutines[1], 7.f, kEventRoutines[3]});
}

// --- routines --------------------------------------------------------------------------

engine::Routine EnemySpawner::BandCycle(Band band) {
    for (;;) {
        if (band.leadIn < 0.f)
            co_await engine::EndOfFrame{};
        else
            co_await engine::WaitSeconds{band.leadIn};
        (this->*band.position)();
        co_await engine::WaitSeconds{kPickToSpawn};
        (this->*band.spawn)();
        co_await engine::WaitSeconds{this->*band.pause};
    }
}

engine::Routine EnemySpawner::EventRoutine(Event event) {
    co_await engine::WaitSeconds{event.leadTime};
    engine::log::Info(event.logLine);
    StopBands();
    co_await engine::EndOfFrame{};
    ShowWarningSign();
    co_await engine::WaitSeconds{kWarningToBurst};
    StartCoroutine(EvSpawn(), event.burst);
    co_await engine::WaitSeconds{kWarningShown};
    HideWarningSign();
    co_await engine::WaitSeconds{event.quietGap};
    SpawnRepeating();
    StartEvent(event.next);
}

void EnemySpawner::StartEvent(std::string_view name) {
    if (name == kEventRoutines[0])
        StartCoroutine(EventSpawn1St(), name);
    else if (name == kEventRoutines[1])
        StartCoroutine(EventSpawn2nd(), name);
    else if (name == kEventRoutines[2])
        StartCoroutine(EventSpawn3rd(), name);
    else
        StartCoroutine(EventSpawn4th(), name);
}

engine::Routine EnemySpawner::EvSpawn() {
    for (int step = 1; step <= kBurstSteps; ++step) {
        BurstStep(step);
        // One step a frame: a step made before this frame's end (the first, started by
        // its event) waits for the end of the next frame, not this one's.
        const std::uint64_t frame = world().frameCount();
        co_await engine::EndOfFrame{};
        if (world().frameCount() == frame) co_await engine::EndOfFrame{};
    }
}

void EnemySpawner::BurstStep(int step) {
    constexpr int kLastDown = 9;
    constexpr int kLastSame = 17;
    constexpr int kLastUpNear = 19;
    constexpr int kPause = 20;
    if (step <= kLastDown)
        EvSpawnDown1_2();
    else if (step <= kLastSame)
        EvSpawnSameLevel();
    else if (step <= kLastUpNear)
        EvSpawnUp1_2();
    else if (step != kPause)
        EvSpawnUp3_4();
}

void EnemySpawner::StopBands() {
    for (std::string_view name : kBandRoutines) StopCoroutine(name);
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
        StopAllCoroutines();
        StopWarning();
    } else if (isEventSpawn) {
        PlayWarning();
    } else {
        StopWarning();
    }
}

// --- shared steps ----------------------------------------------------------------------

engine::Vec2 EnemySpawner::PickSpawnPoint(engine::Vec2 current) {
    if (listSpawnPoint.empty()) return current;
    const int count = static_cast<int>(listSpawnPoint.size());
    const int i = world().random().Range(0, count);
    return listSpawnPoint[static_cast<std::size_t>(i)]->transform().position();
}

void EnemySpawner::SpawnLevel(std::int32_t level, engine::Vec2 at) {
    if (listSpawnPoint.empty()) {
        // The point fields were never filled; say so once, not on every spawn.
        if (!warnedNoSpawnPoint_)
            engine::log::Warning("EnemySpawner: no spawn points are set; no enemy spawns");
        warnedNoSpawnPoint_ = true;
        return;
    }
    // Levels past the list (19, asked by the opening mode's far band) spawn nothing.
    if (level < 0 || level >= static_cast<std::int32_t>(enemyPrefabs.size())) return;
    const engine::Prefab* kind = enemyPrefabs[static_cast<std::size_t>(level)];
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
    return gameManager ? gameManager->Mode : kOpeningMode;
}

void EnemySpawner::DownwardSpawn(int offsetMin, int offsetMax, float chance, engine::Vec2 at) {
    randomLevel = world().random().Range(offsetMin, offsetMax);
    const float roll = Roll();
    totalLevel = PlayerLevel() - randomLevel;
    if (totalLevel >= 0 && roll <= chance) SpawnLevel(totalLevel, at);
}

void EnemySpawner::UpwardSpawn(int offsetMin, int offsetMax, float chance, engine::Vec2 at) {
    randomLevel = world().random().Range(offsetMin, offsetMax);
    const float roll = Roll();
    totalLevel = PlayerLevel() + randomLevel;
    if (roll > chance) return;
    const std::int32_t mode = Mode();
    if (mode == kOpeningMode || (mode == kNormalMode && totalLevel <= kNormalTop) ||
        (mode == kHardMode && totalLevel <= kHardTop))
        SpawnLevel(totalLevel, at);
}

void EnemySpawner::EventUpSpawn(int offsetMin, int offsetMax, engine::Vec2 at) {
    randomLevel = world().random().Range(offsetMin, offsetMax);
    totalLevel = PlayerLevel() + randomLevel;
    const std::int32_t mode = Mode();
    if (((mode == kOpeningMode || mode == kNormalMode) && totalLevel <= kNormalTop) ||
        (mode == kHardMode && totalLevel <= kHardTop))
        SpawnLevel(totalLevel, at);
}

// --- position steps --------------------------------------------------------------------

void EnemySpawner::R_DownTo_5_7_Pos() {
    DownTo_5_7_Pos = PickSpawnPoint(DownTo_5_7_Pos);
}
void EnemySpawner::R_DownTo_3_4_Pos() {
    DownTo_3_4_Pos = PickSpawnPoint(DownTo_3_4_Pos);
}
void EnemySpawner::R_DownTo_1_2_Pos() {
    DownTo_1_2_Pos = PickSpawnPoint(DownTo_1_2_Pos);
}
void EnemySpawner::SameLevelPos() {
    randomPosSameLevel = PickSpawnPoint(randomPosSameLevel);
}
void EnemySpawner::R_UpTo_1_2_Pos() {
    UpTo_1_2_Pos = PickSpawnPoint(UpTo_1_2_Pos);
}
void EnemySpawner::R_UpTo_3_4_Pos() {
    UpTo_3_4_Pos = PickSpawnPoint(UpTo_3_4_Pos);
}
void EnemySpawner::R_UpTO_5_7_Pos() {
    GreaterThan5_Pos = PickSpawnPoint(GreaterThan5_Pos);
}

// --- band spawn steps ------------------------------------------------------------------

void EnemySpawner::R_DownTo_5_7_Spawn() {
    DownwardSpawn(kFar, kFarEnd, DownTo_5_7_Rate, DownTo_5_7_Pos);
}
void EnemySpawner::R_DownTo_3_4_Spawn() {
    DownwardSpawn(kMid, kMidEnd, DownTo_3_4_Rate, DownTo_3_4_Pos);
}
void EnemySpawner::R_DownTo_1_2_Spawn() {
    DownwardSpawn(kNear, kNearEnd, DownTo_1_2_Rate, DownTo_1_2_Pos);
}

void EnemySpawner::SameLevelSpawn() {
    constexpr std::int32_t kNormalSameTop = kNormalTop + 1;
    constexpr std::int32_t kHardSameTop = kHardTop + 1;
    sameLevel = PlayerLevel();
    if (Roll() > sameLevelRate) return;
    const std::int32_t mode = Mode();
    if (mode == kOpeningMode || (mode == kNormalMode && sameLevel <= kNormalSameTop) ||
        (mode == kHardMode && sameLevel <= kHardSameTop))
        SpawnLevel(sameLevel, randomPosSameLevel);
}

void EnemySpawner::R_UpTo_1_2_Spawn() {
    UpwardSpawn(kNear, kNearEnd, UpTo_1_2_Rate, UpTo_1_2_Pos);
}
void EnemySpawner::R_UpTo_3_4_Spawn() {
    UpwardSpawn(kMid, kMidEnd, UpTo_3_4_Rate, UpTo_3_4_Pos);
}
void EnemySpawner::R_UpTo_5_7_Spawn() {
    UpwardSpawn(kFar, kFarEnd, UpTo_5_7_Rate, GreaterThan5_Pos);
}

// --- event spawn steps -----------------------------------------------------------------

void EnemySpawner::EvSpawnDown1_2() {
    R_DownTo_1_2_Pos();
    randomLevel = world().random().Range(kNear, kNearEnd);
    totalLevel = PlayerLevel() - randomLevel;
    if (totalLevel >= 0) SpawnLevel(totalLevel, DownTo_1_2_Pos);
}

void EnemySpawner::EvSpawnSameLevel() {
    SameLevelPos();
    totalLevel = PlayerLevel();
    SpawnLevel(totalLevel, randomPosSameLevel);
}

void EnemySpawner::EvSpawnUp1_2() {
    R_UpTo_1_2_Pos();
    EventUpSpawn(kNear, kNearEnd, UpTo_1_2_Pos);
}

void EnemySpawner::EvSpawnUp3_4() {
    R_UpTo_3_4_Pos();
    EventUpSpawn(kMid, kMidEnd, UpTo_3_4_Pos);
}

}  // namespace world
