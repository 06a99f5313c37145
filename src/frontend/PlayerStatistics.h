#pragma once
// The player's record over every game on this machine: the deepest depth
// reached, the tiles drilled, the ore sold at the metallurgy site, the coins
// earned (sales, missions, gems, the calendar, rewards; not a game's
// starting money or a load) and the time played. Kept in "statistics.json" in
// the data directory, untouched by New game, and shown in the statistics
// panel of the main menu and the pause menu. A single instance reached
// through `instance`; the game's events reach it through the static calls
// below, which say in the log when the scene has none.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/FileWriter.h"
#include "engine/ObjectId.h"

class PlayerStatistics : public engine::Component {
  public:
    static PlayerStatistics* instance;
    static constexpr const char* kFileName = "statistics.json";
    /// Game seconds played between two writes of the file at most.
    static constexpr double kWriteEverySeconds = 30;

    // The record.
    int deepestDepth = 0;  // metres
    std::int64_t tilesDrilled = 0;
    std::int64_t oreSold = 0;  // units of cargo
    std::int64_t coinsEarned = 0;
    double secondsPlayed = 0;

    // The panel: its root (hidden until opened) and the five value texts.
    engine::ObjectId statisticsPanel;
    engine::ObjectId depthTxt, tilesTxt, oreTxt, coinsTxt, timeTxt;

    /// Reads the file; a damaged one is kept aside and the record starts at 0.
    void Awake() override;
    /// Counts the time of a running game (paused time does not count).
    void Update() override;
    /// The file is brought up to date when the window loses the focus and
    /// when the game ends; the game's end waits for that write. The file is
    /// written by a writer thread, never inside a frame.
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    static void DepthReached(int metres);
    static void TileDrilled();
    static void OreSold(int units);
    static void CoinsEarned(int coins);

    void OpenStatisticsClick();
    void CloseStatisticsClick();
    /// The panel's texts from the record.
    void ShowRecord();
    /// Waits until the record handed to the writer is on the disk; logs a
    /// write that failed.
    void FinishWriting();

    /// "2 h 05 min", "12 min 40 s", "35 s".
    static std::string PlayTime(double seconds);

  private:
    static PlayerStatistics* Owner(const char* event);
    std::filesystem::path File() const;
    /// Hands the record to the writer.
    void Write();
    /// Logs a write that failed; the record is then written again at the next change.
    void TakeWrites();
    void Changed();

    bool dirty_ = false;
    double sinceWrite_ = 0;
    engine::storage::FileWriter writer_;
};
