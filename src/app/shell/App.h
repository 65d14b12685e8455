#pragma once
// The app shell: sets up SDL, the stores, audio and the World, opens the first scene
// and runs frames until the player (or --frames, or the control protocol) quits.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/shell/CommandLine.h"
#include "app/qa/ControlProtocol.h"
#include "app/data/GameData.h"

namespace engine {
class World;
class Renderer;
}  // namespace engine

namespace app {

class App final : public ControlHost {
  public:
    explicit App(Options options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Exit status: 0 when done, 1 on a runtime failure, 2 on bad data or options.
    [[nodiscard]] int Run();

    bool TakeScreenshot(const std::string& path, std::string& error) override;
    void RequestQuit() override;

    // In-process drivers (the benchmarks) start the game without its loop, then run
    // frames one at a time and reach into the world and the renderer between them.
    /// Everything Run() does before its first frame; the same exit status on failure.
    [[nodiscard]] int Start();
    /// One frame, drawn (and presented) or not.
    void RunFrame(bool draw);
    /// Valid after a successful Start().
    [[nodiscard]] engine::World& world();
    [[nodiscard]] engine::Renderer& renderer();
    [[nodiscard]] const GameData& data() const;

    // Driving the control protocol from code instead of standard input (fuzzing it
    // in-process): start once, then hand it lines.
    /// Start() with the control protocol's replies going to `send`. A quit command is then
    /// ignored.
    [[nodiscard]] int StartDriven(ControlProtocol::Sender send);
    /// Handles one control line, then runs the frames a step asks for, at most `maxFrames`
    /// (the rest of that step is dropped); the frames run. Needs StartDriven.
    long long Drive(std::string_view line, long long maxFrames);
    /// Brings the app to the foreground, loads scene `index` and runs the frame that builds it.
    void Reload(int index);

  private:
    struct Parts;
    void StartPlatform();
    void ShowLoadingScreenAtOnce();
    void OnFirstPresent();
    void StartControl(ControlProtocol::Sender send);
    void StartAutoplay(std::uint64_t seed, const std::string& dataFile);
    [[nodiscard]] bool WriteAutoplayLog();
    void Loop();
    /// One turn of the loop; false once the run is over.
    [[nodiscard]] bool Iterate();
    [[nodiscard]] bool HandleControlInput();
    [[nodiscard]] bool Done() const;

    Options options_;
    std::unique_ptr<Parts> parts_;
    ControlProtocol::Sender send_;  // where control replies go; standard output by default
    bool driven_ = false;           // started by StartDriven
};

}  // namespace app
