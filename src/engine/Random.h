#pragma once
// The run's one seeded random source, so a run can be replayed exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    /// Integer in [min, maxExclusive); returns min when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    /// Real number in [min, max], both bounds included.
    [[nodiscard]] float Range(float min, float max) {
        if (max <= min) return min;
        const double u = static_cast<double>(engine_() - engine_.min()) /
                         static_cast<double>(engine_.max() - engine_.min());
        return static_cast<float>(min + (max - min) * u);
    }
    [[nodiscard]] float Value01() { return Range(0.f, 1.f); }
    [[nodiscard]] std::mt19937_64& engine() { return engine_; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
