#include "platform/packages/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/audio/AudioCues.h"
#include "platform/audio/AudioManager.h"

namespace platform {

namespace {
constexpr float kFullTurn = 360.f;
/// The stop lands this share of a segment away from its centre at most, so it never
/// rests on a border where the pointer would look undecided.
constexpr float kLandingSpread = 0.35f;
constexpr float kChaseSeconds = 0.12f;  // rim lights while spinning
constexpr float kIdleBlinkSeconds = 0.6f;

[[nodiscard]] float Wrap(float degrees) {
    const float a = std::fmod(degrees, kFullTurn);
    return a < 0.f ? a + kFullTurn : a;
}
}  // namespace

std::optional<std::size_t> SpinWheel::PieceForDraw(float u) const {
    const float total = std::accumulate(
        pieces.begin(), pieces.end(), 0.f,
        [](float sum, const WheelPiece& p) { return sum + std::max(p.chance, 0.f); });
    if (total <= 0.f) return std::nullopt;
    const float target = std::clamp(u, 0.f, 1.f) * total;
    float sum = 0.f;
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].chance <= 0.f) continue;
        sum += pieces[i].chance;
        last = i;
        if (target < sum) return i;
    }
    return last;  // u = 1 lands on the last piece that can be drawn
}

std::size_t SpinWheel::PieceAt(float degrees) const {
    if (pieces.empty()) return 0;
    const float segment = kFullTurn / static_cast<float>(pieces.size());
    // Turning the disc clockwise brings the pieces before the top one under the pointer.
    const float underPointer = Wrap(-degrees);
    const auto i = static_cast<std::size_t>(underPointer / segment);
    return std::min(i, pieces.size() - 1);
}

bool SpinWheel::Spin(SpinEndHandler onSpinEnd) {
    if (spinning_) return false;
    engine::Random& random = world().random();
    const std::optional<std::size_t> drawn = PieceForDraw(random.Value01());
    if (!drawn) return false;
    chosen_ = drawn;
    onSpinEnd_ = std::move(onSpinEnd);
    const float segment = kFullTurn / static_cast<float>(pieces.size());
    const float offset = random.Range(-kLandingSpread, kLandingSpread) * segment;
    // The disc angle that puts the drawn segment's centre (plus the offset) at the top.
    const float centre = (static_cast<float>(*drawn) + 0.5f) * segment + offset;
    const float stop = Wrap(-centre);
    startAngle_ = angle_;
    travel_ = static_cast<float>(std::max(turns, 0)) * kFullTurn + Wrap(stop - angle_);
    elapsed_ = 0.f;
    spinning_ = true;
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(Sound::Wheel_of_fortune);
    return true;
}

void SpinWheel::Update() {
    const float dt = world().deltaTime();
    BlinkRim(dt);
    if (!spinning_) return;
    elapsed_ += dt;
    const float t = spinSeconds > 0.f ? std::min(elapsed_ / spinSeconds, 1.f) : 1.f;
    // The last turn already reads as stopped, so the face can mark the piece won.
    spinning_ = t < 1.f;
    SetAngle(startAngle_ + travel_ * engine::easing::OutCubic(t));
    if (spinning_) return;
    // The handler may start anything, even another spin: take it out first.
    SpinEndHandler handler = std::move(onSpinEnd_);
    onSpinEnd_ = nullptr;
    if (handler && chosen_) handler(pieces[*chosen_]);
}

void SpinWheel::SetAngle(float degrees) {
    const float wrapped = Wrap(degrees);
    if (wrapped == angle_) return;
    angle_ = wrapped;
    if (onTurn) onTurn(angle_);
}

void SpinWheel::BlinkRim(float dt) {
    if (rim == nullptr) return;
    blinkClock_ += dt;
    const float period = spinning_ ? kChaseSeconds : kIdleBlinkSeconds;
    if (blinkClock_ < period) return;
    blinkClock_ = 0.f;
    lightPhase_ = 1 - lightPhase_;
    rim->picture = rimPictures[lightPhase_];
}

}  // namespace platform
