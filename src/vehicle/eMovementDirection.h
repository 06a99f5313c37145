#pragma once
// The four on-screen direction buttons.

#include <cstdint>

enum class eMovementDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
