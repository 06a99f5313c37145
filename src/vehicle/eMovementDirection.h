#pragma once
// The four directions of travel. The on-screen buttons, the keys and the pad
// name them as `eMovementDirection`; the vehicle's moves and the mine's tiles
// number them by MoveCode (PlayerMovement's `moveIndex` and `moveType`).

#include <cstdint>
#include <optional>

#include "engine/input/Input.h"

enum class eMovementDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct MoveCode {
    static constexpr int none = 0, down = 1, right = 2, left = 3, up = 4;

    static constexpr int Of(eMovementDirection d) {
        switch (d) {
            case eMovementDirection::Up:
                return up;
            case eMovementDirection::Down:
                return down;
            case eMovementDirection::Left:
                return left;
            case eMovementDirection::Right:
                return right;
        }
        return none;
    }
};

/// The direction a key or pad action drives; nullopt for back and the item keys.
constexpr std::optional<eMovementDirection> DirectionOf(engine::Action action) {
    switch (action) {
        case engine::Action::Up:
            return eMovementDirection::Up;
        case engine::Action::Down:
            return eMovementDirection::Down;
        case engine::Action::Left:
            return eMovementDirection::Left;
        case engine::Action::Right:
            return eMovementDirection::Right;
        default:
            return std::nullopt;
    }
}
