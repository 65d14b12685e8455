#pragma once
// Invariants of our own code. A broken one is a fault of the game, not bad input (bad input
// is logged and handled where it is read): a debug build (tests, the sanitizer soak) stops
// at once with the message and where it was broken; a release build logs it as an error
// and goes on, as a player's game should.
#include <source_location>
#include <string_view>

namespace engine {

void Expect(bool invariant, std::string_view what,
            std::source_location where = std::source_location::current());

/// A scene setting the component cannot work without (its scene builder must set it).
template <class T>
void ExpectSetting(const T* setting, std::string_view what,
                   std::source_location where = std::source_location::current()) {
    Expect(setting != nullptr, what, where);
}

}  // namespace engine
