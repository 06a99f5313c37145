#pragma once
// A behaviour attached to a scene object. The scene calls its hooks:
//   Awake      once, when the object is first active (before any Start of the scene's frame)
//   OnEnable   each time it becomes active and enabled
//   Start      once, at the start of the first frame it is active and enabled
//   FixedUpdate / Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (its routines stop)
//   OnDestroy  once, when its object is destroyed (its delayed calls and routines die)
//   OnTriggerEnter2D / OnTriggerExit2D  when a trigger zone of its object meets another
//   OnTriggerCellEnter2D / OnTriggerCellExit2D  when a moving zone meets a cell of
//              its object's TriggerCellGrid
//   OnApplicationFocus  when the window gains or loses the focus
// Only components that override a per-frame hook are visited each frame.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class TriggerZone;
struct Clock;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(TriggerZone& /*other*/) {}
    virtual void OnTriggerExit2D(TriggerZone& /*other*/) {}
    virtual void OnTriggerCellEnter2D(int /*column*/, int /*row*/, TriggerZone& /*other*/) {}
    virtual void OnTriggerCellExit2D(int /*column*/, int /*row*/, TriggerZone& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    const Clock& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Delayed calls, keyed by this component and a name (scaled time).
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float firstDelay, float period,
                         std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Routines, keyed by this component and a name. A routine runs at once up
    // to its first wait.
    void StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

/// Which per-frame hooks a component type overrides, found at compile time.
namespace hooks {
inline constexpr unsigned kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kStart = 8;

template <class T>
constexpr unsigned Of() {
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) mask |= kStart;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= kFixedUpdate;
    return mask;
}
}  // namespace hooks

}  // namespace engine
