#pragma once
// A weak handle to a component. It reads as null once the component's object has been
// destroyed, so a holder that outlives the object (a pooled object, a delayed callback, a
// kept service) never reaches freed memory, nor a new object that took the old address.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Component.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    Ref(T* component)       // NOLINT(google-explicit-constructor)
        : ptr_(component), life_(component ? LifeOf(component) : std::weak_ptr<const void>{}) {}

    /// The component, or null when it was never set or its object has been destroyed.
    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : ptr_; }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

  private:
    static std::weak_ptr<const void> LifeOf(const Component* c) { return c->life(); }
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
