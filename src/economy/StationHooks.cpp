/*
 * Holds the mission board link, empty until wired and after Reset().
 */
#include "economy/StationHooks.h"

StationHooks::Call StationHooks::MissionPopUp;

void StationHooks::Reset() { MissionPopUp = nullptr; }
