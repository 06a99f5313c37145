/*
 * Keeps the game's objects in reusable slots and drives their components through each frame.
 * Components with a start or frame hook wait in a pending list until RunStarts moves them into the
 * update lists that RunHook walks. Those lists hold raw pointers, so Destroy only marks a subtree
 * and queues its id. Step frees it at the end of the frame through FlushDestroyed and DestroyNow,
 * which clears the pointers before the memory goes.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/Log.h"

namespace engine {

Scene::Scene(std::uint64_t seed) : random_(seed) {}

Scene::~Scene() {
    tearingDown_ = true;
    // Roots are gathered first because DestroyNow empties slots as it goes; children go with their
    // root.
    std::vector<GameObject*> roots;
    for (auto& slot : slots_) {
        if (slot.object && !slot.object->transform().parent()) roots.push_back(slot.object.get());
    }
    for (GameObject* root : roots) DestroyNow(*root);
    scheduler_.Clear();
    tweens_.Clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object =
        std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, std::move(name));
    ++liveObjects_;
    if (parent) slot.object->transform().SetParent(parent, false);
    return *slot.object;
}

// Slots are reused, so the index alone is not enough. Once the object with handle {3, 0} is freed,
// slot 3 gives its next object {3, 1}, and the old handle finds nullptr.
GameObject* Scene::Find(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

GameObject* Scene::FindByName(std::string_view name) const {
    for (const auto& slot : slots_) {
        if (slot.object && slot.object->name() == name && slot.object->activeInHierarchy())
            return slot.object.get();
    }
    return nullptr;
}

GameObject* Scene::Instantiate(const std::string& templateName, Transform* parent) {
    return prefabs_.Instantiate(*this, templateName, parent);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroying_ = true;
        for (Transform* child : g->transform().children()) stack.push_back(&child->gameObject());
    }
    // One id covers the subtree, since DestroyNow walks down from it again.
    pendingDestroy_.push_back(object.id());
}

void Scene::Register(Component& c, unsigned hookMask) {
    // A component with only an update hook waits here too, because RunStarts is what enters it in
    // the update lists.
    if (hookMask & (hooks::kStart | hooks::kUpdate | hooks::kLateUpdate | hooks::kFixedUpdate)) {
        pendingStart_.push_back(&c);
    } else {
        c.started_ = true;  // nothing to start and nothing to visit each frame
    }
}

void Scene::Enable(Component& c) { c.OnEnable(); }

void Scene::Disable(Component& c) {
    // A routine that OnDisable starts is not stopped here; DestroyNow stops routines once more
    // after OnDestroy.
    scheduler_.StopAllRoutines(&c);
    c.OnDisable();
}

void Scene::RunStarts() {
    std::vector<Component*> pending;
    // The swap keeps this loop's list fixed while Start adds components, which then wait for the
    // next frame. Inactive ones go back and are tried again each frame.
    pending.swap(pendingStart_);
    for (Component* c : pending) {
        if (c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
        if (c->destroyed_) continue;
        if (c->hooks_ & hooks::kUpdate) updaters_.push_back(c);
        if (c->hooks_ & hooks::kLateUpdate) lateUpdaters_.push_back(c);
        if (c->hooks_ & hooks::kFixedUpdate) fixedUpdaters_.push_back(c);
    }
}

void Scene::RunHook(std::vector<Component*>& list, void (Component::*hook)()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Disabled components stay listed and are skipped, so enabling one again needs no new
        // registration.
        if (c && c->isActiveAndEnabled()) (c->*hook)();
    }
}

void Scene::Step(double realSeconds) {
    clock_.Advance(realSeconds);

    Phase("input");
    if (input_) input_();

    Phase("start");
    RunStarts();

    Phase("fixedUpdate");
    fixedAccumulator_ += clock_.deltaTime;
    const float frameDelta = clock_.deltaTime;
    clock_.deltaTime = clock_.fixedDeltaTime;  // what a fixed-step hook reads as its frame time
    int steps = 0;
    // With a fixed step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over. A
    // step of zero would never use up the time, hence the second test.
    while (fixedAccumulator_ >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0) {
        RunHook(fixedUpdaters_, &Component::FixedUpdate);
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        if (++steps == 8) {  // after a stall, catch up no further
            fixedAccumulator_ = 0;
            break;
        }
    }
    clock_.deltaTime = frameDelta;

    Phase("update");
    RunHook(updaters_, &Component::Update);

    Phase("delayedCalls");
    scheduler_.RunDueCalls();

    Phase("routines");
    scheduler_.ResumeRoutines();

    Phase("lateUpdate");
    RunHook(lateUpdaters_, &Component::LateUpdate);

    Phase("triggers");
    triggers_.Step();

    Phase("tweens");
    tweens_.Update(clock_);

    Phase("render");
    if (render_) render_();

    Phase("endOfFrame");
    scheduler_.ResumeEndOfFrame();
    // Runs after the end-of-frame routines, so what they destroy goes in this frame too.
    FlushDestroyed();
    if (frameEnd_) frameEnd_();
}

void Scene::SetApplicationFocus(bool focused) {
    // Indexes rather than iterators, since a handler may create objects and so move the array.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GameObject* g = slots_[i].object.get();
        if (!g || !g->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
        }
    }
}

void Scene::FlushDestroyed() {
    // Destroying may mark more objects; keep going until none is left.
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pendingDestroy_);
        for (ObjectId id : batch) {
            if (GameObject* g = Find(id)) DestroyNow(*g);
        }
    }
    // The holes are closed after the hooks have run; erasing during a RunHook loop would shift
    // entries and skip components.
    if (listsDirty_) {
        std::erase(updaters_, nullptr);
        std::erase(lateUpdaters_, nullptr);
        std::erase(fixedUpdaters_, nullptr);
        listsDirty_ = false;
    }
}

void Scene::DestroyNow(GameObject& object) {
    // The whole subtree, parents before children.
    std::vector<GameObject*> doomed;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        doomed.push_back(g);
        g->destroying_ = true;
        // Pushed in reverse so that the first child is popped first. If A has children B and C,
        // and B has D, the order is A, B, D, C, and the freeing loop below runs C, D, B, A.
        const auto& kids = g->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // 1. Every component hears the end while every object still exists.
    for (GameObject* g : doomed) {
        const bool active = g->activeInHierarchy();
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            // OnDisable goes only to components that were in effect, and OnDestroy only to those
            // that had awoken.
            if (active && c->enabled_ && c->awoken_) Disable(*c);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            scheduler_.CancelInvoke(c);
            scheduler_.StopAllRoutines(c);
        }
    }
    // 2. Forget them everywhere, then free them, children first.
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) {
        for (auto& c : *list) {
            if (c && c->destroyed_) {
                c = nullptr;
                listsDirty_ = true;
            }
        }
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* g = *it;
        tweens_.KillTarget(g->id());
        // A parent that outlives this object must not keep a pointer to it.
        g->transform().DetachFromParent();
        const ObjectId id = g->id();
        Slot& slot = slots_[id.index];
        slot.object.reset();
        ++slot.generation;
        freeSlots_.push_back(id.index);
        --liveObjects_;
    }
}

}  // namespace engine
