/*
 * Joins two checked fields to one submit button and keeps the password's masking in step with its
 * icons. Both fields share a callback that looks at both results, so it does not matter which is
 * filled in first.
 */
#include "lobby/account/CredentialsForm.h"

#include "app/text/StringUtils.h"
#include "engine/core/Utf8.h"

namespace game {

using namespace engine;

namespace {

/// The server counts in UTF-16 units.
bool IsPassward(std::string_view text) {
    constexpr int kShortest = 6;
    constexpr int kLongest = 16;
    // Three emoji of one code point each, all above 0xFFFF, make 6 units and pass; five plain
    // letters make 5 and fail.
    int units = 0;
    while (!text.empty()) units += utf8::Next(text) > 0xFFFF ? 2 : 1;
    return units >= kShortest && units <= kLongest;
}

} // namespace

void CredentialsForm::Bind(const Node& content, CheckedField::Marks emailMarks, CheckedField::Marks passwardMarks,
                           const Ref<Button>& submit) {
    content_ = content;
    // Holds `this`, so the form must stay where it is after Bind. The button is captured by value
    // and outlives the parameter.
    const auto checked = [this, submit] { submit->SetInteractable(email_.IsRight() && passward_.IsRight()); };
    email_.Bind(content.Require("EmailInput"), StringUtils::IsEmail, std::move(emailMarks), checked);
    passward_.Bind(content.Require("PasswordInput"), IsPassward, std::move(passwardMarks), checked);
    OnClick(content, "PasswordState", this, &CredentialsForm::ClickPasswardState);
}

void CredentialsForm::Clear() {
    email_.Clear();
    passward_.Clear();
    UpdatePasswardState(false);
}

void CredentialsForm::ClickPasswardState() {
    UpdatePasswardState(!passwardIsShow_);
}

void CredentialsForm::UpdatePasswardState(bool isShow) {
    passwardIsShow_ = isShow;
    content_.Require<InputField>("PasswordInput")->SetPassword(!isShow);
    content_.Require("PasswordState/ShowIcon").SetActive(isShow);
    content_.Require("PasswordState/HideIcon").SetActive(!isShow);
}

} // namespace game
