// Load on the account server over the loopback address: N clients at once,
// each with its own connection, log in, add coins and take them back, over and
// over, for a fixed time. Prints the throughput and the latency percentiles
// and fails on any error or on a final balance that is off. Bounded in time
// (--seconds, at most 120) and in requests (100000 per client).
//
//   bench_account_server [--clients 200] [--seconds 30] [--database URL | --postgres]
//
// --postgres runs on a throwaway PostgreSQL cluster started for the run.
// Passwords are hashed at libsodium's minimum cost: the hash of a real server
// costs 64 MiB each, which 200 logins at once would not fit on this machine.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "AccountServer.h"
#include "AccountStore.h"
#include "Outbox.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each client thread fills its own Result and main merges them after the join, so none of the
// fields needs a lock.
struct Result {
    std::vector<double> latencies;  // milliseconds
    int errors = 0;
    // Only the first failure is kept as text; later ones just raise the count.
    std::string firstError;
};

// Sends one form and times it from `mark`, then moves `mark` to the moment the reply came. In a
// chain of calls each sample therefore also holds the client's own work since the previous reply,
// such as parsing it. Returns a null json on any failure, which the caller can test.
nlohmann::json Post(httplib::Client& client, const char* path, const httplib::Params& form,
                    Result& result, Clock::time_point& mark) {
    auto res = client.Post(path, form);
    auto now = Clock::now();
    // Recorded before the reply is checked, so failed requests count in the percentiles and the
    // throughput too.
    result.latencies.push_back(std::chrono::duration<double, std::milli>(now - mark).count());
    mark = now;
    if (!res || res->status != 200) {
        if (result.firstError.empty())
            result.firstError =
                std::string(path) + ": " +
                (res ? "status " + std::to_string(res->status) : httplib::to_string(res.error()));
        ++result.errors;
        return {};
    }
    // With exceptions off, a body that is not JSON gives a discarded value, which fails the
    // is_object test below. That test must come first, because value() throws on anything but an
    // object. A missing ResultCode reads as 0 and counts as an error.
    auto reply = nlohmann::json::parse(res->body, nullptr, false);
    if (!reply.is_object() || reply.value("ResultCode", 0) != 1) {
        if (result.firstError.empty()) result.firstError = std::string(path) + ": " + res->body;
        ++result.errors;
        return {};
    }
    return reply;
}

}  // namespace

// Exits with 0 on a good run, 1 on a failure and 2 on bad arguments.
int main(int argc, char** argv) {
    int clients = 200;
    double seconds = 30;
    std::string database;
    bool postgres = false;
    // An option that lacks its value falls through to the usage message. Text that is not a number
    // reads as 0 and is clamped up to 1.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--clients" && i + 1 < argc) {
            clients = std::clamp(std::atoi(argv[++i]), 1, 1000);
        } else if (a == "--seconds" && i + 1 < argc) {
            seconds = std::clamp(std::atof(argv[++i]), 1.0, 120.0);
        } else if (a == "--database" && i + 1 < argc) {
            database = argv[++i];
        } else if (a == "--postgres") {
            postgres = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--clients N] [--seconds S] [--database URL | --postgres]\n",
                         argv[0]);
            return 2;
        }
    }
    const auto dir = std::filesystem::temp_directory_path() / "moltrax-bench-account";
    // The directory name is the same for every run, so whatever an interrupted run left behind
    // goes first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string cluster = std::string(MOLTRAX_PG_CLUSTER) + " ";
    if (postgres) {
        if (std::system((cluster + "start " + dir.string() + "/pg").c_str()) != 0) return 1;
        // The cluster's address replaces one given with --database.
        std::ifstream in(dir / "pg" / "url");
        std::getline(in, database);
    }
    if (database.empty()) database = "sqlite:" + (dir / "accounts.db").string();

    // The block below ends the server, the outbox and the store before the cluster is stopped and
    // their directory removed.
    int status = 0;
    {
        accounts::InitCrypto();
        auto store = accounts::OpenStore(database);
        accounts::Outbox outbox(dir / "outbox");
        accounts::ServerConfig config;
        // Port 0 lets the system pick a free one, read back with port() after Bind.
        config.port = 0;
        config.hashCost = accounts::HashCost::Minimum;
        // Each client holds its connection open for the whole run, so there is a thread for each
        // and 8 to spare: 200 clients give 208.
        config.threads = clients + 8;
        accounts::AccountServer server(config, *store, outbox);
        std::string error;
        if (!server.Bind(error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            return 1;
        }
        std::thread serving([&] { server.Run(); });
        const int port = server.port();

        // Every client gets an account first.
        std::vector<std::string> names;
        // Done one by one and outside the timed part. The final check counts on these accounts
        // starting with 0 coins.
        for (int c = 0; c < clients; ++c) {
            names.push_back("miner" + std::to_string(c));
            httplib::Client client("127.0.0.1", port);
            auto res = client.Post("/register/users",
                                   httplib::Params{{"firstname", "Bench"},
                                                   {"lastname", "Miner"},
                                                   {"username", names.back()},
                                                   {"email", names.back() + "@example.org"},
                                                   {"password", "pickaxe1"},
                                                   {"coins", "-1"}});
            if (!res || res->status != 200) {
                std::fprintf(stderr, "bench: registration %d failed\n", c);
                // Keeps the client threads below from starting, and the run ends as failed.
                status = 1;
            }
        }

        // Sized before any thread starts: the threads hold references to the elements, which
        // growing the vector would break.
        std::vector<Result> results(static_cast<std::size_t>(clients));
        std::vector<std::thread> threads;
        std::atomic<long> rounds = 0;
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration<double>(seconds);
        for (int c = 0; c < clients && status == 0; ++c) {
            // `c` is copied because the loop goes on changing it; everything else is shared by
            // reference and outlives the join.
            threads.emplace_back([&, c] {
                Result& r = results[static_cast<std::size_t>(c)];
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                // Stops small requests from being held back to be sent together, which would show
                // up as latency.
                client.set_tcp_nodelay(true);
                client.set_read_timeout(30, 0);
                // 33000 rounds of 3 requests make 99000, within the limit of 100000. The clock is
                // checked only between rounds, so a round once begun is finished.
                for (int n = 0; n < 33000 && Clock::now() < end; ++n) {
                    auto mark = Clock::now();
                    auto login = Post(client, "/login/users",
                                      {{"username", names[static_cast<std::size_t>(c)]},
                                       {"password", "pickaxe1"}},
                                      r, mark);
                    // Without a session the coin calls cannot be made, so the round is dropped and
                    // not counted.
                    if (login.is_null()) continue;
                    const std::string id = std::to_string(login["user_id"].get<long>());
                    const std::string session = login["session"];
                    Post(client, "/coins/add",
                         {{"user_id", id}, {"coins", "5"}, {"type", "1"}, {"session", session}}, r,
                         mark);
                    Post(client, "/coins/deduct",
                         {{"user_id", id}, {"coins", "3"}, {"session", session}}, r, mark);
                    ++rounds;
                }
            });
        }
        for (auto& t : threads) t.join();
        // Taken after the last round ends, so requests/s is based on the real time, not on
        // --seconds.
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

        std::vector<double> all;
        int errors = 0;
        std::string firstError;
        for (const auto& r : results) {
            all.insert(all.end(), r.latencies.begin(), r.latencies.end());
            errors += r.errors;
            if (firstError.empty()) firstError = r.firstError;
        }
        std::sort(all.begin(), all.end());
        // Takes the sample at index p * size of the sorted list: of 1000 samples, p50 is the one
        // at index 500. The min keeps the index inside the list, and no samples give 0.
        auto pct = [&](double p) {
            return all.empty()
                       ? 0.0
                       : all[std::min(all.size() - 1, static_cast<std::size_t>(p * all.size()))];
        };
        // Each finished round leaves 2 coins on its account.
        long long coins = 0;
        for (const auto& name : names) {
            // Read straight from the store, not through the server. An account that is not found
            // adds nothing and shows up as a shortfall.
            if (auto account = store->FindByUsername(name)) coins += account->coins;
        }
        // Only the part of the URL before the colon is printed, such as "sqlite".
        std::printf("account server on %s: %d clients for %.1f s\n",
                    postgres ? "PostgreSQL" : database.substr(0, database.find(':')).c_str(),
                    clients, elapsed);
        std::printf("  requests %zu, %.0f requests/s, errors %d\n", all.size(),
                    all.size() / elapsed, errors);
        std::printf("  latency ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", pct(0.5), pct(0.9),
                    pct(0.99), all.empty() ? 0.0 : all.back());
        std::printf("  coins on the accounts %lld, expected %ld\n", coins, 2 * rounds.load());
        if (!firstError.empty()) std::printf("  first error: %s\n", firstError.c_str());
        if (errors > 0 || coins != 2 * rounds.load()) status = 1;
        // Stop must come before the join, which waits for Run to return.
        server.Stop();
        serving.join();
    }
    if (postgres) std::system((cluster + "stop " + dir.string() + "/pg").c_str());
    std::filesystem::remove_all(dir);
    return status;
}
