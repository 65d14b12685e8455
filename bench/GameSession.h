#pragma once
// The real game running in this process (headless, seeded, straight into the arena), for
// the benchmarks that need the game scene as a player sees it. One per process: the
// game's templates and art outlive an App, so every benchmark shares this one.
#include <SDL.h>

#include <memory>

#include "engine/Math.h"

namespace app {
class App;
struct GameData;
}  // namespace app
namespace engine {
class World;
class Renderer;
}  // namespace engine

namespace bench {

class GameSession {
  public:
    /// Started on first use.
    [[nodiscard]] static GameSession& Get();
    /// Ends the game before the program's own statics go (its fonts and art use them).
    static void End();
    ~GameSession();

    [[nodiscard]] engine::World& world();
    [[nodiscard]] engine::Renderer& renderer();
    [[nodiscard]] SDL_Renderer* sdl();
    [[nodiscard]] const app::GameData& data() const;

    /// One frame of play: a finger circles on the joystick (so the run never idles into
    /// the pause), then the frame runs, drawn or not.
    void PlayFrame(bool draw);
    /// Draws the current state without running a frame, all drawing work finished.
    void DrawOnly();

    /// Returns every active enemy to the pool (the director's and the spawned ones).
    void ClearEnemies();
    /// Spawns enemies of random kinds up to `maxLevel` at random places in the box
    /// (world units, centred on the origin); the run's own random source is not touched.
    void SpawnEnemies(int count, engine::Vec2 halfExtents, int maxLevel, unsigned seed);
    [[nodiscard]] int ActiveEnemies() const;
    /// The director's waves on or off.
    void SetSpawnerRunning(bool running);
    /// Half of the visible height in world units (the main camera's size).
    void SetCameraSize(float size);

  private:
    GameSession();
    /// Begins play as a player would: the prize wheel skipped, the tutorial closed, the ad
    /// banner up and a finger on the joystick. The player's collider is off (nothing hurts
    /// or feeds it), so the run never ends and every benchmark plays on in it.
    void BeginPlay();
    void KeepPlaying();
    void SetPlayerTouchable(bool touchable);

    std::unique_ptr<app::App> app_;
    long long frame_ = 0;
};

}  // namespace bench
