#pragma once
// What one species looks like: a small recipe of parts (body blob, tail, neck, head, legs,
// features) that the dinosaur painter assembles. All positions are in pixels of the
// 320 x 320 dinosaur canvas, y down, the animal facing right, feet on the ground line.
#include <cstdint>

#include "engine/Math.h"

namespace app::dino {

/// Side of the square dinosaur canvas, px.
inline constexpr int kCanvasPx = 320;
/// Where every foot touches the ground, px from the top.
inline constexpr float kGroundY = 300.f;

enum class Stance { Biped, Quadruped };

/// The head outlines the painter knows; each has its own eye, mouth and nostril spots.
enum class HeadShape { Round, Long, Beak, Boxy, Duck, Parrot, Croc, Small };

/// Silhouette features, combined as bit flags.
enum class Feature : std::uint32_t {
    None = 0,
    Feathers = 1u << 0,
    SickleClaw = 1u << 1,
    Stripes = 1u << 2,
    TwinCrest = 1u << 3,
    NeckFrill = 1u << 4,
    Dome = 1u << 5,
    SmallFrill = 1u << 6,
    TubeCrest = 1u << 7,
    BackPlates = 1u << 8,
    TailSpikes = 1u << 9,
    Armour = 1u << 10,
    ClubTail = 1u << 11,
    ThreeHorns = 1u << 12,
    BigFrill = 1u << 13,
    ThumbSpikes = 1u << 14,
    BrowRidges = 1u << 15,
    BullHorns = 1u << 16,
    Sail = 1u << 17,
    Scars = 1u << 18,
    Crown = 1u << 19,
    GlowEyes = 1u << 20,
    Teeth = 1u << 21,
    Spots = 1u << 22,
    DorsalSpikes = 1u << 23,
    Bands = 1u << 24,
    Cheeks = 1u << 25,
};

[[nodiscard]] constexpr Feature operator|(Feature a, Feature b) {
    return static_cast<Feature>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFeature(Feature set, Feature f) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(f)) != 0;
}

struct Palette {
    engine::Color body;
    engine::Color belly;
    engine::Color accent;   // crests, plates, sails, frills
    engine::Color pattern;  // stripes, spots, bands
};

/// The main body blob: an ellipse turned by tiltDeg (negative lifts the front), its back
/// raised by hump px.
struct BodySpec {
    engine::Vec2 centre;
    float rx = 0.f;
    float ry = 0.f;
    float tiltDeg = 0.f;
    float hump = 0.f;
};

/// The tail runs from inside the rear of the body to `tip`; bend pushes the middle of
/// its centre line down (px, negative arches it up).
struct TailSpec {
    engine::Vec2 tip;
    float rootRadius = 0.f;
    float bend = 0.f;
};

/// The neck runs from the front top of the body to the back of the head.
struct NeckSpec {
    float rootRadius = 0.f;
    float endRadius = 0.f;
    float bend = 0.f;
};

struct HeadSpec {
    HeadShape shape = HeadShape::Round;
    engine::Vec2 centre;
    float length = 0.f;
    float height = 0.f;
    float tiltDeg = 0.f;  // positive turns the snout down
    float eyeSize = 0.f;  // eye radius as a share of the head height
};

/// One pair of legs: where the hip sits, how thick the thigh and shin are, foot length.
struct LegSpec {
    engine::Vec2 hip;
    float thighRadius = 0.f;
    float shinRadius = 0.f;
    float footLength = 0.f;
};

/// Front arms of a biped; length 0 means none.
struct ArmSpec {
    engine::Vec2 shoulder;
    float length = 0.f;
    float radius = 0.f;
};

struct DinoRecipe {
    const char* species = "";
    Stance stance = Stance::Biped;
    Palette colours;
    BodySpec body;
    TailSpec tail;
    NeckSpec neck;
    HeadSpec head;
    LegSpec hind;
    LegSpec fore;        // quadrupeds only
    ArmSpec arm;         // bipeds only
    float menace = 0.f;  // 0 friendly .. 1 fierce: brows, pupils, teeth
    Feature features = Feature::None;
};

}  // namespace app::dino
