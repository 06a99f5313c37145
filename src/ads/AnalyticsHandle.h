#pragma once
// The game's analytics: the app being opened, the time the player enters and
// leaves, and the player's name from the game services, written as JSON
// lines to "analytics.jsonl" in the data directory (the desktop's analytics
// service; a line is {"event": NAME, PARAMETER: VALUE}). Nothing is written
// while the player has switched analytics off in the settings (preference
// "AnalyticsOff" 1). A single instance reached through `_instance`.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Component.h"

class AnalyticsHandle : public engine::Component {
  public:
    static AnalyticsHandle* _instance;

    static constexpr const char* kFileName = "analytics.jsonl";

    /// Set at the start and never cleared: every loss of focus is logged.
    bool isActive = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The player leaving the game logs its "Exit"; coming back logs nothing.
    void OnApplicationFocus(bool focused) override;

    void AppOpenEvent();
    /// After a sign-in to the game services.
    void UserLogManage(const std::string& name);

    /// Whether the player lets the game write its analytics.
    static bool Allowed();

  private:
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
};
