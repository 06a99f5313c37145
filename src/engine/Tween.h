#pragma once
// Value tweens: a value driven from a start to an end over a time with an
// ease. A tween belongs to a target object and dies with it. The end value is
// exact when time runs out, the completion fires once, and a zero duration
// jumps to the end on the first update.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {

struct Clock;
class Transform;

enum class Ease {
    Linear,
    Spring,
    OutBack,
    InBack,
    OutQuad,
    InQuad,
    InOutQuad,
    OutCubic,
    InOutSine
};

/// The eased fraction for a linear fraction t in [0, 1]; every ease maps 0 to
/// 0 and 1 to 1 (back and spring eases overshoot in between).
float ApplyEase(Ease ease, float t);

enum class LoopType { Restart, PingPong };

class Tween {
  public:
    int id() const { return id_; }
    ObjectId target() const { return target_; }

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    /// Plays `count` times (a ping-pong play is there and back); -1 is endless.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart) {
        loops_ = count;
        loopType_ = type;
        return *this;
    }
    /// Runs on real time, so it keeps moving while the game is paused.
    Tween& SetIgnoreTimeScale(bool realtime = true) {
        realtime_ = realtime;
        return *this;
    }
    /// Called once, when the delay is over and the tween begins (reads start values).
    Tween& OnBegin(std::function<void()> f) {
        onBegin_ = std::move(f);
        return *this;
    }
    Tween& OnComplete(std::function<void()> f) {
        onComplete_ = std::move(f);
        return *this;
    }

    bool paused() const { return paused_; }
    bool finished() const { return dead_; }

  private:
    friend class TweenSystem;
    int id_ = 0;
    ObjectId target_;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int played_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool realtime_ = false;
    bool paused_ = false;
    bool begun_ = false;
    bool dead_ = false;
    std::function<void(float)> apply_;
    std::function<void()> onBegin_;
    std::function<void()> onComplete_;
};

class TweenSystem {
  public:
    /// A tween of `target` that calls `apply` with the eased fraction each frame.
    Tween& To(ObjectId target, float duration, std::function<void(float)> apply);

    Tween* Find(int id);
    void Pause(int id);
    void Resume(int id);
    void Kill(int id);
    /// Ends every tween of the target without completing it.
    void KillTarget(ObjectId target);
    bool IsTweening(ObjectId target) const;
    std::size_t liveCount() const { return live_; }

    /// Advances every tween (the frame loop's tween phase).
    void Update(const Clock& clock);
    void Clear();

  private:
    void Compact();

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<int, Tween*> byId_;
    int nextId_ = 1;
    std::size_t live_ = 0;
    bool updating_ = false;
};

// Tweens of a transform. Start values are read when the tween begins.
Tween& Move(TweenSystem& tweens, Transform& t, Vec3 to, float duration);
Tween& MoveLocal(TweenSystem& tweens, Transform& t, Vec3 to, float duration);
Tween& MoveLocalX(TweenSystem& tweens, Transform& t, float to, float duration);
Tween& MoveLocalY(TweenSystem& tweens, Transform& t, float to, float duration);
Tween& Scale(TweenSystem& tweens, Transform& t, Vec3 to, float duration);
Tween& RotateZ(TweenSystem& tweens, Transform& t, float toDegrees, float duration);

/// A float from `from` to `to` handed to `set` (a text's alpha, a fill amount...).
Tween& Value(TweenSystem& tweens, ObjectId target, float from, float to, float duration,
             std::function<void(float)> set);
/// A colour from the value `get` returns when the tween begins to `to`.
Tween& ColorTo(TweenSystem& tweens, ObjectId target, std::function<Color()> get, Color to,
               float duration, std::function<void(Color)> set);

}  // namespace engine
