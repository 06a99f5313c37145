#pragma once
// Web transfers that never hold up a frame: form posts and plain GETs through
// libcurl's multi interface. Nothing runs on a thread of ours; Pump() moves
// every transfer on as far as it can without waiting and is called by whoever
// awaits one, once a frame (a routine's WaitUntil). Certificates are always
// checked; every transfer has a connection and a total time-out.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

/// One transfer; `done` turns true once, after which the rest is final.
struct Transfer {
    bool done = false;
    /// No connection error, no time-out and a status below 400.
    bool ok = false;
    long status = 0;
    std::string body;
    /// What went wrong when !ok: libcurl's message or "HTTP status N".
    std::string error;
};

/// A form's fields in the order they were added.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    long connectTimeoutSeconds = 5;
    long timeoutSeconds = 15;
    /// A PEM file of the authorities to trust instead of the system's (a
    /// private server's own CA); empty for the system's.
    std::string caFile;
    /// Replies longer than this fail the transfer.
    std::size_t maxBodyBytes = 1 << 20;
};

/// True for the addresses the game may send to: https, or http to the
/// machine itself (127.0.0.0/8, localhost, [::1]) for a local server.
bool AllowedAddress(const std::string& url);

class HttpClient {
  public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a POST of `form` URL-encoded. An address AllowedAddress refuses
    /// fails at once (done, !ok) and nothing is sent.
    std::shared_ptr<Transfer> Post(const std::string& url, const Form& form);
    std::shared_ptr<Transfer> Get(const std::string& url);

    /// Moves every transfer on without waiting and finishes those that ended.
    void Pump();
    /// Transfers started and not yet finished.
    std::size_t running() const { return active_.size(); }

    /// The form as "key=value&..." with both sides percent-encoded.
    static std::string Encode(const Form& form);

  private:
    struct Active;
    std::shared_ptr<Transfer> Start(const std::string& url, const std::string* postBody);

    HttpOptions options_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Active>> active_;
};

}  // namespace engine::net
