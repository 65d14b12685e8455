// Trigger contacts and physics queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/CallLog.h"
#include "engine/CaseName.h"
#include "engine/FrameRunner.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Recorder.h"

namespace engine::test {
namespace {

using test::PrintTo;  // cases print as their names

using Lines = std::vector<std::string>;
// Declared here because tests above its definition use it too.
[[nodiscard]] Lines Names(const std::vector<Collider2D*>& found);
constexpr int kFramesPerStep = 2;  // two 1/60 s frames always hold a 0.02 s step

class Contacts : public ::testing::Test {
  protected:
    /// An object with a 1 x 1 box at a position, recording its contacts only.
    GameObject& Box(const std::string& name, Vec2 at, bool body) {
        GameObject& o = world.CreateObject(name);
        // Placed before the collider is added, so that the box is never at the origin on its way
        // to its position.
        o.transform().SetPosition(at);
        if (body) o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>();
        // Mutes everything but Trigger, so the lines from Step are contacts alone.
        o.AddComponent<Recorder>(log, name).Mute(
            {Callback::Awake, Callback::OnEnable, Callback::Start, Callback::FixedUpdate,
             Callback::Update, Callback::LateUpdate, Callback::OnDisable, Callback::OnDestroy});
        // Awake and OnEnable ran inside AddComponent, before Mute could stop them, and their lines
        // are dropped here.
        log.Clear();
        return o;
    }
    // Two frames hold one or two fixed steps: the first two end at 0.033 s and contain one, the
    // next two end at 0.067 s and contain two. Expected lines must not depend on which it is.
    [[nodiscard]] Lines Step() {
        RunFrames(world, kFramesPerStep);
        Lines lines = log.Take();
        std::sort(lines.begin(), lines.end());  // the order of pairs is Box2D's
        return lines;
    }
    CallLog log;
    World world;
};

struct BodyCase {
    const char* name;
    bool aBody;
    bool bBody;
    bool reported;
};

class ContactBodies : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ContactBodies, ReportedOnBothSidesOnlyWhenOneSideHasABody) {
    const BodyCase& tc = GetParam();
    CallLog log;
    World world;
    for (const auto& [name, body] : {std::pair{"a", tc.aBody}, std::pair{"b", tc.bBody}}) {
        GameObject& o = world.CreateObject(name);
        // The body comes after the collider here: the order must not matter.
        o.AddComponent<BoxCollider2D>();
        if (body) o.AddComponent<Rigidbody2D>();
        o.AddComponent<Recorder>(log, name).Mute(kRunCallbacks);
    }
    log.Clear();
    // Ten frames last 0.167 s and hold eight fixed steps, so a contact reported at every step
    // would show as extra lines.
    RunFrames(world, 10);
    Lines lines = log.Take();
    std::sort(lines.begin(), lines.end());
    const Lines both{"a.Trigger(b)", "b.Trigger(a)"};
    EXPECT_EQ(lines, tc.reported ? both : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactBodies,
                         ::testing::Values(BodyCase{"FirstHasABody", true, false, true},
                                           BodyCase{"SecondHasABody", false, true, true},
                                           BodyCase{"BothHaveBodies", true, true, true},
                                           BodyCase{"TwoStaticCollidersNeverTouch", false, false,
                                                    false}),
                         CaseName{});

TEST_F(Contacts, EnterIsReportedOncePerBeginOfOverlap) {
    GameObject& mover = Box("mover", {0.f, 0.f}, true);
    // The boxes are 1 wide, so centres 0.5 apart overlap by half.
    Box("wall", {0.5f, 0.f}, false);
    EXPECT_EQ(Step(), (Lines{"mover.Trigger(wall)", "wall.Trigger(mover)"}));
    EXPECT_EQ(Step(), Lines{}) << "a lasting overlap is not reported again";
    mover.transform().SetPosition({5.f, 0.f});
    // Going apart writes no line. It only ends the overlap, so that the next one counts as new.
    EXPECT_EQ(Step(), Lines{});
    mover.transform().SetPosition({0.2f, 0.f});
    EXPECT_EQ(Step(), (Lines{"mover.Trigger(wall)", "wall.Trigger(mover)"}));
}

TEST_F(Contacts, LayersThatDoNotCollideMakeNoContactsButQueriesStillSeeThem) {
    constexpr int kMovers = 9, kWalls = 10, kOthers = 11;
    world.physics().SetLayerCollision(kMovers, kWalls, false);
    GameObject& mover = Box("mover", {0.f, 0.f}, true);
    // The layer is changed after the collider exists, and the next step must already go by the new
    // one.
    mover.layer = kMovers;
    GameObject& wall = Box("wall", {0.5f, 0.f}, false);
    wall.layer = kWalls;
    Box("plain", {-0.5f, 0.f}, false);
    EXPECT_EQ(Step(), (Lines{"mover.Trigger(plain)", "plain.Trigger(mover)"}));
    // x = 0.6 lies inside the wall, which spans 0 to 1, and outside the mover, which ends at 0.5.
    // The layer matrix governs contacts only, not queries.
    EXPECT_EQ(Names(world.physics().OverlapPoint({0.6f, 0.f}, layers::kAll)), (Lines{"wall"}));

    // The layers are given in the other order than before: a pair is the same both ways round.
    // Allowing it again starts a contact for boxes that already overlap.
    world.physics().SetLayerCollision(kWalls, kMovers, true);  // while they overlap
    EXPECT_EQ(Step(), (Lines{"mover.Trigger(wall)", "wall.Trigger(mover)"}));

    // An object moved to a layer that does not collide leaves and re-enters unseen.
    world.physics().SetLayerCollision(kMovers, kOthers, false);
    EXPECT_FALSE(world.physics().LayersCollide(kOthers, kMovers));
    wall.layer = kOthers;
    mover.transform().SetPosition({5.f, 0.f});
    EXPECT_EQ(Step(), Lines{});
    // At 0.7 the mover spans 0.2 to 1.2, which reaches the wall but stays clear of "plain", which
    // ends at 0. A return to the origin would bring a new contact with "plain".
    mover.transform().SetPosition({0.7f, 0.f});
    EXPECT_EQ(Step(), Lines{});
}

enum class Toggle { Collider, Object, Parent };
struct ToggleCase {
    const char* name;
    Toggle what;
};

class ContactToggles : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ContactToggles, SwitchingOffAndOnWhileOverlappingReportsANewEnter) {
    CallLog log;
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& mover = world.CreateObject("mover", &parent);
    mover.AddComponent<Rigidbody2D>();
    auto& collider = mover.AddComponent<BoxCollider2D>();
    // Only the mover records, so one enter gives one line here and not one for each side.
    mover.AddComponent<Recorder>(log, "mover").Mute(kRunCallbacks);
    world.CreateObject("wall").AddComponent<BoxCollider2D>();
    RunFrames(world, kFramesPerStep);
    log.Clear();

    auto set = [&](bool on) {
        switch (GetParam().what) {
            case Toggle::Collider:
                collider.SetEnabled(on);
                break;
            case Toggle::Object:
                mover.SetActive(on);
                break;
            case Toggle::Parent:
                parent.SetActive(on);
                break;
        }
    };
    set(false);
    // The collider leaves the physics world inside the call, without waiting for a step.
    EXPECT_FALSE(collider.inWorld());
    // Lets steps pass while the collider is off, so the overlap has ended before it is switched on
    // again.
    RunFrames(world, kFramesPerStep);
    set(true);
    EXPECT_TRUE(collider.inWorld());
    RunFrames(world, kFramesPerStep);
    Lines lines = log.Take();
    // Switching the object or its parent also logs OnDisable and OnEnable. Filtering them out lets
    // the three cases share one expected list.
    std::erase_if(lines,
                  [](const std::string& l) { return l.find("Trigger") == std::string::npos; });
    EXPECT_EQ(lines, (Lines{"mover.Trigger(wall)"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactToggles,
                         ::testing::Values(ToggleCase{"Collider", Toggle::Collider},
                                           ToggleCase{"Object", Toggle::Object},
                                           ToggleCase{"Parent", Toggle::Parent}),
                         CaseName{});

TEST_F(Contacts, InactiveObjectsHaveNoColliders) {
    GameObject& o = Box("o", {0.f, 0.f}, false);
    GameObject& asleep = world.CreateObject("asleep", nullptr, false);
    asleep.AddComponent<BoxCollider2D>();
    // Only "o" counts: a collider added to an inactive object does not enter the physics world
    // until the object is activated.
    EXPECT_EQ(world.physics().colliderCount(), 1u);
    o.SetActive(false);
    EXPECT_EQ(world.physics().colliderCount(), 0u);
    EXPECT_TRUE(world.physics().OverlapPoint({0.f, 0.f}, layers::kAll).empty());
    // No step runs before the query, so the collider must be in place as soon as the object is
    // active.
    asleep.SetActive(true);
    EXPECT_EQ(world.physics().OverlapPoint({0.f, 0.f}, layers::kAll).size(), 1u);
}

TEST_F(Contacts, ScalingResizesTheColliderWithoutANewEnter) {
    GameObject& grower = Box("grower", {0.f, 0.f}, true);
    Box("near", {0.9f, 0.f}, false);
    Box("far", {2.f, 0.f}, false);
    EXPECT_EQ(Step(), (Lines{"grower.Trigger(near)", "near.Trigger(grower)"}));
    EXPECT_TRUE(world.physics().OverlapPoint({1.4f, 0.f}, LayerMask("Water")).empty());

    // The box now spans -1.5 to 1.5 and reaches the left edge of "far" at 1.5. "near" overlapped
    // before and still does, so resizing must keep that contact and not begin it anew.
    grower.transform().localScale = {3.f, 1.f};
    EXPECT_EQ(Step(), (Lines{"far.Trigger(grower)", "grower.Trigger(far)"}))
        << "only the newly reached collider reports";
    GameObject* hit = nullptr;
    // At x = -1.4 there is only the grower: "near" begins at 0.4 and "far" at 1.5.
    for (Collider2D* c : world.physics().OverlapPoint({-1.4f, 0.f}, layers::kAll))
        hit = &c->gameObject();
    EXPECT_EQ(hit, &grower) << "the box is three units wide now";
}

TEST_F(Contacts, MovingUnderAParentWithABodyMakesTheColliderTouch) {
    GameObject& holder = Box("holder", {50.f, 0.f}, true);
    GameObject& loose = Box("loose", {0.f, 0.f}, false);
    Box("wall", {0.f, 0.f}, false);
    EXPECT_EQ(Step(), Lines{}) << "two static colliders";
    // The object stays where it is in the world, on the wall at the origin, although its new
    // parent is at 50. It now belongs to the holder's body and is no longer static, which is why
    // the old overlap becomes a contact.
    loose.transform().SetParent(&holder, true);
    EXPECT_EQ(Step(), (Lines{"loose.Trigger(wall)", "wall.Trigger(loose)"}));
    loose.transform().SetParent(nullptr, true);
    // Moves away and back again, so that a contact would have to begin anew if the collider still
    // belonged to a body.
    loose.transform().SetPosition({5.f, 0.f});
    EXPECT_EQ(Step(), Lines{});
    loose.transform().SetPosition({0.f, 0.f});
    EXPECT_EQ(Step(), Lines{}) << "static again";
}

TEST_F(Contacts, PartsOfOneBodyNeverTouchEachOther) {
    GameObject& player = Box("player", {0.f, 0.f}, true);
    GameObject& mouth = world.CreateObject("mouth", &player);
    // With no body of its own, this collider becomes part of the player's body, so the two overlap
    // without a contact.
    mouth.AddComponent<BoxCollider2D>();
    mouth.AddComponent<Recorder>(log, "mouth").Mute(kRunCallbacks);
    GameObject& rider = world.CreateObject("rider", &player);
    rider.AddComponent<Rigidbody2D>();  // a body of its own is a thing of its own
    rider.AddComponent<BoxCollider2D>();
    log.Clear();
    // Both colliders of the player's body touch the rider, each with its own line. The rider has
    // no recorder, so its side is not in the list.
    EXPECT_EQ(Step(), (Lines{"mouth.Trigger(rider)", "player.Trigger(rider)"}));
}

TEST_F(Contacts, ReceiverDeactivatingTheOtherSideStopsTheSecondDelivery) {
    GameObject& eater = Box("eater", {0.f, 0.f}, true);
    GameObject& food = Box("food", {0.f, 0.f}, false);
    eater.GetComponent<Recorder>()->On(Callback::Trigger, [&] { food.SetActive(false); });
    food.GetComponent<Recorder>()->On(Callback::Trigger, [&] { eater.SetActive(false); });
    const Lines lines = Step();
    // Which side is told first is up to Box2D, so only the number of lines is fixed: one delivery,
    // and none to the side it switched off.
    ASSERT_EQ(lines.size(), 1u) << "whichever side is told first deactivates the other";
}

TEST_F(Contacts, ASideSwitchingItselfOffStillLetsTheOtherSideKnow) {
    // The eaten side goes back to the pool in its own handler; the eater must still see
    // the meal, whichever of the two is told first (Box2D reports the older one first).
    for (const bool foodFirst : {true, false}) {
        // The order of creation decides which side is told first, so the loop covers both orders.
        GameObject* food = foodFirst ? &Box("food", {0.f, 0.f}, false) : nullptr;
        GameObject& eater = Box("eater", {0.f, 0.f}, true);
        if (!foodFirst) food = &Box("food", {0.f, 0.f}, false);
        food->GetComponent<Recorder>()->On(Callback::Trigger, [food] { food->SetActive(false); });
        EXPECT_EQ(Step(), (Lines{"eater.Trigger(food)", "food.Trigger(eater)"})) << foodFirst;
        // Both rounds use the same names and the same place. The frame below completes the
        // removal, so nothing is left to touch the next pair.
        world.Destroy(eater);
        world.Destroy(*food);
        RunFrames(world, 1);
    }
}

TEST_F(Contacts, ThirtyMealsInARowAllReachTheEater) {
    GameObject& food = Box("food", {5.f, 0.f}, false);
    GameObject& eater = Box("eater", {0.f, 0.f}, true);
    int meals = 0;
    eater.GetComponent<Recorder>()->On(Callback::Trigger, [&] { ++meals; });
    food.GetComponent<Recorder>()->On(Callback::Trigger, [&] { food.SetActive(false); });
    // In each round the food is put on the eater while still inactive, switched on, eaten in the
    // step and switched off by its own handler. Every activation has to count as a new enter, and
    // the eater has to hear of it even when the food is told first.
    for (int i = 0; i < 30; ++i) {
        food.transform().SetPosition({0.f, 0.f});
        food.SetActive(true);
        (void)Step();
        food.transform().SetPosition({5.f, 0.f});
    }
    EXPECT_EQ(meals, 30);
}

TEST_F(Contacts, ADestroyedObjectGetsNoMoreContactsInThatStep) {
    // Two eaters reach one crumb in the same step; only the first may eat it.
    int eaten = 0;
    GameObject& crumb = Box("crumb", {0.f, 0.f}, false);
    // The eaters span -1.3 to -0.3 and 0.3 to 1.3. Each overlaps the crumb, which spans -0.5 to
    // 0.5, by 0.2, and a gap of 0.6 lies between them.
    for (const auto& [name, x] : {std::pair{"e1", -0.8f}, std::pair{"e2", 0.8f}}) {
        GameObject& eater = Box(name, {x, 0.f}, true);  // the eaters do not touch each other
        eater.GetComponent<Recorder>()->On(Callback::Trigger, [&] {
            ++eaten;
            // Marks the crumb while contacts are still being delivered. The other eater's contact
            // with it is already due in the same step and must be dropped.
            world.Destroy(crumb);
        });
    }
    crumb.GetComponent<Recorder>()->On(Callback::Trigger, [] {});
    (void)Step();
    EXPECT_EQ(eaten, 1);
    // The frames inside Step have also carried out the destruction, so the name is no longer
    // found.
    EXPECT_EQ(world.Find("crumb"), nullptr);
}

TEST_F(Contacts, AComponentAddedDuringAContactIsSafe) {
    GameObject& a = Box("a", {0.f, 0.f}, true);
    Box("b", {0.f, 0.f}, false);
    a.GetComponent<Recorder>()->On(Callback::Trigger, [&] {
        // Adding this many components can make the object's list of components move in memory
        // while the contact is being delivered, so the delivery must not hold on to places in it.
        for (int i = 0; i < 16; ++i) a.AddComponent<Recorder>(log, "late").Mute(kRunCallbacks);
    });
    const Lines lines = Step();
    // Counts only the line of "a", leaving open whether the recorders added meanwhile hear of the
    // contact too.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.Trigger(b)"), 1);
}

// --- queries ---

class Queries : public ::testing::Test {
  protected:
    // Three 1 x 1 boxes in a row, each on its own layer: they span -0.5 to 0.5, 2.5 to 3.5 and 5.5
    // to 6.5 along x. The distances in the queries below follow from these edges.
    Queries() {
        Place("low", {0.f, 0.f}, layers::kDefault);
        Place("wall", {3.f, 0.f}, layers::kFlipWall);
        Place("ignored", {6.f, 0.f}, layers::kIgnoreRaycast);
    }
    void Place(const std::string& name, Vec2 at, int layer) {
        GameObject& o = world.CreateObject(name);
        o.layer = layer;
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider2D>();
    }
    World world;
};

constexpr std::uint32_t kDefaultMask = 1u << layers::kDefault;
constexpr std::uint32_t kWallMask = 1u << layers::kFlipWall;
constexpr std::uint32_t kIgnoredMask = 1u << layers::kIgnoreRaycast;

struct RayCase {
    const char* name;
    Vec2 origin;
    Vec2 direction;
    float distance;
    std::uint32_t mask;
    const char* hit;  // nullptr: nothing
    float hitDistance;
};

// Takes the parameter through the interface class because Queries is already a test fixture, and a
// second one would bring in a second Test base.
class RayQueries : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayQueries, HitTheNearestColliderInTheMask) {
    const RayCase& tc = GetParam();
    const auto hit = world.physics().Raycast(tc.origin, tc.direction, tc.distance, tc.mask);
    if (!tc.hit) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), tc.hit);
    // Allows a small error, as the distance is computed in floats.
    EXPECT_NEAR(hit->distance, tc.hitDistance, 1e-3f);
}

// From x = -2 the left edges are at distances 1.5, 4.5 and 7.5, so a length of 1 is too short. A
// start inside a collider of the mask counts as a hit at distance 0, even with no length or
// direction. If the mask leaves that collider out, the ray goes on: from 0 to the wall is 2.5. An
// infinite length works as a long ray, while a length that is not a number, or no direction
// outside a collider, hits nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayQueries,
    ::testing::Values(
        RayCase{"FromOutside", {-2.f, 0.f}, {1.f, 0.f}, 10.f, layers::kAll, "low", 1.5f},
        RayCase{"TooShort", {-2.f, 0.f}, {1.f, 0.f}, 1.f, layers::kAll, nullptr, 0.f},
        RayCase{"MaskSkipsTheFirst", {-2.f, 0.f}, {1.f, 0.f}, 10.f, kWallMask, "wall", 4.5f},
        RayCase{"MaskOfIgnored", {-2.f, 0.f}, {1.f, 0.f}, 10.f, kIgnoredMask, "ignored", 7.5f},
        RayCase{"ZeroLengthInside", {0.1f, 0.1f}, {0.f, 0.f}, 0.f, layers::kAll, "low", 0.f},
        RayCase{"EpsilonProbeInside", {3.2f, -0.3f}, {0.f, 1.f}, 1e-4f, layers::kAll, "wall", 0.f},
        RayCase{
            "ZeroLengthInsideMaskedOut", {0.1f, 0.1f}, {0.f, 0.f}, 0.f, kWallMask, nullptr, 0.f},
        RayCase{"FromInsideMaskedOutHitsTheNext",
                {0.f, 0.f},
                {1.f, 0.f},
                10.f,
                kWallMask,
                "wall",
                2.5f},
        RayCase{"ZeroLengthOutside", {1.5f, 0.f}, {1.f, 0.f}, 0.f, layers::kAll, nullptr, 0.f},
        RayCase{"NoDirection", {-2.f, 0.f}, {0.f, 0.f}, 10.f, layers::kAll, nullptr, 0.f},
        RayCase{"Away", {-2.f, 0.f}, {-1.f, 0.f}, 10.f, layers::kAll, nullptr, 0.f},
        RayCase{"Endless",
                {-2.f, 0.f},
                {1.f, 0.f},
                std::numeric_limits<float>::infinity(),
                layers::kAll,
                "low",
                1.5f},
        RayCase{"NotANumberLong",
                {-2.f, 0.f},
                {1.f, 0.f},
                std::numeric_limits<float>::quiet_NaN(),
                layers::kAll,
                nullptr,
                0.f}),
    CaseName{});

Lines Names(const std::vector<Collider2D*>& found) {
    Lines names;
    for (const Collider2D* c : found) names.push_back(c->gameObject().name());
    // Sorted so that the tests do not depend on the order in which a query finds colliders.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Queries, OverlapsRespectTheLayerMask) {
    Physics& p = world.physics();
    EXPECT_EQ(Names(p.OverlapPoint({0.4f, 0.4f}, layers::kAll)), (Lines{"low"}));
    EXPECT_EQ(Names(p.OverlapPoint({0.4f, 0.4f}, kWallMask)), Lines{});
    // Only 0.005 beyond the edge at 0.5, so a point query must not pad the box.
    EXPECT_EQ(Names(p.OverlapPoint({0.505f, 0.f}, layers::kAll)), Lines{}) << "just outside";
    // The circle covers x from 0.3 to 2.7. It reaches the first two boxes, which end at 0.5 and
    // begin at 2.5, but not the third.
    EXPECT_EQ(Names(p.OverlapCircle({1.5f, 0.f}, 1.2f, layers::kAll)), (Lines{"low", "wall"}));
    EXPECT_EQ(Names(p.OverlapCircle({1.5f, 0.f}, 1.2f, kDefaultMask)), (Lines{"low"}));
    EXPECT_EQ(Names(p.OverlapBox({3.f, 0.f}, {7.f, 1.f}, layers::kAll)),
              (Lines{"ignored", "low", "wall"}));
    EXPECT_EQ(Names(p.OverlapBox({3.f, 0.f}, {7.f, 1.f}, kWallMask | kIgnoredMask)),
              (Lines{"ignored", "wall"}));
    EXPECT_EQ(Names(p.OverlapBox({3.f, 5.f}, {7.f, 1.f}, layers::kAll)), Lines{});
}

TEST_F(Queries, SeeObjectsWhereTheyAreNowNotAtTheLastStep) {
    GameObject& low = *world.Find("low");
    // No step runs between this move and the query, so the query itself must bring the collider up
    // to date. The same holds for the change of layer below.
    low.transform().SetPosition({0.f, 10.f});
    EXPECT_EQ(Names(world.physics().OverlapPoint({0.f, 10.f}, layers::kAll)), (Lines{"low"}));
    low.layer = layers::kUI;
    EXPECT_EQ(Names(world.physics().OverlapPoint({0.f, 10.f}, kDefaultMask)), Lines{});
}

TEST_F(Queries, CircleAndChildCollidersFollowScaleAndOffset) {
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({0.f, 20.f});
    parent.transform().localScale = {2.f, 2.f};
    GameObject& child = world.CreateObject("child", &parent);
    auto& circle = child.AddComponent<CircleCollider2D>();
    // Radius and offset are set after the collider was added, and the queries must use the new
    // values.
    circle.radius = 0.5f;
    circle.offset = {1.f, 0.f};
    Physics& p = world.physics();
    // The parent's scale of 2 turns the offset of 1 into 2 and the radius of 0.5 into 1. The
    // circle is centred at x = 2 and spans 1 to 3, so 2.9 is inside, while 3.1 and the parent's
    // own position are outside.
    EXPECT_EQ(Names(p.OverlapPoint({2.9f, 20.f}, layers::kAll)), (Lines{"child"}));
    EXPECT_EQ(Names(p.OverlapPoint({3.1f, 20.f}, layers::kAll)), Lines{});
    EXPECT_EQ(Names(p.OverlapPoint({0.f, 20.f}, layers::kAll)), Lines{});
}

}  // namespace
}  // namespace engine::test
