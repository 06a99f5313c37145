/*
 * Appends the game's events to a local file, one JSON object to a line. Start schedules the
 * opening events, a loss of focus adds an "Exit", and a sign-in adds the player's name; all of
 * them go through LogEvent. The preference is read there for each event, so a change in the
 * settings takes effect with the next one.
 */
#include "ads/AnalyticsHandle.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SingleInstance.h"
#include "engine/Storage.h"
#include "engine/WallClock.h"
#include "persistence/PrefKeys.h"

AnalyticsHandle* AnalyticsHandle::_instance = nullptr;

namespace {

constexpr float kAppOpenDelay = 2;
// The name the analytics service gives its own app-open event.
constexpr std::string_view kAppOpen = "app_open";

}  // namespace

void AnalyticsHandle::Awake() { engine::ClaimInstance(_instance, this); }

void AnalyticsHandle::OnDestroy() { engine::ReleaseInstance(_instance, this); }

void AnalyticsHandle::Start() {
    isActive = true;
    Invoke("AppOpenEvent", kAppOpenDelay, [this] { AppOpenEvent(); });
}

bool AnalyticsHandle::Allowed() { return engine::prefs().GetInt(PrefKeys::AnalyticsOff.key) != 1; }

void AnalyticsHandle::LogEvent(std::string_view name, std::string_view parameter,
                               std::string_view value) {
    if (!Allowed()) return;
    nlohmann::json line{{"event", name}};
    // Without a parameter the line holds the event alone: {"event":"app_open"}.
    if (!parameter.empty()) line[std::string(parameter)] = value;
    const std::filesystem::path file = engine::storage::DataDirectory() / kFileName;
    // Append mode keeps the lines of earlier runs. If the opening fails, the output below is
    // dropped and the check after it logs the warning.
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    if (!out) engine::log::Warning("analytics: could not write " + file.string());
}

void AnalyticsHandle::AppOpenEvent() {
    LogEvent(kAppOpen, "", "");
    LogEvent("Total Time", "Enter", engine::wallClock().Now().ToText());
}

void AnalyticsHandle::OnApplicationFocus(bool focused) {
    // Until Start has set isActive, a loss of focus is not logged.
    if (!focused && isActive) LogEvent("Total Time", "Exit", engine::wallClock().Now().ToText());
}

void AnalyticsHandle::UserLogManage(const std::string& name) {
    LogEvent("Player Name", "Name", name);
}
