#pragma once
// The prize-wheel control: a disc of pieces that spins once, eases out over a few
// seconds and stops with the drawn piece under the pointer at the top.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/packages/WheelPiece.h"

namespace engine {
class Image;
}

namespace platform {

class SpinWheel final : public engine::Component {
  public:
    using SpinEndHandler = std::function<void(const WheelPiece&)>;

    /// Seconds of game time a spin takes.
    static constexpr float kDefaultSpinSeconds = 4.f;
    /// Whole turns before the ease-out settles.
    static constexpr int kDefaultTurns = 5;

    // Scene settings.
    /// Clockwise from the top; the draw follows their chances.
    std::vector<WheelPiece> pieces;
    float spinSeconds = kDefaultSpinSeconds;
    int turns = kDefaultTurns;
    /// Called with the disc's angle (degrees clockwise) whenever it changed, so the scene
    /// can repaint the turning face; at the stopping turn spinning() is already false.
    /// May be empty.
    std::function<void(float degrees)> onTurn;
    /// The rim whose lights chase while the wheel spins and blink slowly at rest; its
    /// picture alternates between the two names. May be null.
    engine::Image* rim = nullptr;
    std::array<std::string, 2> rimPictures;

    /// Draws a piece from the world's random source and starts the spin; `onSpinEnd`
    /// receives the piece when the wheel stops. Ignored (false) while spinning, when
    /// there are no pieces or when no piece has a positive chance.
    bool Spin(SpinEndHandler onSpinEnd);

    void Update() override;

    [[nodiscard]] bool spinning() const { return spinning_; }
    /// The disc's angle, degrees clockwise, in [0, 360).
    [[nodiscard]] float angle() const { return angle_; }
    /// The piece drawn by the last spin (set as the spin starts).
    [[nodiscard]] std::optional<std::size_t> chosen() const { return chosen_; }
    /// The piece under the pointer at `degrees` of turn.
    [[nodiscard]] std::size_t PieceAt(float degrees) const;
    /// Index drawn by a uniform value u in [0, 1] over the chances.
    [[nodiscard]] std::optional<std::size_t> PieceForDraw(float u) const;

  private:
    void SetAngle(float degrees);
    void BlinkRim(float dt);

    SpinEndHandler onSpinEnd_;
    bool spinning_ = false;
    float elapsed_ = 0.f;
    float startAngle_ = 0.f;
    float travel_ = 0.f;  // degrees the spin turns in all
    float angle_ = 0.f;
    float blinkClock_ = 0.f;
    std::size_t lightPhase_ = 0;
    std::optional<std::size_t> chosen_;
};

}  // namespace platform
