#pragma once
// Conversions between straight alpha (SDL's blending) and premultiplied alpha (cairo's
// image surfaces) for one 32-bit ARGB pixel in a native word.
#include <algorithm>
#include <cstdint>

namespace engine {

[[nodiscard]] inline std::uint32_t Unpremultiply(std::uint32_t p) {
    constexpr std::uint32_t kChannel = 0xff;
    const std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == kChannel) return p;
    auto channel = [a](std::uint32_t c) {
        return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255);
    };
    return (a << 24) | (channel((p >> 16) & kChannel) << 16) | (channel((p >> 8) & kChannel) << 8) |
           channel(p & kChannel);
}

[[nodiscard]] inline std::uint32_t Premultiply(std::uint32_t p) {
    constexpr std::uint32_t kChannel = 0xff;
    const std::uint32_t a = p >> 24;
    if (a == kChannel) return p;
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (channel((p >> 16) & kChannel) << 16) | (channel((p >> 8) & kChannel) << 8) |
           channel(p & kChannel);
}

}  // namespace engine
