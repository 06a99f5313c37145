/*
 * Runs HTTP requests without blocking, on curl's multi interface. Post and Get go through Start,
 * which returns a shared Transfer at once; the data moves only inside Pump, so the owner must keep
 * calling it until done is set. During Pump curl delivers the reply through Active::Write, and
 * Pump then records the outcome and frees the handle. Until then active_ keeps alive the buffers
 * that curl uses.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine::net {
namespace {

// curl needs its global setup before other calls; call_once runs it a single time and makes other
// threads wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the machine itself: "localhost", [::1] or a numeric 127.x.y.z (a
// name that merely starts with "127." is somewhere else).
bool LoopbackHost(const std::string& host) {
    in_addr v4{};
    // ntohl puts the first number of the address in the top byte, so the shift leaves 127 for the
    // whole 127.x.y.z range.
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
}

}  // namespace

// Takes https to any host but plain http only to this machine. For "localhost:8080/a" the
// authority is "localhost:8080" and the host "localhost". The scheme must be in lower case.
bool AllowedAddress(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    if (url.rfind("http://", 0) != 0) return false;
    std::string rest = url.substr(7);
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // The real host follows the '@'; cutting at the first colon could mistake a user name such as
    // "localhost" for it.
    if (authority.find('@') != std::string::npos) return false;
    std::string host = authority;
    if (host.rfind("[", 0) == 0) {
        // An IPv6 address has colons of its own, so the cut is at the bracket. Without a closing
        // one, npos + 1 wraps to 0 and the empty host is refused.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return LoopbackHost(host);
}

// curl holds raw pointers to this object, its error buffer and its postBody, so it lives behind a
// unique_ptr and keeps its address when active_ grows.
struct HttpClient::Active {
    CURL* easy = nullptr;
    std::shared_ptr<Transfer> transfer;
    std::string postBody;  // curl reads it while the transfer runs
    std::size_t maxBody = 0;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* a = static_cast<Active*>(self);
        std::size_t bytes = size * count;
        // A reply of exactly maxBody bytes passes. With a limit of 1000 and 900 stored, a block of
        // 101 is refused whole and the 900 stay in the body.
        if (a->transfer->body.size() + bytes > a->maxBody) {
            a->tooLong = true;
            return 0;  // ends the transfer with a write error
        }
        a->transfer->body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
    GlobalInit();
    multi_ = curl_multi_init();
}

// Each handle leaves the multi handle before being freed, and the multi handle goes last.
// Transfers cut off here keep done false.
HttpClient::~HttpClient() {
    for (auto& a : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), a->easy);
        curl_easy_cleanup(a->easy);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Escapes keys and values separately, so their own '&' and '=' cannot split a field: key "a b"
// with value "1&2" gives "a%20b=1%262".
std::string HttpClient::Encode(const Form& form) {
    std::string out;
    for (const auto& [key, value] : form) {
        if (!out.empty()) out += '&';
        for (const std::string* part : {&key, &value}) {
            char* escaped = curl_easy_escape(nullptr, part->data(), static_cast<int>(part->size()));
            out += escaped ? escaped : "";
            curl_free(escaped);
            if (part == &key) out += '=';
        }
    }
    return out;
}

std::shared_ptr<Transfer> HttpClient::Post(const std::string& url, const Form& form) {
    std::string body = Encode(form);
    // The pointer to a local is fine because Start copies the body before returning.
    return Start(url, &body);
}

std::shared_ptr<Transfer> HttpClient::Get(const std::string& url) { return Start(url, nullptr); }

// A null postBody makes it a GET. A refused address or a failed start returns a transfer that is
// already done with its error set, and it does not enter active_.
std::shared_ptr<Transfer> HttpClient::Start(const std::string& url, const std::string* postBody) {
    auto transfer = std::make_shared<Transfer>();
    CURL* easy = AllowedAddress(url) ? curl_easy_init() : nullptr;
    if (!easy) {
        transfer->done = true;
        transfer->error = AllowedAddress(url) ? "cannot start a transfer"
                                              : "refused address (https only, or http to this "
                                                "machine): " +
                                                    url;
        return transfer;
    }
    auto a = std::make_unique<Active>();
    a->easy = easy;
    a->transfer = transfer;
    a->maxBody = options_.maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // AllowedAddress checks only the first URL. curl does not follow redirects unless told to;
    // turning that on would reach addresses that skipped the check.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The machine itself is never reached through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Active::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, a.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, a->error);
    if (postBody) {
        // curl does not copy POSTFIELDS, so the body must be stored in Active before its pointer
        // is handed over.
        a->postBody = *postBody;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, a->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(a->postBody.size()));
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(std::move(a));
    return transfer;
}

void HttpClient::Pump() {
    if (active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    // Several transfers may finish in one call, so the queue is read until empty.
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](const auto& a) { return a->easy == msg->easy_handle; });
        if (it == active_.end()) continue;
        Active& a = **it;
        Transfer& t = *a.transfer;
        curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &t.status);
        // Copied now, because the message is no longer valid once its handle is removed.
        CURLcode result = msg->data.result;
        // Tested first: curl reports the refused block merely as a write error, which would hide
        // the real cause.
        if (a.tooLong) {
            t.error = "the reply is longer than " + std::to_string(a.maxBody) + " bytes";
        } else if (result != CURLE_OK) {
            t.error = a.error[0] ? a.error : curl_easy_strerror(result);
        } else if (t.status >= 400) {
            t.error = "HTTP status " + std::to_string(t.status);
        } else {
            // A redirect status such as 302 also ends up here, since it is below 400.
            t.ok = true;
        }
        t.done = true;
        curl_multi_remove_handle(multi, a.easy);
        curl_easy_cleanup(a.easy);
        // Destroys the Active, so neither `a` nor its buffers may be used afterwards; curl let go
        // of them just above.
        active_.erase(it);
    }
}

}  // namespace engine::net
