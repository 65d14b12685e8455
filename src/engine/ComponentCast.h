#pragma once
// A component as one of its classes (what dynamic_cast answers), with each answer kept per
// dynamic type: it never changes for a pair of classes, and walking the class tree on every
// call is slow, in WebAssembly above all, while the UI and the drawing ask it of every
// component every frame.
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "engine/Component.h"

namespace engine {

namespace detail {
/// Whether a component of `c`'s dynamic type is a T.
template <class T>
[[nodiscard]] bool IsA(const Component& c) {
    struct Known {
        const std::type_info* type;
        bool is;
    };
    thread_local std::vector<Known> known;  // one entry per component class asked about
    const std::type_info* type = &typeid(c);
    for (const Known& k : known)
        if (k.type == type) return k.is;
    const bool is = dynamic_cast<const T*>(&c) != nullptr;
    known.push_back({type, is});
    return is;
}
}  // namespace detail

/// `c` as a T (const or not), or null when it is none or null.
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_const_t<C>>
[[nodiscard]] T* As(C* c) {
    using Plain = std::remove_const_t<T>;
    if (c == nullptr || !detail::IsA<Plain>(*c)) return nullptr;
    // Down the tree a static cast is enough; across it (an interface) only dynamic_cast can.
    if constexpr (requires { static_cast<T*>(c); })
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

}  // namespace engine
