#pragma once
// The device's own date and time, in its local time zone.

#include "engine/WallClock.h"

namespace engine::sdl {

class SystemWallClock final : public WallClock {
  public:
    LocalDateTime Now() const override;
};

}  // namespace engine::sdl
