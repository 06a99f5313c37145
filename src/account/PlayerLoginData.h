#pragma once
// The login state of the online account for this run. Never stored: every
// start of the game begins logged out. The account client sets it after a
// registration, a login or a log-out; the game start and the save read it.

#include <string>

class PlayerLoginData {
  public:
    /// The account's id from the last registration or login; 0 after log-out.
    static inline int playerID = 0;
    /// The account's user name as the service returned it.
    static inline std::string pUserName;
    /// The account's coin figure; a new game while logged in starts from it.
    static inline int totalCoins = 0;
    static inline bool isLogin = false;

    /// Logged out, as at a program start (a new scene, each test).
    static void Reset() {
        playerID = 0;
        pUserName.clear();
        totalCoins = 0;
        isLogin = false;
    }
};
