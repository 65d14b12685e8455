#include "engine/Input.h"

#include <algorithm>

namespace engine {

const std::vector<PointerEvent>& Input::BeginFrame() {
    frame_.swap(queued_);
    queued_.clear();
    for (const PointerEvent& e : frame_) {
        last_ = e.position;
        auto it = std::find_if(down_.begin(), down_.end(),
                               [&](const Pointer& p) { return p.id == e.id; });
        switch (e.action) {
            case PointerEvent::Action::Down:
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
