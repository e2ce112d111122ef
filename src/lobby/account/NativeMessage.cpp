/*
 * Sorts the host's messages by name: log text goes to the log, pictures go to the profile editor
 * as a path or as Base64 text.
 */
#include "lobby/account/NativeMessage.h"

#include "engine/core/Log.h"
#include "engine/outside/NativeBridge.h"
#include "lobby/account/ProfileEditorUICtrl.h"

namespace game {

using namespace engine;

void NativeMessage::Awake() {
    NativeBridge::Get().received.Add(this, &NativeMessage::Receive);
}

void NativeMessage::Receive(const std::string& name, const std::string& argument) {
    // Unknown names and a cancelled pick fall through and do nothing.
    if (name == "AndroidLog")
        Log::Debug(argument);
    else if (name == "PhonePhoto")
        ProfileEditorUICtrl::Instance().PhonePhoto(argument);
    else if (name == "PickImageCallBack_Base64" && argument != "Cancel")
        ProfileEditorUICtrl::Instance().IosPhonePhoto(argument);
}

} // namespace game
