/*
 * Collects the player's totals in memory and saves them through a background writer. Game events
 * arrive by the static calls, which find the instance through Owner, change a total and call
 * Changed to mark the record dirty and refresh an open panel. Update adds playing time and writes
 * at intervals; Write only hands the record over, and TakeWrites later learns how it went and
 * marks the record dirty again after a failure.
 */
#include "frontend/PlayerStatistics.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"

PlayerStatistics* PlayerStatistics::instance = nullptr;

namespace {

// A count read from the file: a whole number from 0 up, else 0.
std::int64_t Count(const nlohmann::json& record, const char* field) {
    const auto it = record.find(field);
    // A fraction such as 2.5 counts as 0. An unsigned value too large for 64 signed bits turns
    // negative in the conversion, so the line below makes it 0 as well.
    if (it == record.end() || !it->is_number_integer()) return 0;
    return std::max<std::int64_t>(it->get<std::int64_t>(), 0);
}

void ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

}  // namespace

void PlayerStatistics::Awake() {
    instance = this;
    const std::filesystem::path file = File();
    std::error_code ec;
    // The error_code form reports a failed check as false instead of throwing.
    if (!std::filesystem::exists(file, ec)) return;  // a first start
    std::string error;
    const auto bytes = engine::storage::ReadFile(file, &error);
    // The last argument turns parse exceptions off: bad text gives a discarded value and an
    // unreadable file a null one, and both fail the is_object test below.
    const nlohmann::json record =
        bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false)
              : nlohmann::json();
    if (!record.is_object()) {
        // Moved away before counting starts, since the next write would otherwise replace the
        // damaged file.
        const std::filesystem::path aside = engine::storage::KeepAside(file);
        engine::log::Warning("statistics: " + (bytes ? file.string() + " is not a record" : error) +
                             "; kept as " + aside.string() + ", counting from 0");
        return;
    }
    // Limited while still 64 bits wide, because a larger number would not survive the cast to int.
    deepestDepth = static_cast<int>(
        std::min<std::int64_t>(Count(record, "deepestDepth"), std::numeric_limits<int>::max()));
    tilesDrilled = Count(record, "tilesDrilled");
    oreSold = Count(record, "oreSold");
    coinsEarned = Count(record, "coinsEarned");
    secondsPlayed = static_cast<double>(Count(record, "secondsPlayed"));
}

void PlayerStatistics::Update() {
    // Comes before the play check so that failed writes are also noticed while no game is running.
    TakeWrites();
    if (!GamePlayManage::isPlayGame) return;
    const double dt = time().deltaTime;
    secondsPlayed += dt;
    sinceWrite_ += dt;
    if (sinceWrite_ >= kWriteEverySeconds) Write();
}

void PlayerStatistics::OnApplicationFocus(bool focused) {
    if (!focused && dirty_) Write();
}

void PlayerStatistics::OnDestroy() {
    // Playing time alone does not set dirty_, so sinceWrite_ is tested too; otherwise the last
    // seconds of an uneventful game would be lost.
    if (dirty_ || sinceWrite_ > 0) Write();
    FinishWriting();  // the record on the disk before the game ends
    // A newer instance may have taken the pointer in its own Awake, and must keep it.
    if (instance == this) instance = nullptr;
}

std::filesystem::path PlayerStatistics::File() const {
    return engine::storage::DataDirectory() / kFileName;
}

void PlayerStatistics::Write() {
    const nlohmann::json record = {{"deepestDepth", deepestDepth},
                                   {"tilesDrilled", tilesDrilled},
                                   {"oreSold", oreSold},
                                   {"coinsEarned", coinsEarned},
                                   {"secondsPlayed", static_cast<std::int64_t>(secondsPlayed)}};
    writer_.ReplaceFile(File(), record.dump(1) + "\n");
    // Cleared when the record is handed over, not when it reaches the disk; TakeWrites sets it
    // again if the write fails.
    dirty_ = false;
    sinceWrite_ = 0;
}

void PlayerStatistics::FinishWriting() {
    // Finish has to come first, so that the outcome of the last write is there for TakeWrites to
    // log.
    writer_.Finish();
    TakeWrites();
}

void PlayerStatistics::TakeWrites() {
    for (const engine::storage::FileWriter::Outcome& outcome : writer_.TakeOutcomes()) {
        if (outcome.written) continue;
        engine::log::Warning("statistics: not written: " + outcome.error);
        dirty_ = true;  // written again at the next write: 30 s on, focus lost or the end
    }
}

void PlayerStatistics::Changed() {
    dirty_ = true;
    // A hidden panel is left alone, as OpenStatisticsClick fills the texts before showing it.
    if (engine::GameObject* panel = scene().Find(statisticsPanel); panel && panel->activeSelf())
        ShowRecord();
}

PlayerStatistics* PlayerStatistics::Owner(const char* event) {
    if (!instance)
        engine::log::Warning(std::string("statistics: not counted, none in the scene: ") + event);
    return instance;
}

void PlayerStatistics::DepthReached(int metres) {
    PlayerStatistics* s = Owner("depth");
    // Only a new maximum counts: with a record of 120, reaching 120 again changes nothing and
    // causes no write.
    if (!s || metres <= s->deepestDepth) return;
    s->deepestDepth = metres;
    s->Changed();
}

void PlayerStatistics::TileDrilled() {
    if (PlayerStatistics* s = Owner("tile drilled")) {
        ++s->tilesDrilled;
        s->Changed();
    }
}

void PlayerStatistics::OreSold(int units) {
    PlayerStatistics* s = Owner("ore sold");
    // Zero and negative amounts are ignored, so the total never goes down through this call.
    if (!s || units <= 0) return;
    s->oreSold += units;
    s->Changed();
}

void PlayerStatistics::CoinsEarned(int coins) {
    PlayerStatistics* s = Owner("coins earned");
    if (!s || coins <= 0) return;
    s->coinsEarned += coins;
    s->Changed();
}

void PlayerStatistics::OpenStatisticsClick() {
    ClickSound();
    ShowRecord();
    if (engine::GameObject* panel = scene().Find(statisticsPanel)) panel->SetActive(true);
}

void PlayerStatistics::CloseStatisticsClick() {
    ClickSound();
    if (engine::GameObject* panel = scene().Find(statisticsPanel)) panel->SetActive(false);
}

void PlayerStatistics::ShowRecord() {
    const auto set = [this](engine::ObjectId id, const std::string& value) {
        engine::GameObject* g = scene().Find(id);
        if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) t->text = value;
    };
    set(depthTxt, std::to_string(deepestDepth) + " M");
    set(tilesTxt, std::to_string(tilesDrilled));
    set(oreTxt, std::to_string(oreSold));
    set(coinsTxt, "$ " + std::to_string(coinsEarned));
    set(timeTxt, PlayTime(secondsPlayed));
}

std::string PlayerStatistics::PlayTime(double seconds) {
    const auto total = static_cast<long long>(std::max(seconds, 0.0));
    // 7530 seconds give h = 2 and m = 125 % 60 = 5, shown as "2 h 05 min" with the 30 seconds
    // dropped. 3599 still reads "59 min 59 s", and a negative time reads "0 s".
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char text[48];
    if (h > 0) {
        std::snprintf(text, sizeof text, "%lld h %02lld min", h, m);
    } else if (m > 0) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", m, s);
    } else {
        std::snprintf(text, sizeof text, "%lld s", s);
    }
    return text;
}
