/*
 * Turns a message into a file in the outbox directory, building it under a .part name and giving
 * it the .eml name only once it is complete.
 */
#include "Outbox.h"

#include <chrono>
#include <fstream>

#include "Passwords.h"

namespace accounts {

bool Outbox::Open(std::string& error) {
    std::error_code ec;
    // An existing directory is no error, so reopening an outbox succeeds.
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
        error = "cannot create the outbox " + dir_.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool Outbox::Send(const std::string& to, const std::string& subject, const std::string& body) {
    auto now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    // The name is ours alone: a time and random digits, nothing from the request.
    std::string name = std::to_string(now) + "-" + RandomToken().substr(0, 16);
    std::filesystem::path part = dir_ / (name + ".part");
    {
        std::ofstream out(part, std::ios::binary);
        out << "To: " << to << "\r\nSubject: " << subject
            << "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
            << body;
        // Flushing brings buffered write errors out before the rename, so a failed write leaves no
        // .eml file; the scope then closes the stream.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, dir_ / (name + ".eml"), ec);
    return !ec;
}

}  // namespace accounts
