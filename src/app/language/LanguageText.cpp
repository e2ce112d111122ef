/*
 * Takes the term's name from the layout's attributes and, at start, logs an error if the table
 * does not have it.
 */
#include "app/language/LanguageText.h"

#include "app/language/LanguageData.h"
#include "engine/core/Log.h"
#include "engine/layout/Attributes.h"

namespace game {

void LanguageText::Configure(engine::Attributes& attributes) {
    attributes.Read("term", term);
}

void LanguageText::Start() {
    if (!LanguageData::FindTerm(term)) engine::Log::Error("no such language term: " + term);
}

} // namespace game
