#pragma once
// The localization terms of the game's fixed messages: the welcome pages, the
// stations' first-visit messages, the first-time hints, the loading tips and
// the tutorial steps. A static table: no instances. The feature that shows a
// hint tests and sets its preference flag (0 until shown once, set back to 0
// by a new game), then shows the term through GeneralMessagePopUp.

#include <array>
#include <string_view>

class GameMessagesManage {
  public:
    /// Title of both welcome pages, and the pages in the order they are shown.
    static constexpr std::string_view welcomeMessageTitle = "welcome_title";
    static constexpr std::array<std::string_view, 2> welcomeMessage = {"welcome_m1", "welcome_m2"};

    /// Titles and texts of the first-visit messages of station kinds 1 to 5
    /// (mission board, station bay, teleport hub, metallurgy site, resource
    /// shop), kind k at position k - 1.
    static constexpr std::array<std::string_view, 5> MachienTitleMessage = {
        "MISSION JUNCTION", "STATION BAY", "TELEPORT HUB", "METALLURGY SITE", "RESOURCE SHOP"};
    static constexpr std::array<std::string_view, 5> MachienMessage = {
        "machine_m1", "machine_m2", "machine_m3", "machine_m4", "machine_m5"};

    // First-time hints, each with the flag that remembers it was shown.
    static constexpr std::string_view firstDigResources = "first_dig _resource";  // "FirstMine"
    static constexpr std::string_view lowFuelMessage = "low_fuel";  // "LowFuelmessage"
    static constexpr std::string_view afterRecoveryMessage =
        "after_recovery";  // "AfterRecoverMessage", 2 s after the first recovery
    static constexpr std::string_view cargoFullMessage = "cargo_full";  // "CargoFullmessage"
    static constexpr std::string_view smallFuelBarellMessage =
        "small_fuel _barrel";                                                   // "SmallFuelBarrel"
    static constexpr std::string_view bigFuelbarelMessage = "big_fuel_barrel";  // "BigFuelBarrel"
    static constexpr std::string_view hittingRockMessage = "hitting_rock";      // "FirstStone"
    /// Kept with the others; nothing in the game asks for it.
    static constexpr std::string_view ReachEndMessage = "reach_end_message";
    /// The resource shop's answer to a purchase the balance does not cover.
    static constexpr std::string_view notEnoughCoinsMessage = "bazzar_notEnoghCoin";

    /// The loading screen shows one of these at random.
    static constexpr std::array<std::string_view, 4> tipMessage = {"tip1", "tip2", "tip3", "tip4"};

    /// Titles and texts of the five tutorial steps, in order.
    static constexpr std::array<std::string_view, 5> newTutorialTitle = {
        "new_tut_1", "new_tut_2", "new_tut_3", "new_tut_4", "new_tut_5"};
    static constexpr std::array<std::string_view, 5> newTutorialMsg = {
        "new_tut_detail_1", "new_tut_detail_2", "new_tut_detail_3", "new_tut_detail_4",
        "new_tut_detail_5"};
};
