#pragma once
// The client of the game's account service. Requests are URL-encoded form
// posts queued first in, first out and sent strictly one at a time (`isLock`
// while one is in flight), each awaited without holding up the frame; every
// JSON reply goes to the handler of its request's kind, which updates the
// login state (PlayerLoginData), the money, the preferences and the login
// pages. A failed transfer, or a reply that is not a JSON object or lacks a
// key its handler reads, is logged and changes nothing; the queue goes on.
//
// Besides the game's fields the service returns a "session" with every
// registration and login; the coin requests carry it, so that only the
// account's owner can change its coins. It lives in memory only.

#include <deque>
#include <memory>
#include <string>

#include "account/WebserviceSchema.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/net/HttpClient.h"

class WebServiceManagement : public engine::Component {
  public:
    static WebServiceManagement* instance;

    /// The base address of the service, ending with a slash (AccountConfig).
    std::string serverAddress;
    /// Trust store and time-outs of the transfers.
    engine::net::HttpOptions httpOptions;
    /// Busy indicators: the menu's account pages and the playing screen.
    engine::ObjectId loadingAnimation, gamePlayLoadingAnimation;

    /// Which pages started the registration or login under way: 0 the menu's
    /// account pages, 1 the in-game pages.
    static inline int loginOrRegisterPageClick = 0;
    /// Kept for the coin replies (which do not read them).
    int addCoinType = 0;
    int buyShopIndex = 0;

    std::deque<WebserviceSchema> webserviceData;
    bool isLock = false;
    /// The form being built by the request operations.
    engine::net::Form form;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The requests. Each builds its form in the listed field order and queues it.
    void RegisterUser(const std::string& firstName, const std::string& lastName,
                      const std::string& userName, const std::string& emailAddress,
                      const std::string& passWord, int pageClickNo);
    void LoginUser(const std::string& userName, const std::string& passWord, int pageClickNo);
    void SocialLoginUser(const std::string& socialId, const std::string& firstName,
                         const std::string& lastName, const std::string& userName,
                         const std::string& emailAddress, int pageClickNo);
    void ForgotPassword(const std::string& emailId);
    /// Logged out or offline: saves the game instead of sending.
    void AddCoin(int addcoin, int typeIndex);
    /// Logged out or offline: does nothing.
    void DeductCoin(int addcoin, int index);

    /// Queues a request and starts sending if nothing is in flight.
    void WebserviceData(const std::string& webserviceLinks, WebserviceAction action,
                        engine::net::Form formData);

    void LoadingAnimationManage(bool value);
    void GamePlayLoadImageManage(bool value);

    /// The reply dispatcher: parses `text` and calls the handler of `action`.
    void OnDeserialize(const std::string& text, WebserviceAction action);

    /// The session of the last registration or login; empty when logged out.
    const std::string& session() const { return session_; }
    /// Log-out: the session is forgotten.
    void ForgetSession() { session_.clear(); }

  private:
    engine::Routine WebserviceCalled();
    void Failed(const std::string& why);

    std::unique_ptr<engine::net::HttpClient> http_;
    /// The transfer in flight.
    std::shared_ptr<engine::net::Transfer> transfer_;
    std::string session_;
};
