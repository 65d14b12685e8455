#pragma once
// The frame pacing the game asks for: a target frame rate and the vertical sync count
// (0: off, 1: every vertical blank). The backend reads them when it paces its frames.
namespace platform {

class FrameRate {
  public:
    /// Frames per second; 0 or less: the platform's default.
    static void SetTargetFrameRate(int framesPerSecond) { target_ = framesPerSecond; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    [[nodiscard]] static int targetFrameRate() { return target_; }
    [[nodiscard]] static int vSyncCount() { return vSyncCount_; }

  private:
    static inline int target_ = 0;
    static inline int vSyncCount_ = 1;
};

}  // namespace platform
