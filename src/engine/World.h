#pragma once
// The World owns every game object and runs the frame:
//  1 events (hook)  2 clocks  3 Start  4 physics steps with FixedUpdate and contacts
//  5 Update  6 timed routines, delayed calls  7 LateUpdate  8 tweens  9 draw (hook)
//  10 end-of-frame routines  11 destroyed objects go, a requested scene loads.
// Callbacks of different components run in their creation order.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scheduler.h"

namespace engine {

class Physics;
class TweenManager;
class SceneManager;
class ObjectPool;
class Operations;
class Random;
class Input;
class Resources;
struct Prefab;

struct WorldHooks {
    std::function<void()> events;  // step 1: platform events and pointer dispatch
    std::function<void()> draw;    // step 9: only called when drawing is wanted
};

class World {
  public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Creates an object (under parent when given). An active object's components run
    /// Awake and OnEnable as they are added.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
    /// Builds a template as a new active object at a position and rotation.
    GameObject& Instantiate(const Prefab& prefab, Vec2 position, float rotation = 0.f,
                            GameObject* parent = nullptr);
    /// Deferred to step 11 (children go too); from this call on the object gets no
    /// frame callbacks, its routines are stopped and its delayed calls cancelled.
    void Destroy(GameObject& object);
    /// Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    [[nodiscard]] bool IsKeptOnLoad(const GameObject& object) const;

    /// First active object with that name, in creation order.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    /// First object with that name, active or not.
    [[nodiscard]] GameObject* FindIncludingInactive(std::string_view name) const;
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = As<T>(c);
                t && !c->gameObject().destroyed() &&
                (includeInactive || c->gameObject().activeInHierarchy()))
                return t;
        return nullptr;
    }
    /// Every object in creation order (including inactive and pending destruction).
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const {
        return objects_;
    }
    [[nodiscard]] GameObject* FindById(std::uint64_t id) const;

    /// Runs one whole frame with the given unscaled step in seconds (capped at 0.1 s;
    /// a negative or non-finite step counts as 0).
    void Frame(float unscaledStep);
    void SetDrawThisFrame(bool draw) { drawThisFrame_ = draw; }
    WorldHooks hooks;

    /// The app in the background: frames run nothing of the game (see Suspended below).
    void SetAppPaused(bool paused);
    /// A screen of the platform's own in front of the game (a full-screen ad): frames run
    /// only the components under `root`, and only its UI takes the pointer. Null ends it.
    void SetForeground(GameObject* root);
    /// While suspended a frame runs no clock but the wall clock, no Start, physics, Update,
    /// routine, delayed call or tween of the game; it still pumps events, runs the
    /// foreground's Update and LateUpdate, draws, and removes destroyed objects. Pointers
    /// held by the game are released (as a phone cancels the touches of a paused app).
    [[nodiscard]] bool suspended() const { return appPaused_ || foregroundId_ != 0; }
    [[nodiscard]] bool appPaused() const { return appPaused_; }
    /// True when the object may run and take the pointer this frame.
    [[nodiscard]] bool Runs(const GameObject& object) const;

    [[nodiscard]] const FrameClock& clock() const { return clock_; }
    /// Negative or non-finite scales count as 0 (paused).
    void SetTimeScale(float scale);
    [[nodiscard]] float timeScale() const { return clock_.timeScale; }
    [[nodiscard]] double time() const { return clock_.time; }
    [[nodiscard]] double realtime() const { return clock_.realtime; }
    [[nodiscard]] double wallTime() const { return clock_.wallTime; }
    [[nodiscard]] float deltaTime() const { return clock_.deltaTime; }
    [[nodiscard]] float unscaledDeltaTime() const { return clock_.unscaledDeltaTime; }
    [[nodiscard]] std::uint64_t frameCount() const { return clock_.frameCount; }

    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] Physics& physics() { return *physics_; }
    [[nodiscard]] TweenManager& tweens() { return *tweens_; }
    [[nodiscard]] SceneManager& scenes() { return *scenes_; }
    [[nodiscard]] ObjectPool& pool() { return *pool_; }
    [[nodiscard]] Operations& operations() { return *operations_; }
    [[nodiscard]] Random& random() { return *random_; }
    [[nodiscard]] Input& input() { return *input_; }
    /// The templates by name; they live as long as this World (see Resources.h).
    [[nodiscard]] Resources& resources() { return *resources_; }
    [[nodiscard]] const Resources& resources() const { return *resources_; }

    // Called by GameObject and Component; not for game code.
    void OnComponentAdded(Component& component);
    /// Applies a new active flag; wasActive is the object's activeInHierarchy before.
    void ChangeActive(GameObject& object, bool active, bool wasActive);
    void ChangeEnabled(Component& component, bool enabled);
    void OnReparented() { hierarchyVersion_++; }
    [[nodiscard]] std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  private:
    void RunStarts();
    void SuspendedFrame();
    void RunFixedSteps();
    template <class Fn>
    void ForEachLive(Fn&& fn);
    void ProcessDestroyed();
    void DestroyNow(GameObject& object);
    void LoadPendingScene();
    void CollectActivation(GameObject& object, std::vector<Component*>& out) const;
    void StopRoutinesBelow(const GameObject& object);
    [[nodiscard]] std::vector<Component*>& ActivationScratch();
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);

    FrameClock clock_;
    Scheduler scheduler_;
    // Before the objects: a template outlives every instance and component that points at it.
    std::unique_ptr<Resources> resources_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    std::vector<GameObject*> pendingDestroy_;
    // One list per nesting level of ChangeActive (OnDisable may switch other objects);
    // a deque keeps the outer levels' lists in place while a new level is added.
    std::deque<std::vector<Component*>> activationScratch_;
    std::size_t activationDepth_ = 0;
    std::vector<Component*> unstarted_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<ObjectPool> pool_;
    std::unique_ptr<Operations> operations_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Input> input_;
    std::uint64_t nextObjectId_ = 1;
    std::uint64_t nextComponentOrder_ = 1;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t foregroundId_ = 0;  // the foreground root's object id; 0: none
    bool appPaused_ = false;
    bool drawThisFrame_ = false;
};

}  // namespace engine
