/*
 * Looks texts up in the boot bundle, which each call opens itself instead of queueing in ABLoader.
 */
#include "app/assets/ResourcesUtils.h"

#include "app/AssetNames.h"
#include "engine/assets/Bundles.h"

namespace game {

std::string ResourcesUtils::Load(std::string_view path) const {
    const auto packaged = engine::Bundles::Get().Open(AssetNames::AB_Boot);
    return packaged ? packaged->FindText(path).value_or("") : "";
}

} // namespace game
