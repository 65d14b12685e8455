/*
 * Runs one headless, seeded game inside the benchmark process and steps it on request. Get builds
 * the session on first use: the constructor starts the app, then BeginPlay brings it into the
 * arena with a finger held down. PlayFrame then advances the game, while DrawOnly repeats the
 * drawing of its current state. The session is shared, so enemies, spawner state and the finger's
 * angle carry over from one benchmark to the next, and each has to set up the crowd it needs.
 */
#include "GameSession.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/shell/App.h"
#include "app/shell/CommandLine.h"
#include "app/data/GameData.h"
#include "app/scene/EnemyPrefabs.h"
#include "core/GameManager.h"
#include "core/Records.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "player/PlayerManager.h"
#include "world/EnemySpawner.h"

namespace bench {

namespace {
constexpr unsigned long long kSeed = 7;
constexpr float kTwoPi = 6.2831853f;
constexpr engine::Vec2 kJoystickCentre{540.f, 1500.f};  // reference pixels
constexpr float kFingerCircle = 80.f;                   // reference pixels
// One full circle takes 240 played frames.
constexpr float kFingerTurnsPerFrame = 1.f / 240.f;
// The press and every later move carry this same id, so they read as one finger.
constexpr std::int64_t kFinger = 4242;
constexpr int kOpeningFrames = 5;

// The process id keeps simultaneous runs apart. The constructor and destructor both call this, so
// it must give the same path each time.
std::string DataDir() {
    return (std::filesystem::temp_directory_path() /
            ("chomp-bench-" + std::to_string(getpid())))
        .string();
}
}  // namespace

namespace {
std::unique_ptr<GameSession>& Session() {
    static std::unique_ptr<GameSession> session;
    return session;
}
}  // namespace

GameSession& GameSession::Get() {
    // The constructor is private, which rules out std::make_unique here. A call after End would
    // start a fresh game.
    if (!Session()) Session().reset(new GameSession());
    return *Session();
}

void GameSession::End() {
    Session().reset();
}

GameSession::GameSession() {
    engine::log::SetQuiet(true);
    app::Options o;
    o.headless = true;
    o.seed = kSeed;
    o.seedGiven = true;
    o.dataDir = DataDir();
    o.now = "2026-01-05T10:00:00";
    o.scene = 2;
    o.online = true;
    app_ = std::make_unique<app::App>(o);
    // No benchmark can go on without the game, so a failed start ends the whole process.
    if (app_->Start() != 0) {
        std::fprintf(stderr, "bench: the game does not start\n");
        std::exit(1);
    }
    BeginPlay();
}

void GameSession::BeginPlay() {
    engine::World& w = world();
    for (int i = 0; i < kOpeningFrames; ++i) app_->RunFrame(false);
    w.operations().Invoke("PopupManager.BeginPlay");
    app_->RunFrame(false);
    w.operations().Invoke("PopupManager.HideTut");
    w.operations().Invoke("AdsManager.ShowBanner");
    SetPlayerTouchable(false);
    // Pressed before the first PlayFrame, whose Move needs a finger already down. It is never
    // lifted.
    w.input().Push({engine::PointerEvent::Action::Down, kFinger, kJoystickCentre});
    for (int i = 0; i < kOpeningFrames; ++i) PlayFrame(false);
}

GameSession::~GameSession() {
    // The app is closed by hand first; otherwise it would still be alive while its data folder is
    // removed. The error code keeps a failed removal from throwing out of the destructor.
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
}

engine::World& GameSession::world() {
    return app_->world();
}

engine::Renderer& GameSession::renderer() {
    return app_->renderer();
}

SDL_Renderer* GameSession::sdl() {
    return app_->renderer().sdl();
}

const app::GameData& GameSession::data() const {
    return app_->data();
}

void GameSession::KeepPlaying() {
    // Frame 0 puts the finger at (620, 1500); frame 60 is a quarter turn on, at (540, 1580).
    const float angle = static_cast<float>(frame_) * kFingerTurnsPerFrame * kTwoPi;
    world().input().Push({engine::PointerEvent::Action::Move, kFinger,
                          kJoystickCentre + engine::Vec2{std::cos(angle), std::sin(angle)} *
                                                kFingerCircle});
    ++frame_;
}

void GameSession::PlayFrame(bool draw) {
    KeepPlaying();
    app_->RunFrame(draw);
    // SDL may queue draw calls, so the flush makes the drawing work fall inside the caller's
    // measurement.
    if (draw) SDL_RenderFlush(sdl());
}

void GameSession::DrawOnly() {
    engine::DrawFrame(world(), renderer());
    SDL_RenderFlush(sdl());
}

void GameSession::ClearEnemies() {
    // Gathered first, so the object list is not being walked while Return changes objects.
    std::vector<engine::GameObject*> enemies;
    for (const auto& o : world().objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->CompareTag("Enemy"))
            enemies.push_back(o.get());
    for (engine::GameObject* e : enemies) world().pool().Return(*e);
}

// The same seed and arguments repeat the same picks, as the generator is local. maxLevel is
// inclusive and indexes the prefab list, so it must be below that list's size.
void GameSession::SpawnEnemies(int count, engine::Vec2 half, int maxLevel, unsigned seed) {
    const auto kinds = app::MakeEnemyPrefabs(world().resources(), data());
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-half.x, half.x);
    std::uniform_real_distribution<float> y(-half.y, half.y);
    std::uniform_int_distribution<int> level(0, maxLevel);
    for (int i = 0; i < count; ++i) {
        const auto kind = static_cast<std::size_t>(level(random));
        const float px = x(random);
        world().pool().Spawn(*kinds[kind], {px, y(random)}, 0.f);
    }
}

// Uses the same test as ClearEnemies, so it counts exactly what that would return to the pool. It
// walks all objects on each call.
int GameSession::ActiveEnemies() const {
    int n = 0;
    for (const auto& o : app_->world().objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->CompareTag("Enemy")) ++n;
    return n;
}

void GameSession::SetSpawnerRunning(bool running) {
    world::EnemySpawner* spawner = world::EnemySpawner::Instance;
    // Without a spawner this does nothing.
    if (spawner) spawner->gameObject().SetActive(running);
}

void GameSession::SetPlayerTouchable(bool touchable) {
    player::PlayerManager* pm = player::PlayerManager::Instance;
    if (!pm) return;
    // Only the box collider is switched; the player object itself stays active.
    if (auto* box = pm->gameObject().GetComponent<engine::BoxCollider2D>())
        box->SetEnabled(touchable);
}

void GameSession::SetCameraSize(float size) {
    if (engine::Camera::main) engine::Camera::main->orthographicSize = size;
}

}  // namespace bench
