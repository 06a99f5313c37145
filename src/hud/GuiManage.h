#pragma once
// The in-game screen controller, a single instance reached through
// `instance`. It holds:
//   [SECTION] money      every change of the coin balance, and the two coin
//                        counters ("$ " followed by plain digits: $ 1500)
//   [SECTION] gauges     the fuel and cargo dials, the hull bar, the depth with
//                        its seven heat layers, the pulsing warnings and the two
//                        text flyers; the vehicle decides when they change, this
//                        only draws
//   [SECTION] station    refuel and repair at the station bay, and the paid
//                        recovery after a game over
//   [SECTION] pause      pause, resume, save and quit to the menu
//   [SECTION] visits     the stations' visit buttons
//   [SECTION] shop       the station bay's upgrade shop
//   [SECTION] map        the minimap and item drawers, the minimap's zoom and
//                        the whole-map view
//   [SECTION] controls   the pause menu's settings and the on-screen direction
//                        controls in their layouts (GuiManageControls.cpp)
// and the osmium count of the game, the teleport marker and the fly-out button.
//
// Scene objects are held by handle; one that is missing (a test's bare scene)
// is skipped, so every operation is safe on a partial screen.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "vehicle/VehicleGauges.h"

struct playerDataStore;

namespace engine {
class Tween;
}

class GuiManage : public engine::Component, public VehicleGauges {
  public:
    static GuiManage* instance;

    // Objects with a ui::Text: the counter on the playing screen and the one
    // inside the station bay panel.
    engine::ObjectId ttlMoneyTxt;
    engine::ObjectId ttlMoneyAtStationBayTxt;
    /// The saving overlay shown while a save runs.
    engine::ObjectId savingLoadObj;
    /// The marker shown in the mine at the teleport point.
    engine::ObjectId teleporterPoint;
    /// The button that flies the vehicle out once all osmium is collected.
    engine::ObjectId flyOutBtn;
    /// The osmium counter that slides in at each osmium collected, with its
    /// "7/18" text, and the pop-up of the eighteenth (RectTransform objects).
    engine::ObjectId osmiumPopUp, ttlOSmiumText, osmiumTtlCollectPopUp;

    /// Osmium deposits collected in this game (0 in a new game); saved.
    static int totalOsmiumCollect;
    /// Osmium deposits that finish the game.
    static constexpr int kTotalOsmium = 18;
    /// The osmium counter's places under the money counter, anchored to the
    /// screen's top right corner.
    static constexpr engine::Vec2 kOsmiumShownPosition{-16, -92};
    static constexpr engine::Vec2 kOsmiumHiddenPosition{300, -92};

    /// The control type chosen on the menu: the full-screen touch area, or
    /// the split screen; neither is the pad.
    static bool isFullScreen;
    static bool isDivideScreen;

    // Gauges. The needles turn about z (degrees, counter-clockwise on
    // screen); the bar and the heat layers are ui::Image objects, the rest
    // ui::Text unless said.
    engine::ObjectId fuelMeterObj;   // 0 at a full tank, 150 at an empty one
    engine::ObjectId cargoMeterObj;  // -1 at an empty hold, -151 at a full one
    engine::ObjectId healthMeter;    // filled image: hull over hull capacity
    engine::ObjectId MeterTxt;       // depth: "35 M"
    /// The heat gauge's seven layers, cool (0) to hot (6).
    std::vector<engine::ObjectId> heatMeterObj;
    engine::ObjectId fuelLowMessage, cargoFullMessage, overHittingMessage;
    engine::ObjectId lowHealthWarningImage, warningImage;  // ui::Image
    engine::ObjectId mineralNameTxt, addlMoneyTxt;
    /// The flyers' starting local positions, taken when the screen starts.
    engine::Vec3 mineralnamePos, addmoneyPos;
    // Tween handles (0: none yet).
    int lowfuelID = 0, cargofullID = 0, overheatID = 0, lowFuelwarnID = 0, warningID = 0;
    int mineralMoveid = 0, mineralAlphaId = 0, moveid = 0, alphaId = 0;

    // Station bay. Unit prices in coins (scene settings, positive); the prices
    // of a whole refuel and a whole repair as last computed.
    float RefuelPrice = 0;
    float RepairPrice = 0;
    int refuelPrice = 0;
    int repairPrice = 0;
    engine::ObjectId refuelPrice_Txt, repairPrice_Txt;  // "$ " + the price
    engine::ObjectId fuelBarMeter, repairBarMeter;      // filled images
    /// What the last game-over recovery charged.
    int totalFuelAndRepairMoney = 0;

    // Stations. Objects with a PanelManager: the station panels (1 selling,
    // 2 station bay, 3 mission board, 4 resource shop) and the station bay's
    // inner panels (0 the shop).
    engine::ObjectId playerPanel;
    engine::ObjectId upgradeItemPanel;

    // Upgrade shop. The level picked for purchase (1..6, drill 1..4) and the
    // part as its shop index 1..6; the part button selected now and before
    // (positions 0..5, -1 none).
    int buyIndex = 1;
    int shopIndex = 1;
    int nextIndex = -1;
    int preIndex = -1;
    /// Six part buttons (ui::Button), fuel tank to cooler.
    std::vector<engine::ObjectId> upgradeBtns;
    /// Six rows of level toggles (ToggleGroup objects) and each row's level-1 toggle.
    std::vector<engine::ObjectId> itemLevelTglGrp;
    std::vector<engine::ObjectId> firstItemLevelTgl;
    engine::ObjectId buyBtn;         // ui::Button
    engine::ObjectId btnTxt;         // its label, a ui::Text with a LocalizedText
    engine::ObjectId priceTxt;       // "$ " + the selected level's price
    engine::ObjectId itemdetailTxt;  // the selected level's description
    /// PanelManager object with the 34 level pictures, by the tables' animIndex.
    engine::ObjectId upgradeItemAnim;
    /// Per part row, per level box (level 1 first): the mark shown on the
    /// boxes of the levels the vehicle has.
    std::vector<std::vector<engine::ObjectId>> ownedLevelMarks;
    /// Under the buy button: why the picked level cannot be bought (ui::Text).
    engine::ObjectId buyReasonTxt;

    /// The one-time banner that invites the player to log in (RectTransform;
    /// slid in to (0, 0), out to (0, 1050)).
    engine::ObjectId loginMessageObj;
    /// The address the support mail goes to (configuration).
    std::string supportMail;

    // Pause menu.
    engine::ObjectId pausePopUp;
    /// The main menu, shown on quitting.
    engine::ObjectId mainPanelObj;

    // Drawers: the minimap and the item bar slide in from the right edge (ui
    // RectTransform objects), at most one out at a time.
    engine::ObjectId minimapObj, inventoryItmObj;
    bool isMiniMapShow = false, isInventoryShow = false;
    /// Local x of a drawer: the minimap out, the item bar out, either one away.
    static constexpr float kMinimapShownX = -42, kInventoryShownX = -15, kDrawerHiddenX = 340;
    static constexpr float kDrawerSlideSeconds = 0.25f;
    /// The minimap's orthographic camera (an engine::Camera).
    engine::ObjectId minimap_Cam;
    /// What one zoom step changes the minimap camera's size by (a scene setting).
    float zoomValueAdd = 4;
    /// 0 (closest) to 3; the player can zoom in twice and out once from the start.
    int zoomIndex = 2;
    static constexpr int kMaxZoomIndex = 3;
    /// The whole-map camera (with its CameraPan) and the view's screen.
    engine::ObjectId wholeCamera, fullMapObj;
    static constexpr float kShowMapDelay = 0.3f;
    // Pause menu settings. Each `..._bg` pair holds a switch's two looks:
    // element 0 the off look, element 1 the on look.
    using Pair = std::array<engine::ObjectId, 2>;
    using ToggleRef = engine::ui::ComponentRef<engine::ui::Toggle>;
    ToggleRef soundTgl;  // the tune ("Sound")
    Pair sound_bg;
    ToggleRef musicTgl;  // the effects and alarms ("Music")
    Pair music_bg;
    ToggleRef vibrationTgl;
    Pair vibration_bg;
    ToggleRef controllerTgl;  // on: pad 0 ("Controller" 0), off: pad 1
    Pair controller_bg;
    ToggleRef controllerTypeTgl;  // on: the on-screen pad is shown ("ControllerTypeSet" 0)
    Pair controller_Type_bg;
    ToggleRef defaultTgl, fullTgl, divideTgl;  // the three control types, one group
    /// The pad's position controls: locked and faded in full-screen mode.
    engine::ui::ComponentRef<engine::ui::CanvasGroup> posControllerGrp;

    // The on-screen direction controls. The two alternative pads (positions
    // 0 and 1) of the default layout and of the divided screen, the
    // full-screen touch area and the divided-screen area.
    std::array<engine::ObjectId, 2> playerController;
    std::array<engine::ObjectId, 2> divideControllerSide;
    engine::ObjectId fullScreenControll;
    engine::ObjectId divideScreenControll;
    /// The full-screen area's up zone (an object with a ui::Image): its image,
    /// and with it the zone, is off while the vehicle is on the surface.
    engine::ObjectId top_fullBtn;

    void Awake() override;
    /// Takes the flyers' starting positions (the screen is set up by then).
    void Start() override;
    void OnDestroy() override;
    /// The window lost the focus during play: the pause menu opens, unless
    /// a message or a panel already holds the game up.
    void OnApplicationFocus(bool focused) override;

    /// Credit: any amount is applied as it is; the new balance is stored in
    /// "SaveMoney", shown on both counters and posted to the leaderboard.
    void AddMoney(int adMoney);
    /// Debit, never below 0; stored and shown on both counters. Callers that
    /// sell something check the balance first.
    void BuyMoney(int adMoney);
    /// The balance becomes the total the account service holds; stored, shown
    /// on the playing-screen counter only, and posted to the leaderboard.
    void AddCoinByWebService(int totalUpdateCoins);
    /// The balance is read back from "SaveMoney" and shown; the saving overlay
    /// goes up, the game is saved 0.2 s later ("SaveProcess") and the overlay
    /// goes at 1.75 s ("SavingLoad").
    void UpdateCoins();

    void SaveProcess();
    void SavingLoad();
    /// The saving overlay goes up, the game is saved 0.2 s later and the
    /// overlay goes at 1.75 s (a start of a logged-in game with no reward due).
    void SavingAllProcessAtStart();

    /// The screen's part of a saved game: the osmium count (the balance is
    /// saved from "SaveMoney").
    void Store(playerDataStore& record) const;
    /// Back from a saved game, once "SaveMoney", the vehicle, its levels and
    /// the teleport point are loaded: the balance from "SaveMoney" (plus a
    /// pending rating bonus), the osmium count, the vehicle's look, the
    /// teleport marker and the fly-out button.
    void Load(const playerDataStore& record);

    /// Marks the vehicle's last position as the teleport hub's travel point
    /// and puts the marker there (the teleport item).
    void TravelPointSet();
    /// Puts the teleport marker on the teleport point (x, y of
    /// playerTravelPosition.playerTravelPoinSet, z 10).
    void LoadTeleportObj();
    /// Shows the fly-out button when the preference "flyOut" is 1, else hides it.
    void CheckFlyOutbtn();

    /// An osmium was collected: the count goes up, the counter slides in for
    /// 2.5 s, and the eighteenth saves the game at once and opens the
    /// completion pop-up 3 s later (OsmiumCompletedPopUp).
    void ShowOsmiumPopUp();
    void BackOsmiumPopUp();
    /// "flyOut" becomes 1; the completion pop-up slides in and the playing
    /// screen's fly-out button shows.
    void OsmiumCompletedPopUp();
    void BackOsmiumCompletedPopUp();
    /// The fly-out button: the vehicle flies out of the mine and the game
    /// ends; the button goes.
    void FlyOutClickEvent();
    /// The completion pop-up's fly-out button: the same, and the pop-up goes.
    void FlyOutClickAtPopUp();

    // [SECTION] gauges. Capacities are the upgrade tables' values at the owned
    // levels; the needles turn over 0.3 s, the bar changes at once.

    /// Fuel needle to 150 - remainValue / tank x 150 degrees.
    void FuelMeterSet(int remainValue) override;
    /// Cargo needle to -1 - caValue / hold x 150 degrees.
    void CargoMeterShow(int caValue) override;
    /// Hull bar to remainHealth / hull capacity.
    void HealthMeterShow(float remainHealth) override;
    /// The vehicle reached a row at `deepMeter` metres (0: the surface): the
    /// depth text, and the heat layer of that depth when it is an exact step
    /// of the cooler's limit going down, or 5 m above one going up.
    void DeepMeterShow(int deepMeter) override;
    /// After a teleport to `deepMeter`: every heat layer down to that depth.
    void TeleportPlayerOverheatLimitShow(int deepMeter);
    void ResetHeatLayers();

    // Warnings pulse (alpha to 1 over 1 s and back) until stopped.
    void LowFuelMessageAnim() override;
    void StopLowFuelMessage() override;
    void CargoFullMessageAnim() override;
    void StopCargoMessage() override;
    /// Also the low-health image and the alarm loop.
    void OverHeatingMessageAnim() override;
    void StopOverheatMessage() override;
    /// Vibrates once when vibration is on.
    void LowHealthWarningImageAnim();
    void LowhealthStopWarningImage();
    /// Radioactive cargo.
    void WarningImageAnim() override;
    void StopWarningImage() override;
    /// Stops the low-fuel, cargo-full and overheating warnings.
    void ResetAllMessage();

    /// The localized name of a mineral just loaded rises and fades; a second
    /// one restarts the flyer from its starting place.
    void MineralAnim(const std::string& orelName) override;
    /// The money flyer (its text is the screen's) rises and fades.
    void AddScoreAnim();

    // [SECTION] station. Prices are truncated coins: unit price x what is missing.

    /// Recomputes both prices, their texts and the two bars.
    void CheckRefuelAndRepair();
    /// A whole refuel at the last price; a player who cannot pay hears the
    /// click and gets nothing.
    void RefuelClick();
    /// A whole repair at the last price; the same rule.
    void RepairClick();
    void FuelFillFull();
    void HealthFillFull();
    /// The recovery after a game over: both prices charged (the balance stops
    /// at 0), tank and hull restored, heat and warnings cleared, and on the
    /// first recovery of a game the message "after_recovery" 2 s later.
    void GameOverAndResetData() override;
    void RefuelAndRepairAfterGameOver();
    /// Charges the repair price and mends the hull (for a control).
    void RepairAfterGameOver();
    void RecoverMessageShow();

    // [SECTION] pause

    /// Opens the pause menu and stops game time.
    void PauseClick();
    /// Closes it and lets game time run.
    void ResumeClick();
    /// Game time runs again, the pause menu closes and the saving overlay
    /// covers the screen; the game is saved 0.2 s later, the overlay goes at 1.75 s.
    void SaveVisitClick();
    /// Leaves the game for the main menu without saving: the balance in
    /// memory is 0 until the next new game or load.
    void QuitClick();
    /// Stops what runs while the vehicle is in the mine (engine sound, depth
    /// and heat, overheating and radiation, warnings...).
    void BackGame();

    /// 0.7 s later the login banner slides in over 0.3 s; the grid builder
    /// calls it once, when the mine is built for the first time.
    void ShowLoginMessage();
    /// The banner slides out over 0.2 s (its close button, and its Log in).
    void DisableLoginMessage();
    /// Opens a mail to `supportMail`, subject "Moltrax", body a blank.
    void MailOpen();
    /// `url` escaped as a web form does (UTF-8 bytes, a blank as "+"), then
    /// every "+" written "%20", which mail programs read as a blank.
    static std::string MyEscapeURL(std::string_view url);

    // [SECTION] visits. Each plays the visit click first and brings in its
    // station's panel.

    void SellVisitClick();
    /// Opens the bay on its shop with the fuel tank's level 1 picked and the
    /// refuel and repair counters fresh.
    void UpgradeClick();
    void MissionClick();
    void BazarVisitClick();
    /// The teleport hub's button: down to the point a teleport item marked,
    /// or, before any was used, the 7-second notice "teleport_message".
    void GotoTeleportPoint();
    /// A station panel's close control: back to the playing screen.
    void CloseStationPanel();

    // [SECTION] shop

    /// A part button, `index` 0..5: the part's row back on level 1, the
    /// button slides out and the one selected before slides back.
    void UpgradeItemClick(int index);
    /// The level toggles of each row, `value` the level. All but the fuel
    /// tank's play the station bay option sound.
    void FuelClick(int value);
    void CargoClick(int value);
    void DrillClick(int value);
    void SpeedClick(int value);
    void HealthClick(int value);
    void CoolerClick(int value);
    /// The buy button, price and description of level `buyIndex` of shop
    /// index `index`: "equipped_button" and disabled at or below the owned
    /// level, "buy_button" and disabled when the balance is short, else
    /// enabled, with the reason of a disabled one under it; the owned levels
    /// marked. An index outside 1..6 changes nothing.
    void IsPurchase(int index);
    void SetPriceAndDetail(int price, std::string_view detail, int animIndex);
    /// Marks every row's boxes up to its owned level.
    void MarkOwnedLevels();
    /// The buy button: the interstitial, then the buy event for the picked
    /// part and level (this screen charges, the vehicle takes the new value).
    void BuyItems();
    /// The buy event's handler: owned level, price charged, mission progress,
    /// gauges rescaled for a new tank or hull, the vehicle's look.
    void OnbuyAction(int shopValue, int buyValue);
    /// The vehicle's look tier from the owned levels; it never falls in a game.
    void PlayerUpagrade();
    /// The bay's close button: the next visit opens on the fuel tank.
    void CloseUpgradePanel();
    void SetFirstSelectTgl(int index);
    void ForwardAnimBtn(int index);
    void BackAnimBtn(int index);

    // [SECTION] map

    /// The minimap's drawer button: the minimap comes out, or goes back.
    void MinimapClick();
    /// The minimap comes out; the item bar goes back if it was out.
    void MiniMapShowClick();
    void MiniMapHideClick();
    /// The item bar's drawer button: out (the minimap goes back) or back.
    void InventoryClick();
    /// The minimap's zoom buttons, one step of `zoomValueAdd` within 0..3;
    /// past the end only the click sounds.
    void ZoomIn();
    void ZoomOut();
    /// The whole-map button: the message overlay covers the screen and 0.3 s
    /// later the whole map opens ("ShowMap"), its camera taking the overlay away.
    void WholeMapShow();
    void ShowMap();
    // [SECTION] controls

    /// The pause menu's switches and control type from the stored settings.
    void SoundCheck();
    /// The tune: "Sound" stored, the background source muted or not.
    void SoundToggleClick();
    /// The effects and alarms: "Music" stored, their four sources muted or not.
    void MusicToggleClick();
    /// "vibration" stored and GamePlayManage::isVibration set.
    void VibarationToggleClick();
    /// The pad switch: "Controller" stored, then the pad shown (SetPlayController).
    void ControllerSet();
    /// The first of the default, full-screen and divided toggles that is on
    /// gives the control type, stored in "ControllerType", and the layout
    /// follows; with none on nothing changes. `no` is not used.
    void SelectControllerNo(int no);
    /// The on-screen pad switch: "ControllerTypeSet" 0 on, 1 off (then no
    /// direction control is shown: keys and gamepad drive); the layout follows.
    void ControllerTypeSet();
    /// The layout of "ControllerType": 0 one pad, 1 the full-screen area, 2
    /// the divided area with one pad of its own. Also at the start of play.
    void PlayerControllsSet();
    /// Pad 1 of the layout's pair when "Controller" is 1, else pad 0.
    void SetPlayController();
    /// Hides every pad and both areas.
    void DefaultController();
    void FullScreenActive();
    void DivideControlActive();
    /// The full-screen up zone's image on below the surface, off on it.
    void EnableDisableTopController();
    /// Switches the full-screen up zone's image (the vehicle's depth, its
    /// return to the surface).
    void SetTopControllerImage(bool enabled);
    bool TopControllerImageEnabled();

  private:
    /// Slides a drawer to local x `x` over the drawers' time (linear).
    void SlideDrawer(engine::ObjectId drawer, float x);
    /// Moves a panel's anchored position to `to` over `seconds`; the slide,
    /// or nullptr when the panel is missing (logged).
    engine::Tween* Slide(engine::ObjectId panel, engine::Vec2 to, float seconds);
    /// The balance in memory and in "SaveMoney".
    void SetBalance(int balance);
    void BringInStation(int index);
    void SelectLevel(int shopValue, int value, bool sound);
    void SlidePartButton(int index, float x, bool interactable);
    void ShowMoney(engine::ObjectId text, int balance);
    void SetText(engine::ObjectId text, const std::string& value);
    void SetFill(engine::ObjectId image, float amount);
    void SetShown(engine::ObjectId object, bool shown);
    void TurnNeedle(engine::ObjectId needle, int& tween, float degrees);
    /// Starts a ping-pong pulse of a text's or an image's alpha in `handle`.
    void Pulse(engine::ObjectId graphic, int& handle);
    /// Ends the pulse in `handle`, then fades to `alpha` over `seconds`.
    void StopPulse(engine::ObjectId graphic, int& handle, float alpha, float seconds);
    void ShowHeatLayer(int index, bool shown);
    /// The cooler's limit in whole metres divided into six (0 for no limit).
    static int HeatStep();

    int fuelNeedleID_ = 0, cargoNeedleID_ = 0;
    int buyTicket_ = 0;
};
