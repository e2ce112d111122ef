#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a label with its term of the localisation table. So far it only checks that there is such a term.
class LanguageText : public engine::Component {
public:
    std::string term;

    void Configure(engine::Attributes& attributes) override;

private:
    void Start() override;
};

} // namespace game
