#include "economy/MoneyHooks.h"

std::function<void(int, int)> MoneyHooks::UpdateMission;
std::function<void(const std::string&, const std::string&, const std::string&, float)>
    MoneyHooks::GemPopUpShow;

void MoneyHooks::Reset() {
    UpdateMission = nullptr;
    GemPopUpShow = nullptr;
}
