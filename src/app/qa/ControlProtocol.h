#pragma once
// The QA control protocol: one JSON command per line in, one JSON reply per line out.
//   {"cmd":"step","frames":N}            -> {"frame":F} once N more frames have run
//   {"cmd":"state"}                      -> scene, clocks, UI elements, world objects, ...
//   {"cmd":"tap","target":NAME}          -> press and release at the element's centre
//   {"cmd":"pointer","action":"down"|"move"|"up","x":X,"y":Y}  (reference pixels)
//   {"cmd":"invoke","op":"Class.Operation"}
//   {"cmd":"screenshot","path":P}, {"cmd":"quit"}
// Pointer commands go through the real routing at step 1 of the next frame. A bad line
// gets {"error":"..."} and the run goes on.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "engine/QaHooks.h"

namespace engine {
class World;
}

namespace app {

class ControlHost {
  public:
    virtual ~ControlHost() = default;
    /// Draws the current frame and writes it as PNG; false with a reason on failure.
    virtual bool TakeScreenshot(const std::string& path, std::string& error) = 0;
    virtual void RequestQuit() = 0;
};

class ControlProtocol {
  public:
    using Sender = std::function<void(const std::string& line)>;
    ControlProtocol(engine::World& world, ControlHost& host, Sender send);

    void HandleLine(std::string_view line);
    /// True while a step command still has frames to run.
    [[nodiscard]] bool stepping() const { return framesLeft_ > 0; }
    /// Called after every frame; answers a step once its frames are done.
    void OnFrameEnd();
    /// Forgets the frames a step still has to run; it is never answered.
    void DropStep() { framesLeft_ = 0; }
    [[nodiscard]] engine::QaHooks& hooks() { return hooks_; }
    [[nodiscard]] nlohmann::json State();

  private:
    [[nodiscard]] nlohmann::json Dispatch(const nlohmann::json& request);
    [[nodiscard]] nlohmann::json Step(const nlohmann::json& request);
    [[nodiscard]] nlohmann::json Tap(const nlohmann::json& request);
    [[nodiscard]] nlohmann::json Pointer(const nlohmann::json& request);
    [[nodiscard]] nlohmann::json Invoke(const nlohmann::json& request);
    [[nodiscard]] nlohmann::json Screenshot(const nlohmann::json& request);
    void Reply(const nlohmann::json& reply);

    engine::World* world_;
    ControlHost* host_;
    Sender send_;
    engine::QaHooks hooks_;
    long long framesLeft_ = 0;
};

}  // namespace app
