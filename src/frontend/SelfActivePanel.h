#pragma once
// Marks a panel that shows and hides itself; it has no behaviour of its own.

#include "engine/Component.h"

class SelfActivePanel : public engine::Component {};
