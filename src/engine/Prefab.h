#pragma once
// A template: a named recipe that builds an object's components and children.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    /// Called on a new, still inactive object; it adds components and children.
    std::function<void(GameObject&)> build;
};

}  // namespace engine
