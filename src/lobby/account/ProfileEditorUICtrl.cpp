/*
 * Edits the player's name and picture and sends the changes to the server. It opens in two modes:
 * with Apply and Close for a user whose data is loaded, or with Next and Sign In, where
 * SetAvatorAndName supplies the contents and what follows. Both modes end in StartUpdating, which
 * lets one update run at a time. A new picture is uploaded first, and its address then goes out
 * with the name; a name alone skips the upload. EditProfileCall takes the final reply.
 */
#include "lobby/account/ProfileEditorUICtrl.h"

#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/dialogs/TipMsgUICtrl.h"
#include "app/images/AsyncImageManager.h"
#include "app/images/CaptureManager.h"
#include "app/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/outside/NativeBridge.h"
#include "engine/ui/Button.h"
#include "lobby/account/AccountSignUICtrl.h"
#include "player/UserInfo.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameLogin.h"
#include "server/transport/AESHelper.h"

namespace game {

using namespace engine;

namespace {

// The overlay closes itself after this time; nothing here closes it when the upload ends.
constexpr float kOverlaySeconds = 3;

MSGUserData CurrentUser() {
    return UserInfo::Instance().selfData.value_or(MSGUserData{});
}

} // namespace

void ProfileEditorUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    const Node content = panel.Require("Content");
    photoImg_ = content.Require<RawImage>("PhotoMask/Photo");
    nameInput_ = content.Require<InputField>("NameInput");
    OnClick(content, "PhotoBtn", this, &ProfileEditorUICtrl::ClickPhoto);
    OnClick(content, "CloseBtn", this, &ProfileEditorUICtrl::ClickClose);
    OnClick(content, "Apply", this, &ProfileEditorUICtrl::ClickApply);
    OnClick(content, "Next", this, &ProfileEditorUICtrl::ClickNext);
    OnClick(content, "SignInBtn", this, &ProfileEditorUICtrl::ClickSignIn);
}

void ProfileEditorUICtrl::Show(bool isNext) {
    SoundManager::GetInstance().PlayUIPop();
    nextOrApply_ = isNext;
    // In the other mode the fields keep what SetAvatorAndName put there. Loading the user's data
    // here would overwrite it.
    if (!isNext) Start();
    const Node content = popup_.Panel().Require("Content");
    for (const char* name : {"CloseBtn", "Apply"}) content.Require(name).SetActive(!isNext);
    for (const char* name : {"Next", "SignInBtn"}) content.Require(name).SetActive(isNext);
    popup_.Open();
}

void ProfileEditorUICtrl::Start() {
    const MSGUserData user = CurrentUser();
    // Null means that no new picture was picked. The current one is merely displayed, so
    // ClickApply does not upload it again.
    nowAvator_ = nullptr;
    AsyncImageManager::Instance().SetImage(photoImg_, user.avatar);
    nameInput_->SetText(user.name);
}

void ProfileEditorUICtrl::SetAvatorAndName(const TexturePtr& avator, std::string_view userName, Action nextCall) {
    nextCall_ = std::move(nextCall);
    SetPhotoFromPhone(avator);
    nameInput_->SetText(userName);
}

void ProfileEditorUICtrl::ClickPhoto() const {
    if (!NativeBridge::Get().Call("StartPhoto")) TipMsgUICtrl::Instance().Show("No file chooser is installed");
}

void ProfileEditorUICtrl::PhonePhoto(const std::string& photoPath) {
    AsyncImageManager::Instance().GetPickedTexture("file://" + photoPath,
                                                   [this](const TexturePtr& picture) { SetPhotoFromPhone(picture); });
}

void ProfileEditorUICtrl::IosPhonePhoto(std::string_view data) {
    const auto bytes = AESHelper::FromBase64(data);
    if (!bytes) return Log::Warning("the picked picture is not Base64 text");
    // Shares the path of the other pictures, including its check for null.
    SetPhotoFromPhone(Texture::Decode(*bytes));
}

void ProfileEditorUICtrl::SetPhotoFromPhone(const TexturePtr& picture) {
    // Without a picture the last one stays, both on screen and for the upload.
    if (!picture) return;
    nowAvator_ = picture;
    photoImg_->SetTexture(picture);
}

void ProfileEditorUICtrl::ClickClose() const {
    SoundManager::GetInstance().PlayUIClose();
    popup_.Hide();
}

void ProfileEditorUICtrl::ClickApply() {
    Change change{.avator = nowAvator_};
    // An unchanged name stays unset. If no picture was picked either, the dialog just closes and
    // no request goes out.
    if (nameInput_->GetText() != CurrentUser().name) change.name = nameInput_->GetText();
    if (change.avator || change.name)
        StartUpdating(change, true);
    else
        popup_.Hide();
}

void ProfileEditorUICtrl::ClickNext() {
    popup_.Hide();
    // The picture and name are copied now, because the update waits in the base data callback
    // while the player moves on. The name is always set here, even if it was not edited.
    const Change change{nowAvator_, nameInput_->GetText()};
    TalvyGameLogin::Instance().SetBaseDataCall([this, change] { StartUpdating(change, false); });
    // The member is emptied before the call, so the step cannot run twice, and the callee may set
    // a new one.
    if (const Action next = std::exchange(nextCall_, nullptr)) next();
}

void ProfileEditorUICtrl::ClickSignIn() {
    popup_.Hide();
    // Passes a copy of the next step. If the player gives up signing in, the editor comes back and
    // its Next button still has the step to run.
    AccountSignUICtrl::Instance().Show(nextCall_, [this] { ReShow(); });
}

void ProfileEditorUICtrl::StartUpdating(const Change& change, bool reCapture) {
    // Tests and sets the flag in one go, so a second change is refused while the first is under
    // way. From here on, each way out has to clear it: an abandoned capture, a failed upload or
    // the final reply. A path that forgets to would block later updates.
    if (std::exchange(isUpdating_, true)) return TipMsgUICtrl::Instance().Show("Frequent operation, please wait");

    const std::string name = change.name.value_or(""); // an empty one leaves the name as it is
    if (!change.avator)
        return TalvyGameLogin::Instance().EditUserName(name,
                                                       std::bind_front(&ProfileEditorUICtrl::EditProfileCall, this));
    // On the way through Next the picture is uploaded as it is, without the capture step.
    if (!reCapture) return UpdateUserAvator(*change.avator, name);

    TipLoadingUICtrl::Instance().ShowAutoClose(kOverlaySeconds);
    // The capture answers later, with null if there is no picture to send. The name is captured by
    // value for that reason.
    CaptureManager::Instance().StartCapture(change.avator, [this, name](const TexturePtr& square) {
        if (square)
            UpdateUserAvator(*square, name);
        else
            isUpdating_ = false;
    });
}

void ProfileEditorUICtrl::UpdateUserAvator(const Texture& target, const std::string& name) {
    const auto failed = [this] { isUpdating_ = false; };
    const auto uploaded = [this, name, failed](const std::string& text) {
        const auto reply = FromJson<MSGUpPhotoBack>(text);
        // An upload counts only if the reply can be read, has code 0 and carries data. Otherwise
        // the flag is released and the name is not sent either.
        if (!reply || reply->code != 0 || !reply->data) return failed();
        TalvyGameLogin::Instance().EditUserInfo(name, reply->data->imageUrl,
                                                std::bind_front(&ProfileEditorUICtrl::EditProfileCall, this));
    };
    TalvyGameLogin::UpdateUserAvator(target, uploaded, failed);
}

void ProfileEditorUICtrl::EditProfileCall(const std::string& dataJson) {
    // The flag is cleared and the dialog hidden before the reply is read, so a reply without
    // usable user data still ends the update. The stored user then stays as it was.
    isUpdating_ = false;
    popup_.Hide();
    if (auto user = TalvyGameCode::Payload<MSGUserData>(dataJson, true))
        UserInfo::Instance().UpdateUserData(std::move(user));
}

} // namespace game
