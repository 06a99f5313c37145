/*
 * Runs timed changes of values: each frame Update advances the running tweens, turns elapsed time
 * into an eased fraction and hands it to the tween's callback. The helpers at the end build on To,
 * and all but Value read their start value only when the tween begins. Killing or finishing a
 * tween just marks it dead; Compact frees it, but not while Update is running, because callbacks
 * may kill or create tweens in mid-loop.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
    // Keeps t in range for the curves; in Spring a negative 1 - t raised to 2.2 would give NaN.
    t = std::clamp(t, 0.f, 1.f);
    constexpr float kBack = 1.70158f;
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Spring:
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.f - t, 2.2f) + t) *
                   (1.f + 1.2f * (1.f - t));
        // Runs past the end and comes back: t at 0.5 already gives about 1.09. InBack mirrors it
        // with about -0.09.
        case Ease::OutBack: {
            const float u = t - 1.f;
            return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
        }
        case Ease::InBack:
            return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::OutCubic: {
            const float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
    }
    return t;
}

Tween& TweenSystem::To(ObjectId target, float duration, std::function<void(float)> apply) {
    auto tween = std::make_unique<Tween>();
    tween->id_ = nextId_++;
    tween->target_ = target;
    tween->duration_ = std::max(duration, 0.f);
    tween->apply_ = std::move(apply);
    // The tween lives on the heap, so this reference and the pointer in byId_ survive growth of
    // tweens_. Both end when Compact removes the tween; keep the id for longer use.
    Tween& ref = *tween;
    byId_[ref.id_] = &ref;
    tweens_.push_back(std::move(tween));
    ++live_;
    return ref;
}

Tween* TweenSystem::Find(int id) {
    auto it = byId_.find(id);
    // A dead tween can stay in byId_ until Compact runs, so it is treated as gone.
    return it == byId_.end() || it->second->dead_ ? nullptr : it->second;
}

void TweenSystem::Pause(int id) {
    if (Tween* t = Find(id)) t->paused_ = true;
}

void TweenSystem::Resume(int id) {
    if (Tween* t = Find(id)) t->paused_ = false;
}

void TweenSystem::Kill(int id) {
    if (Tween* t = Find(id)) {
        // onComplete_ is not called for a killed tween.
        t->dead_ = true;
        --live_;
    }
    Compact();
}

void TweenSystem::KillTarget(ObjectId target) {
    for (auto& t : tweens_) {
        if (!t->dead_ && t->target_ == target) {
            t->dead_ = true;
            --live_;
        }
    }
    Compact();
}

bool TweenSystem::IsTweening(ObjectId target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->dead_ && t->target_ == target; });
}

void TweenSystem::Clear() {
    for (auto& t : tweens_) t->dead_ = true;
    live_ = 0;
    Compact();
}

void TweenSystem::Update(const Clock& clock) {
    updating_ = true;
    const std::size_t count = tweens_.size();  // tweens made during callbacks start next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Bound to the tween and not to its slot, since a callback may add tweens and move the
        // vector's storage.
        Tween& t = *tweens_[i];
        if (t.dead_ || t.paused_) continue;
        float dt = t.realtime_ ? clock.unscaledDeltaTime : clock.deltaTime;
        if (t.delay_ > 0) {
            // A delay of 0.05 met by a frame of 0.08 leaves -0.03, so 0.03 is played at once.
            t.delay_ -= dt;
            if (t.delay_ > 0) continue;
            dt = -t.delay_;  // the part of the frame after the delay ran out
            t.delay_ = 0;
        }
        if (!t.begun_) {
            t.begun_ = true;
            if (t.onBegin_) t.onBegin_();
            if (t.dead_) continue;
        }
        t.elapsed_ += dt;
        const bool pingPong = t.loopType_ == LoopType::PingPong;
        const float playLength = t.duration_ * (pingPong ? 2.f : 1.f);
        bool done = false;
        // Finishes at once whatever loops_ says; with no length the loop below could run forever
        // and the phase would divide by zero.
        if (playLength <= 0) {
            done = true;
        } else {
            // A long frame can hold several plays: with a play length of 1 and an elapsed_ of 2.3,
            // played_ rises by 2 and 0.3 is left over, if more loops remain. A negative loops_
            // never finishes; 0 counts as 1.
            while (t.elapsed_ >= playLength) {
                ++t.played_;
                if (t.loops_ >= 0 && t.played_ >= std::max(t.loops_, 1)) {
                    done = true;
                    break;
                }
                t.elapsed_ -= playLength;
            }
        }
        if (done) {
            // The last call gets the exact end of the play; a PingPong tween finishes where it
            // started.
            t.apply_(ApplyEase(t.ease_, pingPong ? 0.f : 1.f));
            t.dead_ = true;
            --live_;
            if (t.onComplete_) t.onComplete_();
            continue;
        }
        float phase = t.elapsed_ / t.duration_;
        // With duration_ 1, an elapsed_ of 1.25 becomes 0.75 on the way back.
        if (pingPong && phase > 1.f) phase = 2.f - phase;
        t.apply_(ApplyEase(t.ease_, phase));
    }
    updating_ = false;
    Compact();
}

void TweenSystem::Compact() {
    if (updating_) return;
    std::erase_if(tweens_, [this](const auto& t) {
        if (!t->dead_) return false;
        byId_.erase(t->id_);
        return true;
    });
}

namespace {

template <class V, class Get, class Set>
Tween& TweenOf(TweenSystem& tweens, Transform& t, V to, float duration, Get get, Set set) {
    // Shared by both callbacks: the begin callback fills it and the apply callback reads it, so a
    // delayed tween starts from the value of that moment.
    auto from = std::make_shared<V>();
    // A plain pointer: the Transform has to outlive the tween, and KillTarget with the object's id
    // can end the tween beforehand.
    Transform* tr = &t;
    return tweens
        .To(t.gameObject().id(), duration,
            [tr, from, to, set](float k) { set(*tr, Lerp(*from, to, k)); })
        .OnBegin([tr, from, get] { *from = get(*tr); });
}

}  // namespace

// Sets the world position at each call, so the path stays fixed in the world even if the parent
// moves.
Tween& Move(TweenSystem& tweens, Transform& t, Vec3 to, float duration) {
    return TweenOf(
        tweens, t, to, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, Vec3 v) { x.setPosition(v); });
}

Tween& MoveLocal(TweenSystem& tweens, Transform& t, Vec3 to, float duration) {
    return TweenOf(
        tweens, t, to, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.setLocalPosition(v); });
}

Tween& MoveLocalX(TweenSystem& tweens, Transform& t, float to, float duration) {
    return TweenOf(
        tweens, t, to, duration, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            // Read again at each call, so that changes made to y and z in the meantime are kept.
            Vec3 p = x.localPosition();
            p.x = v;
            x.setLocalPosition(p);
        });
}

Tween& MoveLocalY(TweenSystem& tweens, Transform& t, float to, float duration) {
    return TweenOf(
        tweens, t, to, duration, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vec3 p = x.localPosition();
            p.y = v;
            x.setLocalPosition(p);
        });
}

Tween& Scale(TweenSystem& tweens, Transform& t, Vec3 to, float duration) {
    return TweenOf(
        tweens, t, to, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 v) { x.setLocalScale(v); });
}

// Degrees are interpolated as plain numbers: going from 350 to 10 turns back through 340 degrees
// and not on by 20.
Tween& RotateZ(TweenSystem& tweens, Transform& t, float toDegrees, float duration) {
    return TweenOf(
        tweens, t, toDegrees, duration, [](Transform& x) { return x.localEulerAngles().z; },
        [](Transform& x, float z) {
            Vec3 e = x.localEulerAngles();
            e.z = z;
            x.setLocalEulerAngles(e);
        });
}

Tween& Value(TweenSystem& tweens, ObjectId target, float from, float to, float duration,
             std::function<void(float)> set) {
    return tweens.To(target, duration,
                     [from, to, set = std::move(set)](float k) { set(Lerp(from, to, k)); });
}

Tween& ColorTo(TweenSystem& tweens, ObjectId target, std::function<Color()> get, Color to,
               float duration, std::function<void(Color)> set) {
    auto from = std::make_shared<Color>();
    return tweens
        .To(target, duration,
            [from, to, set = std::move(set)](float k) { set(Lerp(*from, to, k)); })
        .OnBegin([from, get = std::move(get)] { *from = get(); });
}

}  // namespace engine
