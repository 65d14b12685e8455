#pragma once
// Named bool parameters that drive an object's animation ("isMoving"); the component
// that draws the animation reads them.
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
  public:
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    /// False for a parameter never set.
    [[nodiscard]] bool GetBool(std::string_view name) const {
        const auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }

  private:
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
