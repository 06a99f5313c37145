/*
 * Prepares what a player needs to share the game by hand. Share makes sure the picture is on disk,
 * puts the text on the clipboard, opens the picture's folder through an escaped file address and
 * ends with a message.
 */
#include "ads/Custom_Sharing.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/OpenAddress.h"
#include "engine/PngEncode.h"
#include "engine/SingleInstance.h"
#include "engine/Storage.h"
#include "frontend/AudioManager.h"
#include "hud/GeneralMessagePopUp.h"

Custom_Sharing* Custom_Sharing::instance = nullptr;

namespace {

// A folder as a file address the desktop opens: its path with every byte
// outside the unreserved set and "/" percent-escaped.
std::string FolderAddress(const std::filesystem::path& folder) {
    std::string out = "file://";
    // The bytes are taken as unsigned because a negative char is outside what isalnum accepts and
    // would print as more than two hex digits. A space becomes "%20", and a two-byte UTF-8 letter
    // such as C3 A9 becomes "%C3%A9".
    for (unsigned char c : folder.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

}  // namespace

void Custom_Sharing::Start() {
    if (!instance) instance = this;
}

void Custom_Sharing::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::filesystem::path Custom_Sharing::SharePicturePath() {
    return engine::storage::DataDirectory() / "screenshot.png";
}

std::string Custom_Sharing::ShareText() const {
    return "#Awesome #game. #enjoying #Moltrax \n\n#Download now : " + storePage;
}

void Custom_Sharing::Share() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
    const std::filesystem::path picture = SharePicturePath();
    std::error_code ec;
    // A picture already there is kept, even if iconShare has changed since. With the error code
    // the test does not throw; a failed test counts as not there, and the picture is written.
    if (!std::filesystem::exists(picture, ec)) {
        std::string error;
        // A failed write is only logged: the text and the folder are still of use.
        if (!engine::storage::ReplaceFile(picture, engine::EncodePng(iconShare), &error))
            engine::log::Warning("Custom_Sharing: the share picture was not written: " + error);
    }
    engine::clipboard().SetText(ShareText());
    engine::openAddress().Open(FolderAddress(picture.parent_path()));
    GeneralMessagePopUp::Show("share_title", "share_message");
}
