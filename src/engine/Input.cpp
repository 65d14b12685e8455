/*
 * Gathers pointer, key and stick input as it arrives and turns it into a stable picture for each
 * frame. The push methods fill queued_ and pressedQueued_, and BeginFrame moves both into frame_
 * and pressed_, so a press shows only after the next BeginFrame. Held keys and the stick bypass
 * that queue and count at once.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::PushKey(Key key, bool down, Device from) {
    const std::size_t i = Index(key);
    if (down) {
        // A key held by both keyboard (bit value 2) and pad (4) stores 6; releasing the pad leaves
        // 2, so it stays held.
        heldBy_[i] = static_cast<std::uint8_t>(heldBy_[i] | Bit(from));
        pressedQueued_[i] = true;
        lastDevice_ = from;
    } else {
        heldBy_[i] = static_cast<std::uint8_t>(heldBy_[i] & ~Bit(from));
    }
}

void Input::PushNavigation(Key direction, Device from) {
    pressedQueued_[Index(direction)] = true;
    lastDevice_ = from;
}

void Input::SetStick(Vec2 stick) {
    if (stick.x != 0.f || stick.y != 0.f) lastDevice_ = Device::Gamepad;
    stick_ = stick;
}

void Input::ReleaseKeys() {
    heldBy_.fill(0);
    stick_ = {};
}

Vec2 Input::steer() const {
    const float x = (held(Key::Right) ? 1.f : 0.f) - (held(Key::Left) ? 1.f : 0.f);
    const float y = (held(Key::Up) ? 1.f : 0.f) - (held(Key::Down) ? 1.f : 0.f);
    // Diagonals count as much as straight lines: like the touch joystick, only the
    // direction matters.
    const Vec2 keys{x, y};
    // Opposite keys cancel to zero, so Left and Right alone leave the steering to the stick.
    const Vec2 wanted = (x != 0.f || y != 0.f) ? keys : stick_;
    const float length = std::sqrt(wanted.x * wanted.x + wanted.y * wanted.y);
    return length > 0.f ? Vec2{wanted.x / length, wanted.y / length} : Vec2{};
}

const std::vector<PointerEvent>& Input::BeginFrame() {
    pressed_ = pressedQueued_;
    pressedQueued_.fill(false);
    // Swapping keeps both buffers' capacity; the returned reference shows new events after the
    // next call.
    frame_.swap(queued_);
    queued_.clear();
    for (const PointerEvent& e : frame_) {
        last_ = e.position;
        auto it = std::find_if(down_.begin(), down_.end(),
                               [&](const Pointer& p) { return p.id == e.id; });
        switch (e.action) {
            case PointerEvent::Action::Down:
                // A repeated Down only moves the pointer, so down_ holds each id once.
                if (it == down_.end())
                    down_.push_back({e.id, e.position});
                else
                    it->position = e.position;
                break;
            case PointerEvent::Action::Move:
                if (it != down_.end()) it->position = e.position;
                break;
            case PointerEvent::Action::Up:
                if (it != down_.end()) down_.erase(it);
                break;
        }
    }
    return frame_;
}

}  // namespace engine
