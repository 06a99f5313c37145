#pragma once
// The diagnostic log: one place every piece writes to. Lines go to stderr
// (from the chosen level up) and, once a data directory is known, to its
// "moltrax.log" as well.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

/// Parses "debug", "info", "warning", "error" or "off"; false for anything else.
bool ParseLevel(std::string_view text, Level& out);

/// Lines below this level are dropped (default Warning on stderr).
void SetLevel(Level level);
Level GetLevel();

/// Also appends every line at or above the level to this file (empty path: none).
void SetFile(const std::filesystem::path& file);

void Write(Level level, std::string_view message);
inline void Debug(std::string_view m) { Write(Level::Debug, m); }
inline void Info(std::string_view m) { Write(Level::Info, m); }
inline void Warning(std::string_view m) { Write(Level::Warning, m); }
inline void Error(std::string_view m) { Write(Level::Error, m); }

/// Writes a warning only the first time this exact key is seen in the process.
void WarningOnce(std::string_view key, std::string_view message);

/// Tests capture the lines written while a Capture is alive; those lines are
/// not written to stderr (the file still gets them).
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::string& text() const { return text_; }
    bool Contains(std::string_view s) const { return text_.find(s) != std::string::npos; }

  private:
    friend void Write(Level, std::string_view);
    std::string text_;
    Capture* previous_;
};

}  // namespace engine::log
