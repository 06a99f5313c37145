#pragma once
// The vehicle's three looks in the scene: the body and the tyres are drawn
// through PlayerMovement's body and tyre materials, whose pictures
// PlayerSPChange swaps for the look the upgrade shop chose, and the drill
// follows the body's look. Needs the vehicle built before (its pictures under
// the VehicleLook object).

namespace engine {
class GameObject;
class ScriptRunner;
}  // namespace engine

void BuildVehicleLooks(engine::GameObject& player);

/// The play script's `dump` field "look": the vehicle's look tier and the
/// pictures its body and tyres show.
void AddVehicleLookDumpFields(engine::ScriptRunner& script);
