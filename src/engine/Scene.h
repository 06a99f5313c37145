#pragma once
// The scene owns every object of the game and runs the frame loop. One frame,
// in this order (Step):
//   1. input          the platform's input handler
//   2. Start          for components that became active and enabled
//   3. FixedUpdate    zero or more times, on the fixed step of scaled time
//   4. Update
//   5. delayed calls, then routines
//   6. LateUpdate
//   7. triggers       zone overlaps found and delivered
//   8. tweens
//   9. render         the platform's renderer
//  10. end of frame   routines waiting for it; then objects marked for destruction go;
//                     then the frame-end handler
// Destroying the scene ends every component, so tests never leak state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Triggers.h"
#include "engine/Tween.h"

namespace engine {

class Scene {
  public:
    explicit Scene(std::uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// The object behind a handle; nullptr once it is destroyed.
    GameObject* Find(ObjectId id) const;
    /// The first active object with this name, roots first (slow: for set-up only).
    GameObject* FindByName(std::string_view name) const;
    /// Builds a registered template (see Prefabs).
    GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
    /// Marks the object and its children for destruction at the end of the frame.
    void Destroy(GameObject& object);
    std::size_t objectCount() const { return liveObjects_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenSystem& tweens() { return tweens_; }
    TriggerWorld& triggers() { return triggers_; }
    Prefabs& prefabs() { return prefabs_; }
    Random& random() { return random_; }

    /// Runs one frame that lasted `realSeconds` of real time.
    void Step(double realSeconds);
    /// Tells every active component that the window gained or lost the focus.
    void SetApplicationFocus(bool focused);

    /// The game ends the run (the window closes once a save it waited for is
    /// written): the host stops after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SetInputHandler(std::function<void()> handler) { input_ = std::move(handler); }
    void SetRenderer(std::function<void()> renderer) { render_ = std::move(renderer); }
    /// Runs last in every frame, after destroyed objects are gone (the
    /// settings store writes what the frame changed).
    void SetFrameEndHandler(std::function<void()> handler) { frameEnd_ = std::move(handler); }

    /// Watches the frame loop (tests record its order): called with the name of
    /// each phase as it begins.
    void SetPhaseObserver(std::function<void(std::string_view)> observer) {
        phaseObserver_ = std::move(observer);
    }

  private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 0;
    };

    void Register(Component& c, unsigned hookMask);
    void Enable(Component& c);
    void Disable(Component& c);
    void RunStarts();
    void RunHook(std::vector<Component*>& list, void (Component::*hook)());
    void DestroyNow(GameObject& object);
    void FlushDestroyed();
    void Phase(std::string_view name) {
        if (phaseObserver_) phaseObserver_(name);
    }

    Clock clock_;
    Scheduler scheduler_{clock_};
    TweenSystem tweens_;
    TriggerWorld triggers_;
    Prefabs prefabs_;
    Random random_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
    std::vector<ObjectId> pendingDestroy_;
    bool listsDirty_ = false;
    double fixedAccumulator_ = 0;
    bool tearingDown_ = false;
    bool quitRequested_ = false;

    std::function<void()> input_, render_, frameEnd_;
    std::function<void(std::string_view)> phaseObserver_;
};

}  // namespace engine
