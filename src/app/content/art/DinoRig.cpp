/*
 * Works out where every joint and centre line lies for one recipe in one pose. A DinoPose gives
 * each foot a stride and a lift plus tail and arm swing; Build adds these to the recipe's
 * positions and solves the knees. The results are canvas coordinates that the painters only read.
 * Foot height links the two sides: ankles are set that far above the ground so that the drawn
 * soles meet it.
 */
#include "app/content/art/DinoRig.h"

#include <algorithm>
#include <cmath>

namespace app::dino {

using engine::Lerp;
using engine::Vec2;

namespace {
constexpr float kRadPerDeg = engine::kPi / 180.f;
// Far legs and arms sit a little behind and above the near ones so both read.
constexpr Vec2 kFarOffset{-14.f, -5.f};
constexpr float kStandStride = 9.f;
constexpr float kStrideShare = 0.3f;  // walk stride as a share of hip height
constexpr float kMinStride = 14.f, kMaxStride = 40.f;
constexpr float kLiftShare = 0.14f;
constexpr float kMinLift = 8.f, kMaxLift = 20.f;
constexpr float kTailSwayPx = 7.f;
constexpr float kArmSwingDeg = 14.f;
constexpr float kBipedReach = 1.14f;  // leg length over hip height: a visible knee bend
constexpr float kQuadReach = 1.05f;   // pillar legs, nearly straight
constexpr float kBipedFootHeight = 0.36f;
constexpr float kQuadFootHeight = 0.9f;
constexpr float kHeelShare = 0.2f;

float HipHeight(const LegSpec& leg) {
    return kGroundY - leg.hip.y;
}

Step Cycle(float phase, float stride, float lift) {
    // From phase 0 to pi the foot is on the ground, sliding from full forward to full back. From
    // pi to 2 pi it swings forward again, highest at 1.5 pi.
    return {stride * std::cos(phase), lift * std::max(0.f, -std::sin(phase))};
}

float FootHeight(const DinoRecipe& r, const LegSpec& leg) {
    return r.stance == Stance::Biped ? leg.footLength * kBipedFootHeight
                                     : leg.shinRadius * kQuadFootHeight;
}

// Two-bone reach from hip to ankle; the knee bends forward (+1) or back (-1).
Vec2 Knee(Vec2 hip, Vec2 ankle, float thigh, float shin, float bendSign) {
    const Vec2 toAnkle = ankle - hip;
    // Keeps the distance within what the two bones can span, and at least 1 px, so the division
    // below cannot hit zero and the knee keeps a slight bend.
    const float d = std::clamp(toAnkle.Length(), std::abs(thigh - shin) + 1.f, thigh + shin - 0.5f);
    // Law of cosines for the angle at the hip. Two 50 px bones spanning 80 px give 6400 / 8000 =
    // 0.8, about 37 degrees.
    const float cosA =
        std::clamp((thigh * thigh + d * d - shin * shin) / (2.f * thigh * d), -1.f, 1.f);
    const float angleDeg = std::acos(cosA) / kRadPerDeg;
    return hip + toAnkle.Normalized().Rotated(-bendSign * angleDeg) * thigh;
}

LegJoints Leg(const DinoRecipe& r, const LegSpec& spec, Vec2 hip, Step step, float bendSign) {
    const bool biped = r.stance == Stance::Biped;
    const float footH = FootHeight(r, spec);
    // Bone length comes from the recipe's hip, not the offset far one, so both legs of a pair have
    // equal bones. The hip must be higher than the foot for this to be positive.
    const float reach = (HipHeight(spec) - footH) * (biped ? kBipedReach : kQuadReach);
    // Moving the ankle back a fifth of the foot length roughly centres the foot under the hip.
    const float heel = biped ? spec.footLength * kHeelShare : 0.f;
    const Vec2 ankle{hip.x + step.stride - heel, kGroundY - step.lift - footH};
    const Vec2 knee = Knee(hip, ankle, reach * 0.5f, reach * 0.5f, bendSign);
    return {hip, knee, ankle, spec.thighRadius, spec.shinRadius, spec.footLength, footH};
}

ArmJoints Arm(const ArmSpec& spec, Vec2 shoulder, float swingDeg) {
    const Vec2 upper = Vec2{0.35f, 0.94f}.Rotated(swingDeg);
    // The forearm turns half as far as the upper arm.
    const Vec2 fore = Vec2{0.94f, -0.1f}.Rotated(swingDeg * 0.5f);
    const Vec2 elbow = shoulder + upper * (spec.length * 0.5f);
    return {shoulder, elbow, elbow + fore * (spec.length * 0.5f), spec.radius};
}
}  // namespace

DinoPose DinoPose::Standing() {
    DinoPose p;
    p.nearHind = p.nearFore = {kStandStride, 0.f};
    p.farHind = p.farFore = {-kStandStride, 0.f};
    return p;
}

DinoPose DinoPose::Walk(const DinoRecipe& recipe, int frame) {
    const float h = HipHeight(recipe.hind);
    // A hip 100 px up gives a stride of 30; at 40 px the raw 12 is raised to 14, and at 150 px the
    // raw 45 is cut to 40.
    const float stride = std::clamp(h * kStrideShare, kMinStride, kMaxStride);
    const float lift = std::clamp(h * kLiftShare, kMinLift, kMaxLift);
    const float phase = 2.f * engine::kPi * static_cast<float>(frame % kWalkFrames) / kWalkFrames;
    DinoPose p;
    // Diagonal pairs move together, as four-legged animals walk.
    p.nearHind = Cycle(phase, stride, lift);
    p.farHind = Cycle(phase + engine::kPi, stride, lift);
    p.nearFore = p.farHind;
    p.farFore = p.nearHind;
    p.tailSway = kTailSwayPx * std::sin(phase);
    p.armSwingDeg = -kArmSwingDeg * std::cos(phase);
    return p;
}

Vec2 HeadFrame::ToCanvas(Vec2 local) const {
    // Scaling must come before the turn, or a tilted head would be skewed.
    return centre + local.Scaled({length, height}).Rotated(tiltDeg);
}

Points HeadFrame::ToCanvas(const Points& local) const {
    return Place(local, centre, {length, height}, tiltDeg);
}

Vec2 DinoRig::BodyPoint(const BodySpec& b, float deg, float inset) {
    const float a = deg * kRadPerDeg;
    const float s = std::sin(a);
    // With y down, a negative sine means the back. Squaring fades the hump to nothing at front and
    // rear: a 12 px hump adds 12 at 270 degrees but 3 at 210.
    const float up = s < 0.f ? b.hump * s * s : 0.f;
    const Vec2 local{(b.rx - inset) * std::cos(a), (b.ry - inset) * s - up};
    return b.centre + local.Rotated(b.tiltDeg);
}

float DinoRig::TailRadius(const DinoRecipe& recipe, float t) {
    return Lerp(recipe.tail.rootRadius, kTailTipRadius, t);
}

DinoRig DinoRig::Build(const DinoRecipe& r, const DinoPose& pose) {
    DinoRig rig;
    const BodySpec& b = r.body;
    const Vec2 tailRoot = b.centre + Vec2{-0.55f * b.rx, -0.1f * b.ry}.Rotated(b.tiltDeg);
    rig.tail = Curve::Sagging(tailRoot, r.tail.tip + Vec2{0.f, pose.tailSway}, r.tail.bend);
    // The head frame is set before the neck, whose end is a point inside the head.
    rig.head = {r.head.centre, r.head.length, r.head.height, r.head.tiltDeg};
    const Vec2 neckRoot = b.centre + Vec2{0.55f * b.rx, -0.35f * b.ry}.Rotated(b.tiltDeg);
    rig.neck = Curve::Sagging(neckRoot, rig.head.ToCanvas({-0.2f, 0.15f}), r.neck.bend);

    const bool biped = r.stance == Stance::Biped;
    rig.nearHind = Leg(r, r.hind, r.hind.hip, pose.nearHind, 1.f);
    rig.farHind = Leg(r, r.hind, r.hind.hip + kFarOffset, pose.farHind, 1.f);
    // A biped's fore legs keep their default values, so callers check the stance before using
    // them.
    if (!biped) {
        rig.nearFore = Leg(r, r.fore, r.fore.hip, pose.nearFore, -1.f);
        rig.farFore = Leg(r, r.fore, r.fore.hip + kFarOffset, pose.farFore, -1.f);
    }
    rig.nearArm = Arm(r.arm, r.arm.shoulder, pose.armSwingDeg);
    // The negated swing makes the two arms move in opposite directions.
    rig.farArm = Arm(r.arm, r.arm.shoulder + kFarOffset, -pose.armSwingDeg);
    return rig;
}

}  // namespace app::dino
