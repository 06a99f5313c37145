/*
 * Holds the gauges pointer, null until a playing screen registers itself.
 */
#include "vehicle/VehicleGauges.h"

VehicleGauges* VehicleGauges::instance = nullptr;
