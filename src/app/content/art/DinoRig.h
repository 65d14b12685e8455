#pragma once
// Where the parts of one dinosaur sit in one pose: centre lines, head frame and leg joints
// worked out from a recipe, so part and feature painters agree on every anchor.
#include "app/content/art/DinoRecipe.h"
#include "app/content/art/DinoShapes.h"

namespace app::dino {

/// Walk frames per cycle.
inline constexpr int kWalkFrames = 4;
/// Radius of every tail's rounded tip, px.
inline constexpr float kTailTipRadius = 4.f;

/// One leg's placement: foot offset along the ground from below the hip (px, forward
/// positive) and how far the foot is lifted (px).
struct Step {
    float stride = 0.f;
    float lift = 0.f;
};

struct DinoPose {
    Step nearHind, farHind, nearFore, farFore;
    float tailSway = 0.f;  // px the tail tip moves down
    float armSwingDeg = 0.f;

    [[nodiscard]] static DinoPose Standing();
    /// frame 0..kWalkFrames-1: contact, passing, other contact, other passing.
    [[nodiscard]] static DinoPose Walk(const DinoRecipe& recipe, int frame);
};

struct LegJoints {
    engine::Vec2 hip, knee, ankle;
    float thighRadius = 0.f;
    float shinRadius = 0.f;
    float footLength = 0.f;
    float footHeight = 0.f;
};

struct ArmJoints {
    engine::Vec2 shoulder, elbow, hand;
    float radius = 0.f;
};

/// The head's local frame: local (x, y) in units of (length, height) around the centre,
/// turned by tilt.
struct HeadFrame {
    engine::Vec2 centre;
    float length = 0.f;
    float height = 0.f;
    float tiltDeg = 0.f;
    [[nodiscard]] engine::Vec2 ToCanvas(engine::Vec2 local) const;
    [[nodiscard]] Points ToCanvas(const Points& local) const;
};

struct DinoRig {
    Curve tail;
    Curve neck;
    HeadFrame head;
    LegJoints nearHind, farHind, nearFore, farFore;
    ArmJoints nearArm, farArm;

    [[nodiscard]] static DinoRig Build(const DinoRecipe& recipe, const DinoPose& pose);
    /// A point on the body outline at angle deg (0 = front, -90 = top), px.
    [[nodiscard]] static engine::Vec2 BodyPoint(const BodySpec& body, float deg, float inset = 0.f);
    /// Tail radius at t (0 root .. 1 tip).
    [[nodiscard]] static float TailRadius(const DinoRecipe& recipe, float t);
};

}  // namespace app::dino
