#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"

namespace game {

/// Lets the player choose a picture and a name. A new player leaves it by "Next" in the boot scene, and the choice is
/// sent once the base data are in; later it opens from the account page, and "Apply" sends what has changed.
class ProfileEditorUICtrl : public engine::Singleton<ProfileEditorUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// `isNext` is the new player's form.
    void Show(bool isNext);
    void ReShow() { Show(nextOrApply_); }
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }
    /// Fills in the new player's form. `nextCall` runs after "Next", or after a sign-in from its link.
    void SetAvatorAndName(const engine::TexturePtr& avator, std::string_view userName, engine::Action nextCall);

    /// A picked picture, as a file or as Base64 text. What is no picture changes nothing.
    void PhonePhoto(const std::string& photoPath);
    void IosPhonePhoto(std::string_view data);
    void SetPhotoFromPhone(const engine::TexturePtr& picture);

private:
    /// What is to be sent, as it was at the tap: the panel may be gone by the time it is needed.
    struct Change {
        engine::TexturePtr avator;
        std::optional<std::string> name;
    };

    void Start();
    void ClickPhoto() const;
    void ClickClose() const;
    void ClickApply();
    void ClickNext();
    void ClickSignIn();

    void StartUpdating(const Change& change, bool reCapture);
    void UpdateUserAvator(const engine::Texture& target, const std::string& name);
    void EditProfileCall(const std::string& dataJson);

    Popup popup_;
    engine::Ref<engine::RawImage> photoImg_;
    engine::Ref<engine::InputField> nameInput_;
    engine::TexturePtr nowAvator_; // null while the picture shown is the one that the server has
    engine::Action nextCall_;
    bool nextOrApply_ = false;
    bool isUpdating_ = false; // a new player's update goes on across the change of scene
};

} // namespace game
