#pragma once
// The connectivity flag: whether the account service can be reached. One GET
// of the configured address now and every 2 seconds for as long as the
// component lives, each awaited without holding up the frame; the flag is
// set when a check's transfer ends without error (a status of 400 or more is
// an error) and cleared otherwise. Overlapping checks each write the flag as
// they finish: the last to finish decides.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/net/HttpClient.h"

class CheckInter : public engine::Component {
  public:
    static CheckInter* instance;

    /// Seconds between two checks.
    static constexpr float kPeriod = 2.f;

    /// False until the first check has finished well.
    bool internetAvailabelStatus = false;
    /// The address fetched (AccountConfig.connectivityAddress).
    std::string testAddress;
    /// Trust store and time-outs of the checks.
    engine::net::HttpOptions httpOptions;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts one check.
    void CheckInternetTest();

  private:
    engine::Routine CheckEveryPeriod();
    engine::Routine InternetAvailibility(std::shared_ptr<engine::net::Transfer> transfer);

    std::unique_ptr<engine::net::HttpClient> http_;
    int started_ = 0;
};
