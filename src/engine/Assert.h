#pragma once
// Invariants of our own code. A broken one is a fault of the game, not bad input (bad input
// is logged and handled where it is read): a debug build (tests, the sanitizer soak) stops
// at once with the message and where it was broken; a release build logs it as an error
// and goes on, as a player's game should.
#include <string_view>

namespace engine {

/// Where a call was made, taken at the call site when used as a default argument. (Our own
/// std::source_location: clang 14 cannot build the standard one with GCC 12's library.)
struct SourcePlace {
    const char* file;
    unsigned line;
    [[nodiscard]] static constexpr SourcePlace Here(const char* file = __builtin_FILE(),
                                                    unsigned line = __builtin_LINE()) {
        return {file, line};
    }
};

void Expect(bool invariant, std::string_view what, SourcePlace where = SourcePlace::Here());

/// A scene setting the component cannot work without (its scene builder must set it).
template <class T>
void ExpectSetting(const T* setting, std::string_view what,
                   SourcePlace where = SourcePlace::Here()) {
    Expect(setting != nullptr, what, where);
}

}  // namespace engine
