#pragma once
// The real account server as a child process on a free loopback port, with
// its own SQLite file and outbox in a temporary folder; stopped with SIGTERM
// (which must end it cleanly) when the test is done.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

class ServerProcess {
  public:
    ServerProcess() {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("moltrax-server-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Start();
    }
    ~ServerProcess() {
        Stop();
        std::filesystem::remove_all(dir_);
    }

    /// The base address the game uses, ending with a slash.
    const std::string& url() const { return url_; }
    const std::filesystem::path& outbox() const { return outbox_; }

    /// SIGTERM, and the exit status (0 for a clean shutdown); -1 if not running.
    int Stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    void Start() {
        outbox_ = dir_ / "outbox";
        const std::string out = (dir_ / "stdout.txt").string();
        const std::string db = "sqlite:" + (dir_ / "accounts.db").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            std::freopen(out.c_str(), "w", stdout);
            std::freopen((dir_ / "stderr.txt").c_str(), "w", stderr);
            ::execl(MOLTRAX_SERVER_BIN, MOLTRAX_SERVER_BIN, "--listen", "127.0.0.1:0", "--database",
                    db.c_str(), "--outbox", outbox_.c_str(), "--hash-cost", "min",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The server prints its address once it listens; bounded wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const std::regex line(R"(listening on (http://127\.0\.0\.1:[0-9]+/))");
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(out);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            std::smatch m;
            if (std::regex_search(text, m, line)) {
                url_ = m[1];
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the account server did not start";
    }

    static inline int next_ = 0;
    std::filesystem::path dir_, outbox_;
    std::string url_;
    pid_t pid_ = -1;
};
