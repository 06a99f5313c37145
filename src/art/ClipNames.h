#pragma once
// The name of every sound clip of the game, written once: the sound manager
// asks for its clips by these names and the art synthesizes them under them.
// The tunes come first, then the effects in the order of the sound manager's
// table, then `lowFuelAlarm`, the loop of the overheating alarm source.

#include <array>
#include <string_view>

namespace art {

namespace clip {
inline constexpr std::string_view beforeLoadGameSound = "beforeLoadGameSound";
inline constexpr std::string_view mainSound = "mainSound";
inline constexpr std::string_view mazeSound = "mazeSound";
inline constexpr std::string_view drilling = "drilling";
inline constexpr std::string_view gemsCollect = "gemsCollect";
inline constexpr std::string_view oilBarrel = "oilBarrel";
inline constexpr std::string_view mineralLoad = "mineralLoad";
inline constexpr std::string_view radiomineralLoad = "radiomineralLoad";
inline constexpr std::string_view wallCollaps = "wallCollaps";
inline constexpr std::string_view hiddenPower = "hiddenPower";
inline constexpr std::string_view bombBlast = "bombBlast";
inline constexpr std::string_view radar = "radar";
inline constexpr std::string_view teleport = "teleport";
inline constexpr std::string_view marketSound = "marketSound";
inline constexpr std::string_view teleportTruckSound = "teleportTruckSound";
inline constexpr std::string_view moltraxEngineIdle = "moltraxEngineIdle";
inline constexpr std::string_view moltraxEngineMotion = "moltraxEngineMotion";
inline constexpr std::string_view moltraxEngineOverDrive = "moltraxEngineOverDrive";
inline constexpr std::string_view menuClick = "menuClick";
inline constexpr std::string_view visitClick = "visitClick";
inline constexpr std::string_view closeClick = "closeClick";
inline constexpr std::string_view refuelClick = "refuelClick";
inline constexpr std::string_view repairClick = "repairClick";
inline constexpr std::string_view resourceOptionClick = "resourceOptionClick";
inline constexpr std::string_view stationBayOptionClick = "stationBayOptionClick";
inline constexpr std::string_view wholeMapClick = "wholeMapClick";
inline constexpr std::string_view buyClick = "buyClick";
inline constexpr std::string_view lowFuelAlarm = "lowFuelAlarm";
}  // namespace clip

struct ClipName {
    std::string_view name;
    bool loops = false;  // made to loop: its end runs into its start without a click
};

inline constexpr std::array<ClipName, 28> kClipNames{{
    {clip::beforeLoadGameSound, true},
    {clip::mainSound, true},
    {clip::mazeSound, true},
    {clip::drilling, false},
    {clip::gemsCollect, false},
    {clip::oilBarrel, false},
    {clip::mineralLoad, false},
    {clip::radiomineralLoad, false},
    {clip::wallCollaps, false},
    {clip::hiddenPower, false},
    {clip::bombBlast, false},
    {clip::radar, false},
    {clip::teleport, false},
    {clip::marketSound, false},
    {clip::teleportTruckSound, false},
    {clip::moltraxEngineIdle, true},
    {clip::moltraxEngineMotion, true},
    {clip::moltraxEngineOverDrive, true},
    {clip::menuClick, false},
    {clip::visitClick, false},
    {clip::closeClick, false},
    {clip::refuelClick, false},
    {clip::repairClick, false},
    {clip::resourceOptionClick, false},
    {clip::stationBayOptionClick, false},
    {clip::wholeMapClick, false},
    {clip::buyClick, false},
    {clip::lowFuelAlarm, true},
}};

}  // namespace art
