#include "account/CheckInter.h"

#include "engine/Log.h"
#include "engine/SingleInstance.h"

CheckInter* CheckInter::instance = nullptr;

void CheckInter::Awake() { engine::ClaimInstance(instance, this); }

void CheckInter::OnDestroy() { engine::ReleaseInstance(instance, this); }

void CheckInter::Start() {
    http_ = std::make_unique<engine::net::HttpClient>(httpOptions);
    StartRoutine("CheckEveryPeriod", CheckEveryPeriod());
}

engine::Routine CheckInter::CheckEveryPeriod() {
    // Real time: the checks go on while the pause menu has stopped the game.
    for (;;) {
        CheckInternetTest();
        co_await engine::WaitForSecondsRealtime{kPeriod};
    }
}

void CheckInter::CheckInternetTest() {
    // Each check is a routine of its own, so a slow one never delays the next.
    StartRoutine("InternetAvailibility" + std::to_string(started_++),
                 InternetAvailibility(http_->Get(testAddress)));
}

engine::Routine CheckInter::InternetAvailibility(std::shared_ptr<engine::net::Transfer> transfer) {
    // The routine's own copy of `transfer` keeps it alive; the wait only
    // looks at it.
    co_await engine::WaitUntil{[this, t = transfer.get()] {
        http_->Pump();
        return t->done;
    }};
    if (internetAvailabelStatus && !transfer->ok) {
        engine::log::Info("connectivity lost: " + testAddress + ": " + transfer->error);
    }
    internetAvailabelStatus = transfer->ok;
}
