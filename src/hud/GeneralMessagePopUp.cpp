#include "hud/GeneralMessagePopUp.h"

#include "engine/Localization.h"
#include "engine/Log.h"

GeneralMessagePopUp* GeneralMessagePopUp::instance = nullptr;

void GeneralMessagePopUp::Awake() { instance = this; }

void GeneralMessagePopUp::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GeneralMessagePopUp::GeneralMessageShow(std::string_view titleMessage,
                                             std::string_view message) {
    const engine::Localization& texts = engine::localization();
    text1 = titleMessage.empty() ? std::string() : texts.Get(titleMessage);
    text2 = texts.Get(message);
    requestedMessages.push_back({std::string(titleMessage), std::string(message)});
    engine::log::Info("message pop-up: \"" + std::string(titleMessage) + "\" / \"" +
                      std::string(message) + "\"");
}

void GeneralMessagePopUp::Show(std::string_view titleMessage, std::string_view message) {
    if (instance) {
        instance->GeneralMessageShow(titleMessage, message);
    } else {
        engine::log::Warning("message not shown, no message pop-up in the scene: \"" +
                             std::string(message) + "\"");
    }
}

void GeneralMessagePopUp::WatchAdShowPopUp() {
    isWatchAdShown = true;
    engine::log::Info("message pop-up: watch an advertisement for fuel");
}

void GeneralMessagePopUp::WatchAdPopUpBack() { isWatchAdShown = false; }
