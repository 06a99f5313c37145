/*
 * Forwards a component's calls to its owner object and that object's scene. Transform, scene and
 * clock are looked up through owner_ on each call, while delayed calls and routines go to the
 * scene's scheduler, keyed by this component and a name. Those lookups don't test owner_, so the
 * component must be attached to an object first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
const Clock& Component::time() const { return owner_->scene().clock(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored at this point. A component that is not yet awake, or whose object
    // is inactive, only remembers it, and the scene is not told.
    if (destroyed_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled)
        scene().Enable(*this);
    else
        scene().Disable(*this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // Only destruction blocks a delayed call; unlike StartRoutine, a disabled component can still
    // schedule one.
    if (destroyed_) return;
    scene().scheduler().Invoke(this, name, delay, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period,
                                std::function<void()> call) {
    if (destroyed_) return;
    scene().scheduler().InvokeRepeating(this, name, firstDelay, period, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    scene().scheduler().CancelInvoke(this, name);
}
void Component::CancelInvoke() { scene().scheduler().CancelInvoke(this); }
bool Component::IsInvoking(const std::string& name) const {
    return scene().scheduler().IsInvoking(this, name);
}
bool Component::IsInvoking() const { return scene().scheduler().IsInvoking(this); }

void Component::StartRoutine(const std::string& name, Routine routine) {
    // Like a disabled component, a destroyed one runs no routines.
    if (!isActiveAndEnabled()) return;
    scene().scheduler().StartRoutine(this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    scene().scheduler().StopRoutine(this, name);
}
void Component::StopAllRoutines() { scene().scheduler().StopAllRoutines(this); }
bool Component::IsRoutineRunning(const std::string& name) const {
    return scene().scheduler().IsRoutineRunning(this, name);
}

}  // namespace engine
