/*
 * Owns the game objects and drives them through each frame: clocks, starts, fixed steps, updates,
 * tweens, drawing, then removal and scene changes. The component lists hold plain pointers into
 * objects that objects_ owns, so both are swept together. Destroy only marks a tree and queues it;
 * ProcessDestroyed later runs the last callbacks and frees the memory. That delay lets callbacks
 * destroy anything, even their own object, while the lists are being walked.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"

namespace engine {

namespace {
constexpr double kFixedEpsilon = 1e-9;           // absorbs rounding in the step accumulator
constexpr std::size_t kActivationReserve = 256;  // components switched by one SetActive

bool ByCreation(const Component* a, const Component* b) {
    return a->order() < b->order();
}

// The test made before OnEnable, Start and the update callbacks. Destroyed objects fail it from
// the moment they are marked, well before they are freed.
bool Live(const Component& c) {
    const GameObject& o = c.gameObject();
    return c.enabled() && !o.destroyed() && o.activeInHierarchy();
}
}  // namespace

World::World(std::uint64_t seed)
    : scheduler_(clock_),
      resources_(std::make_unique<Resources>()),
      physics_(std::make_unique<Physics>()),
      tweens_(std::make_unique<TweenManager>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      pool_(std::make_unique<ObjectPool>(*this)),
      operations_(std::make_unique<Operations>()),
      random_(std::make_unique<Random>(seed)),
      input_(std::make_unique<Input>()) {
    components_.reserve(1024);
}

World::~World() {
    // Destroying the roots is enough, since Destroy marks everything below them. The teardown
    // callbacks run in this body, while the subsystems held as members still exist.
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->destroyed()) Destroy(*o);
    ProcessDestroyed();
}

GameObject& World::CreateObject(std::string name, GameObject* parent, bool active) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++));
    GameObject& object = *objects_.back();
    // Set directly, without ChangeActive: a new object has no components to notify.
    object.activeSelf_ = active;
    if (parent) {
        object.transform_.parent_ = parent;
        parent->transform_.children_.push_back(&object);
        hierarchyVersion_++;
        // Made under a dying parent (in its OnDestroy, say): it goes with the parent.
        if (parent->destroyed_) Destroy(object);
    }
    return object;
}

GameObject& World::Instantiate(const Prefab& prefab, Vec2 position, float rotation,
                               GameObject* parent) {
    // Made inactive so that OnComponentAdded holds back Awake while build is still adding parts;
    // no component wakes in a half-built object.
    GameObject& object = CreateObject(prefab.name, parent, false);
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    if (prefab.build) prefab.build(object);
    object.SetActive(true);
    return object;
}

void World::OnComponentAdded(Component& c) {
    c.order_ = nextComponentOrder_++;
    components_.push_back(&c);
    unstarted_.push_back(&c);
    GameObject& o = c.gameObject();
    // On an inactive object Awake waits for the first activation, in EnableComponent.
    if (o.destroyed() || !o.activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may have disabled the component, destroyed its object or already led to OnEnable, so
    // all of this is tested afresh.
    if (Live(c) && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void World::CollectActivation(GameObject& object, std::vector<Component*>& out) const {
    for (const auto& c : object.components()) out.push_back(c.get());
    // A child that is switched off itself stays off whatever happens above it, so its whole branch
    // is skipped, including descendants whose own flag is on.
    for (GameObject* child : object.transform().children())
        if (child->activeSelf()) CollectActivation(*child, out);
}

void World::EnableComponent(Component& c) {
    // Awake runs once per component, and on activation even for a disabled one; only OnEnable
    // needs the component to be live.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (Live(c) && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void World::DisableComponent(Component& c) {
    // Keeps the callbacks paired: no OnDisable without an earlier OnEnable. The flag is cleared
    // before the call so that a nested switch cannot run it twice.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void World::StopRoutinesBelow(const GameObject& object) {
    // Only routines stop here; pending invokes survive deactivation and are cancelled by Destroy.
    scheduler_.StopAllOfObject(object.id());
    for (const GameObject* child : object.transform().children())
        if (child->activeSelf()) StopRoutinesBelow(*child);
}

std::vector<Component*>& World::ActivationScratch() {
    // One list per nesting depth. A callback that switches another object works at the next depth,
    // so it cannot clear the list its caller is still walking.
    if (activationDepth_ == activationScratch_.size()) {
        activationScratch_.emplace_back();
        activationScratch_.back().reserve(kActivationReserve);
    }
    std::vector<Component*>& list = activationScratch_[activationDepth_];
    list.clear();
    return list;
}

void World::ChangeActive(GameObject& object, bool active, bool wasActive) {
    object.activeSelf_ = active;
    const bool nowActive = object.activeInHierarchy();
    // Switching on a child under an inactive parent stores its flag but leaves it inactive both
    // before and after, so no callback runs.
    if (wasActive == nowActive) return;
    // Pooled objects come and go every few frames: reuse the lists, allocate nothing.
    std::vector<Component*>& affected = ActivationScratch();
    ++activationDepth_;
    CollectActivation(object, affected);
    // Callbacks follow the order in which components were created, not the shape of the tree.
    std::sort(affected.begin(), affected.end(), ByCreation);
    if (nowActive) {
        for (Component* c : affected) EnableComponent(*c);
    } else {
        StopRoutinesBelow(object);
        // A callback may switch the object back on; those still live keep their OnEnable.
        for (Component* c : affected)
            if (!Live(*c)) DisableComponent(*c);
    }
    --activationDepth_;
}

void World::ChangeEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    const GameObject& o = c.gameObject();
    // With the object inactive only the flag changes; a later activation reads it through Live.
    if (o.destroyed() || !o.activeInHierarchy()) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void World::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Marks the whole subtree at once, which hides it from Live and the name and tag searches.
        o->destroyed_ = true;
        // Nothing of a destroyed object may run again, even before step 11.
        scheduler_.StopAllOfObject(o->id());
        scheduler_.CancelInvokesOfObject(o->id());
        for (GameObject* child : o->transform().children()) stack.push_back(child);
    }
    // Only the top is queued, because DestroyNow walks the tree below it again.
    pendingDestroy_.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent()) root = root->transform().parent();
    // The flag goes on the root because LoadPendingScene looks at roots only; the entire tree is
    // kept with it.
    root->keepOnLoad_ = true;
}

bool World::IsKeptOnLoad(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->transform().parent()) root = root->transform().parent();
    return root->keepOnLoad_;
}

GameObject* World::Find(std::string_view name) const {
    // The list is in creation order, so the oldest match wins.
    for (const auto& o : objects_)
        if (o->name() == name && !o->destroyed() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name && !o->destroyed()) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* World::FindById(std::uint64_t id) const {
    // Unlike the other searches this one does not filter: inactive objects are found, and
    // destroyed ones too until they are swept.
    for (const auto& o : objects_)
        if (o->id() == id) return o.get();
    return nullptr;
}

void World::SetTimeScale(float scale) {
    // A scale of -1, NaN or infinity becomes 0, which stops game time.
    clock_.timeScale = std::isfinite(scale) ? std::max(scale, 0.f) : 0.f;
}

template <class Fn>
void World::ForEachLive(Fn&& fn) {
    // Indexes, not iterators: callbacks may create components (appended, not yet started).
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Tested just before each call, so a component disabled by an earlier one in the same pass
        // is already skipped.
        if (c.started_ && Live(c)) fn(c);
    }
}

void World::RunStarts() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& c = *unstarted_[i];
        // Components that are not live yet stay in the list and are tried again next frame. Those
        // added by a Start are appended and can still start in this same pass.
        if (c.started_ || !c.awoken_ || !Live(c)) continue;
        c.started_ = true;
        c.Start();
    }
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void World::RunFixedSteps() {
    // The remainder carries over between frames. With half a step left and a frame worth 1.7
    // steps, the sum is 2.2: two steps run and 0.2 stays for the next frame.
    clock_.fixedAccumulator += static_cast<double>(clock_.deltaTime);
    const float frameDelta = clock_.deltaTime;
    while (clock_.fixedAccumulator + kFixedEpsilon >= FrameClock::kFixedStep) {
        clock_.inFixedStep = true;
        // FixedUpdate code reads the fixed step from deltaTime; the frame's own value is put back
        // after each step.
        clock_.deltaTime = FrameClock::kFixedStep;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        physics_->Step(FrameClock::kFixedStep);
        clock_.inFixedStep = false;
        clock_.deltaTime = frameDelta;
        clock_.fixedAccumulator -= FrameClock::kFixedStep;
    }
    // The epsilon can let a step run when the sum is a hair short, leaving a tiny negative
    // remainder.
    clock_.fixedAccumulator = std::max(clock_.fixedAccumulator, 0.0);
}

void World::SetAppPaused(bool paused) {
    appPaused_ = paused;
}

void World::SetForeground(GameObject* root) {
    // Holding the id instead of a pointer means nothing dangles once the object is freed; 0 stands
    // for no foreground.
    foregroundId_ = root ? root->id() : 0;
}

bool World::Runs(const GameObject& object) const {
    if (appPaused_) return false;
    if (foregroundId_ == 0) return true;
    // Climbs from the object towards its root, so anything below the foreground object runs too.
    for (const GameObject* o = &object; o; o = o->transform().parent())
        if (o->id() == foregroundId_) return true;
    return false;
}

void World::SuspendedFrame() {
    // The game's clocks stand still; the foreground keeps its own time from the step.
    clock_.deltaTime = 0.f;
    const auto runs = [this](const Component& c) {
        // Components outside the foreground tree may still serve it, but an app pause stops them
        // as well.
        return Runs(c.gameObject()) || (!appPaused_ && c.ServesForeground());
    };
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& c = *unstarted_[i];
        // Entries started here are not erased; the started_ test skips them until the next
        // RunStarts removes them.
        if (c.started_ || !c.awoken_ || !Live(c) || !runs(c)) continue;
        c.started_ = true;
        c.Start();
    }
    ForEachLive([&runs](Component& c) {
        if (runs(c)) c.Update();
    });
    ForEachLive([&runs](Component& c) {
        if (runs(c)) c.LateUpdate();
    });
    // Drawing, removal and scene loading go on, so a foreground menu can still close itself or
    // change the scene. Fixed steps, the scheduler and tweens do not run.
    if (drawThisFrame_ && hooks.draw) hooks.draw();
    ProcessDestroyed();
    LoadPendingScene();
}

void World::Frame(float unscaledStep) {
    clock_.frameCount++;
    if (hooks.events) hooks.events();  // 1

    // NaN and negative steps count as zero. An infinite step leaves wallTime alone, yet still
    // gives the frame the capped step u.
    const float step = std::isnan(unscaledStep) ? 0.f : std::max(unscaledStep, 0.f);  // 2
    if (std::isfinite(step)) clock_.wallTime += static_cast<double>(step);
    const float u = std::min(step, FrameClock::kMaxUnscaledStep);
    if (suspended()) {
        clock_.unscaledDeltaTime = u;
        SuspendedFrame();
        return;
    }
    clock_.unscaledDeltaTime = u;
    // With u = 0.02 and a time scale of 0.5, game time moves by 0.01 and realtime by 0.02.
    clock_.deltaTime = u * clock_.timeScale;
    clock_.time += static_cast<double>(clock_.deltaTime);
    clock_.realtime += static_cast<double>(u);

    // Comes before the updates so that Start precedes a component's first Update; one created
    // during step 5 waits for the next frame.
    RunStarts();                                        // 3
    RunFixedSteps();                                    // 4
    ForEachLive([](Component& c) { c.Update(); });      // 5
    scheduler_.ResumeTimed();                           // 6
    ForEachLive([](Component& c) { c.LateUpdate(); });  // 7
    tweens_->Advance(clock_.deltaTime, u);              // 8
    if (drawThisFrame_ && hooks.draw) hooks.draw();     // 9
    scheduler_.ResumeEndOfFrame();                      // 10
    // Removal and scene loading wait until no update pass is running, because they erase from the
    // lists those passes index.
    ProcessDestroyed();                                 // 11
    LoadPendingScene();
    scheduler_.Compact();
}

void World::DestroyNow(GameObject& object) {
    std::vector<Component*> comps;
    // Read before any callback can switch the object or move it.
    const bool wasActive = object.activeInHierarchy();
    std::vector<GameObject*> stack{&object};
    std::vector<GameObject*> subtree;
    // The tree is walked afresh, since it may have changed after Destroy marked it.
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (const auto& c : o->components()) comps.push_back(c.get());
        for (GameObject* child : o->transform().children()) stack.push_back(child);
    }
    std::sort(comps.begin(), comps.end(), ByCreation);
    for (GameObject* o : subtree) {
        scheduler_.StopAllOfObject(o->id());
        scheduler_.CancelInvokesOfObject(o->id());
    }
    // Every OnDisable in the tree runs before the first OnDestroy, so no component is torn down
    // while another is still enabled.
    if (wasActive)
        for (Component* c : comps) DisableComponent(*c);
    for (Component* c : comps) {
        // A component that never woke gets no OnDestroy, but its operations are still
        // unregistered.
        if (c->awoken_) c->OnDestroy();
        operations_->UnregisterOwner(c);
    }
    for (GameObject* o : subtree) {
        pool_->Forget(*o);
        // Stops tweens aimed at the object without completing them, so their OnComplete does not
        // run.
        tweens_->KillTarget(o);
    }
    // Callbacks may have moved part of the tree under a living object: unlink every
    // member so that no living object keeps a pointer to a gone one.
    for (GameObject* o : subtree) {
        if (GameObject* parent = o->transform_.parent_) std::erase(parent->transform_.children_, o);
        o->transform_.parent_ = nullptr;
        o->life_.reset();  // weak handles to its components read as null from here on
        o->gone_ = true;   // swept in ProcessDestroyed
    }
}

void World::ProcessDestroyed() {
    if (pendingDestroy_.empty()) return;
    while (!pendingDestroy_.empty()) {
        // OnDestroy may destroy more objects; they join the list being walked.
        for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
            GameObject* o = pendingDestroy_[i];
            // An object may already have gone as part of an earlier entry's tree. The pointers
            // stay valid because objects_ is erased only at the end.
            if (!o->gone_) DestroyNow(*o);
        }
        pendingDestroy_.clear();
        // A child taken out of a dying parent before step 11 is still destroyed.
        for (const auto& o : objects_)
            if (o->destroyed_ && !o->gone_) pendingDestroy_.push_back(o.get());
    }
    auto gone = [](const Component* c) { return c->gameObject().gone_; };
    // Both component lists must be swept before objects_: the test reads each component's object,
    // which the last erase frees.
    std::erase_if(components_, gone);
    std::erase_if(unstarted_, gone);
    std::erase_if(objects_, [](const auto& o) { return o->gone_; });
    hierarchyVersion_++;
}

void World::LoadPendingScene() {
    const int index = scenes_->TakePending();
    if (index < 0) return;
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->keepOnLoad_) Destroy(*o);
    // The old scene is fully gone, OnDestroy included, before Build creates the new one.
    ProcessDestroyed();
    scenes_->Build(index);
}

}  // namespace engine
