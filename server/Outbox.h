#pragma once
// Outgoing mail as files in a directory, for a mail relay (or a person) to
// pick up: this machine runs no mail server. Each message is one file named
// by its time and a random number, written to a temporary name and renamed,
// so that a reader never sees half a message.

#include <filesystem>
#include <string>

namespace accounts {

class Outbox {
  public:
    explicit Outbox(std::filesystem::path dir) : dir_(std::move(dir)) {}

    /// Creates the directory when missing; false with `error` set when it cannot.
    bool Open(std::string& error);
    /// Writes one message; false when the file cannot be written.
    bool Send(const std::string& to, const std::string& subject, const std::string& body);

    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace accounts
