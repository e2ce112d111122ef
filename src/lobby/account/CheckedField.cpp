/*
 * Puts typed and cleared text through one check, which sets the result, the marks and the owner's
 * state together.
 */
#include "lobby/account/CheckedField.h"

namespace game {

using namespace engine;

void CheckedField::Bind(const Node& input, Rule rule, Marks marks, Action checked) {
    input_ = input.Get<InputField>();
    input_->onEndEdit.Add(this, &CheckedField::InputEnd);
    rule_ = rule;
    marks_ = std::move(marks);
    checked_ = std::move(checked);
}

void CheckedField::Clear() {
    input_->SetText("");
    InputEnd("");
}

void CheckedField::InputEnd(const std::string& text) {
    // The rule is not called for an empty text.
    isRight_ = !text.empty() && rule_(text);
    marks_.error.SetActive(!text.empty() && !isRight_);
    marks_.right.SetActive(isRight_);
    if (checked_) checked_();
}

} // namespace game
