#pragma once

#include "app/language/LanguageConfig.h"

#include <optional>
#include <string_view>

/// The localisation table. No screen reads it yet: they all show their English texts directly.
namespace game::LanguageData {

std::string_view Text(LanguageConfig::LanguageTerms term, LanguageConfig::LanguageType language);
std::optional<LanguageConfig::LanguageTerms> FindTerm(std::string_view name);

} // namespace game::LanguageData
