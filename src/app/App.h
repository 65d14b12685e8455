#pragma once
// The app shell: sets up SDL, the stores, audio and the World, opens the first scene
// and runs frames until the player (or --frames, or the control protocol) quits.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ControlProtocol.h"
#include "app/GameData.h"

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

  private:
    struct Parts;
    [[nodiscard]] int Start();
    void StartPlatform();
    void StartControl();
    void Loop();
    /// One turn of the loop; false once the run is over.
    [[nodiscard]] bool Iterate();
    void RunFrame(bool draw);
    [[nodiscard]] bool HandleControlInput();
    [[nodiscard]] bool Done() const;

    Options options_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace app
