// moltrax-kill-target: the game's own file code, run in a loop for the kill
// campaign (tools/kill-campaign.sh) to kill -9 at random moments, and the
// checks of what the kill left behind.
//
//   moltrax-kill-target save DIR             saves a 500 x 100 mine again and again, the
//                                            coin figure one up each time; prints each
//                                            figure once its save is complete
//   moltrax-kill-target settings DIR         writes the settings again and again,
//                                            "ttlGameLaunch" one up each time; prints each
//                                            figure once its write is complete
//   moltrax-kill-target damaged DIR COINS    a good save of COINS as the backup, and the save
//                                            itself damaged (odd COINS) or missing (even)
//   moltrax-kill-target restore DIR          prints "ready" and loads the game, which
//                                            restores the backup
//   moltrax-kill-target check-save DIR N     the save holds N or N + 1 coins (the old or the
//                                            new game) and its backup reads
//   moltrax-kill-target check-settings DIR N the settings read whole, "ttlGameLaunch" N or
//                                            N + 1 and every other setting as written
//   moltrax-kill-target check-restore DIR C  loading now gives the game of C coins, and so
//                                            does the save file afterwards
//
// Exit status: 0 done (checks: as expected), 1 a check failed (the message
// says what), 2 a usage error. Every check also says "midway" when the kill
// left a temporary file behind, that is, it came in the middle of a write.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/StandInServices.h"
#include "engine/Storage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "world/MineData.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 500;
constexpr int kColumns = 100;
// Settings the campaign writes beside the counter, checked unchanged.
constexpr std::pair<const PrefKey*, int> kOtherSettings[] = {{&PrefKeys::Sound, 1},
                                                             {&PrefKeys::Music, 0},
                                                             {&PrefKeys::vibration, 1},
                                                             {&PrefKeys::FirstTimeGame, 1},
                                                             {&PrefKeys::Startgame, 1}};

int Fail(const std::string& why) {
    std::fprintf(stderr, "moltrax-kill-target: %s\n", why.c_str());
    return 1;
}

bool Midway(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (engine::storage::IsTemporaryName(entry.path().filename().string())) return true;
    }
    return false;
}

int Passed(const fs::path& dir) {
    std::printf(Midway(dir) ? "ok midway\n" : "ok\n");
    return 0;
}

playerDataStore Mine(int coins) {
    playerDataStore r;
    for (int k = 0; k < kRows * kColumns; ++k) {
        r.gridData.Add(k, k % 7);
        r.gridColorData.Add(k, k < 3 * kColumns ? 1 : 0);
    }
    r.storeMoney = coins;
    return r;
}

// The game's save in a scene of its own, saving to DIR.
struct SaveScene {
    explicit SaveScene(const fs::path& dir) {
        mine = &scene.CreateObject("MineData").AddComponent<MineData>();
        save = &scene.CreateObject("SaveAndLoadData").AddComponent<SaveAndLoadData>();
        save->saveFile = dir / kPlayerInfoFileName;
    }
    engine::Prefs prefs{""};
    engine::ScopedCurrent<engine::Prefs> installed{prefs};
    engine::Scene scene{1};
    MineData* mine = nullptr;
    SaveAndLoadData* save = nullptr;
};

int Save(const fs::path& dir) {
    SaveScene s(dir);
    const playerDataStore mine = Mine(0);
    s.save->gridIndex = mine.gridData;
    s.save->gridColor = mine.gridColorData;
    for (int coins = 0;; ++coins) {
        s.prefs.SetInt(PrefKeys::SaveMoney.key, coins);
        s.save->SaveData();
        s.save->FinishSaving();
        std::printf("%d\n", coins);
        std::fflush(stdout);
    }
}

int Settings(const fs::path& dir) {
    engine::Prefs prefs(dir / engine::Prefs::kFileName);
    for (const auto& [key, value] : kOtherSettings) prefs.SetInt(key->key, value);
    for (int n = 0;; ++n) {
        prefs.SetInt(PrefKeys::ttlGameLaunch.key, n);
        // Written by the store's writer thread; the figure is printed once it is on the disk.
        if (!prefs.Save()) return Fail("the settings could not be written");
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

int Damaged(const fs::path& dir, int coins) {
    const fs::path file = dir / kPlayerInfoFileName;
    const std::vector<std::uint8_t> bytes = EncodePlayerInfo(Mine(coins));
    std::string error;
    if (!engine::storage::ReplaceFile(PlayerInfoBackupPath(file), bytes, &error))
        return Fail(error);
    if (coins % 2 == 0) return 0;
    const std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + bytes.size() / 2);
    return engine::storage::ReplaceFile(file, half, &error) ? 0 : Fail(error);
}

int Restore(const fs::path& dir) {
    SaveScene s(dir);
    s.prefs.SetInt(PrefKeys::NewUpdate.key, 1);
    std::printf("ready\n");
    std::fflush(stdout);
    s.save->LoadData();
    std::printf("loaded %d\n", s.prefs.GetInt(PrefKeys::SaveMoney.key));
    return 0;
}

int CheckSave(const fs::path& dir, int n) {
    const fs::path file = dir / kPlayerInfoFileName;
    std::string error;
    const auto record = ReadPlayerInfo(file, error);
    if (!record) return Fail("the save does not read: " + error);
    if (record->storeMoney != n && record->storeMoney != n + 1) {
        return Fail("the save holds " + std::to_string(record->storeMoney) + " coins, expected " +
                    std::to_string(n) + " or " + std::to_string(n + 1));
    }
    std::error_code ec;
    if (fs::exists(PlayerInfoBackupPath(file), ec) &&
        !ReadPlayerInfo(PlayerInfoBackupPath(file), error)) {
        return Fail("the backup does not read: " + error);
    }
    return Passed(dir);
}

int CheckSettings(const fs::path& dir, int n) {
    std::string error;
    const auto bytes = engine::storage::ReadFile(dir / engine::Prefs::kFileName, &error);
    if (!bytes) return Fail(error);
    const nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, false);
    if (!doc.is_object()) return Fail("the settings file is not a whole JSON object");
    const nlohmann::json counter = doc.value(PrefKeys::ttlGameLaunch.key, nlohmann::json());
    if (!counter.is_number_integer() || (counter != n && counter != n + 1)) {
        return Fail("ttlGameLaunch is " + counter.dump() + ", expected " + std::to_string(n) +
                    " or " + std::to_string(n + 1));
    }
    for (const auto& [key, value] : kOtherSettings) {
        if (doc.value(std::string(key->key), nlohmann::json()) != value) {
            return Fail("the setting " + std::string(key->key) + " was lost or changed");
        }
    }
    return Passed(dir);
}

int CheckRestore(const fs::path& dir, int coins) {
    const bool midway = Midway(dir);
    {
        SaveScene s(dir);
        s.prefs.SetInt(PrefKeys::NewUpdate.key, 1);
        s.save->LoadData();
        if (s.save->lastLoadProblem == SaveAndLoadData::LoadProblem::Unreadable) {
            return Fail("the load found no readable save nor backup");
        }
        const int loaded = s.prefs.GetInt(PrefKeys::SaveMoney.key);
        if (loaded != coins) {
            return Fail("the load gave a game of " + std::to_string(loaded) + " coins, expected " +
                        std::to_string(coins));
        }
    }
    std::string error;
    const auto record = ReadPlayerInfo(dir / kPlayerInfoFileName, error);
    if (!record || record->storeMoney != coins) {
        return Fail("after the load the save is not the game: " + error);
    }
    std::printf(midway ? "ok midway\n" : "ok\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetLevel(engine::log::Level::Off);
    engine::StandInServices services;  // the modes install their own store over it
    const std::string mode = argc > 2 ? argv[1] : "";
    const fs::path dir = argc > 2 ? argv[2] : "";
    const int n = argc > 3 ? std::atoi(argv[3]) : 0;
    if (argc == 3 && mode == "save") return Save(dir);
    if (argc == 3 && mode == "settings") return Settings(dir);
    if (argc == 3 && mode == "restore") return Restore(dir);
    if (argc == 4 && mode == "damaged") return Damaged(dir, n);
    if (argc == 4 && mode == "check-save") return CheckSave(dir, n);
    if (argc == 4 && mode == "check-settings") return CheckSettings(dir, n);
    if (argc == 4 && mode == "check-restore") return CheckRestore(dir, n);
    std::fprintf(stderr, "usage: moltrax-kill-target MODE DIR [N] (see tools/kill-target.cpp)\n");
    return 2;
}
