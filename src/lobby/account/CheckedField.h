#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"

namespace game {

/// An input field that is checked when its edit ends, with a mark for a fault and perhaps one for success. An empty
/// field fails without a mark. A dialog's controller keeps one for each of its fields.
class CheckedField {
public:
    using Rule = bool (*)(std::string_view text);

    struct Marks {
        engine::Node error;
        engine::Node right;
    };

    /// `checked` runs after each check, and after `Clear`.
    void Bind(const engine::Node& input, Rule rule, Marks marks, engine::Action checked);
    void Clear();

    bool IsRight() const { return isRight_; }
    /// Exactly as typed.
    std::string GetText() const { return input_->GetText(); }

private:
    void InputEnd(const std::string& text);

    engine::Ref<engine::InputField> input_;
    Rule rule_ = nullptr;
    Marks marks_;
    engine::Action checked_;
    bool isRight_ = false;
};

} // namespace game
