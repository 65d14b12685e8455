#pragma once
// The run's one seeded random source, so a run can be replayed exactly. The generator's
// output is fixed by the standard; mapping it to ranges is done here, not by the standard
// library's distributions, whose results differ from one library to the next, so a seed
// replays the same run on every build.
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
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) +
                                static_cast<std::int64_t>(Below(span)));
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
    /// Uniform in [0, bound), bound > 0: draws below the largest multiple of bound are
    /// kept, so every value is equally likely.
    [[nodiscard]] std::uint64_t Below(std::uint64_t bound) {
        const std::uint64_t reject = (0 - bound) % bound;  // 2^64 mod bound
        for (;;) {
            const std::uint64_t draw = engine_();
            if (draw >= reject) return draw % bound;
        }
    }

    std::mt19937_64 engine_;
};

}  // namespace engine
