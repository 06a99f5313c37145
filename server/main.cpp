// moltrax-server: the account service of the game. See --help.

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <thread>

#include "AccountServer.h"
#include "ServerOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = accounts::ParseServerOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "moltrax-server: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << accounts::ServerUsage();
        return 0;
    }
    if (!accounts::InitCrypto()) {
        std::cerr << "moltrax-server: libsodium cannot start\n";
        return 1;
    }
    // SIGTERM and SIGINT are taken by one thread of ours with sigwait, so that
    // the stop runs as ordinary code; every thread started after this inherits
    // the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<accounts::AccountStore> store;
    try {
        store = accounts::OpenStore(options->database);
    } catch (const accounts::StoreError& e) {
        std::cerr << "moltrax-server: " << e.what() << "\n";
        return 1;
    }
    accounts::Outbox outbox(options->outbox);
    if (!outbox.Open(error)) {
        std::cerr << "moltrax-server: " << error << "\n";
        return 1;
    }
    accounts::AccountServer server(options->config, *store, outbox);
    if (!server.Bind(error)) {
        std::cerr << "moltrax-server: " << error << "\n";
        return 1;
    }
    bool tls = !options->config.tlsCert.empty();
    std::cout << "moltrax-server listening on " << (tls ? "https" : "http") << "://"
              << options->config.host << ":" << server.port() << "/" << std::endl;

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::cerr << "moltrax-server: stopping\n";
        server.Stop();
    });
    server.Run();
    // Run also ends when the socket fails; wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::cerr << "moltrax-server: stopped\n";
    return 0;
}
