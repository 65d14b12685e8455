/*
 * Supplies vector, colour and rectangle arithmetic on small values that are copied and returned
 * rather than shared. Dividing by a zero scalar is not checked, while Normalized and ClampedLength
 * guard their own divisions. Equality compares floats exactly, so two calculations of the same
 * quantity may differ by rounding.
 */
#pragma once
// Small value types shared by every part of the runtime.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] constexpr float LengthSquared() const { return x * x + y * y; }
    [[nodiscard]] Vec2 Normalized() const {
        const float len = Length();
        // Lengths of 1e-6 or less give zero instead of a division by a tiny number, so the result
        // is not always a unit vector.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    [[nodiscard]] Vec2 ClampedLength(float maxLen) const {
        const float len = Length();
        // Only shortens: (3, 4) with maxLen 2.5 has length 5, is scaled by 0.5 and gives (1.5, 2).
        // The len > 0 test avoids dividing by zero when maxLen is negative.
        return len > maxLen && len > 0.f ? *this * (maxLen / len) : *this;
    }
    [[nodiscard]] constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    [[nodiscard]] Vec2 Rotated(float degrees) const {
        const float r = degrees * kPi / 180.f;
        const float c = std::cos(r), s = std::sin(r);
        // Turns x towards y: (1, 0) by 90 degrees gives about (0, 1), which is counterclockwise
        // when y points up.
        return {x * c - y * s, x * s + y * c};
    }
    static constexpr Vec2 Zero() { return {0.f, 0.f}; }
    static constexpr Vec2 One() { return {1.f, 1.f}; }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
[[nodiscard]] inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
[[nodiscard]] inline constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline constexpr float Lerp(float a, float b, float t) {
    // t is not clamped: Lerp(0, 10, 1.5) gives 15. Pass t through Clamp01 to stay between the
    // ends.
    return a + (b - a) * t;
}
[[nodiscard]] inline constexpr float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

/// RGBA colour, each channel 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        // Reads the low 24 bits only; alpha comes from its own parameter. 0xFF8000 gives r = 1, g
        // = 128 / 255 (about 0.502) and b = 0.
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                static_cast<float>(rgb & 0xff) / 255.f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
[[nodiscard]] inline constexpr Color Lerp(Color a, Color b, float t) {
    // Alpha is blended like the colours, so White to Clear at 0.5 gives 0.5 in all four channels:
    // grey as well as half transparent.
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Axis-aligned rectangle; y grows downward for UI rectangles (reference pixels).
struct Rect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    constexpr bool operator==(const Rect&) const = default;
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the shared edge of two touching rectangles
        // is in both.
        return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h;
    }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

}  // namespace engine
