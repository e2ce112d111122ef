#pragma once

#include "engine/ui/Text.h"

#include <string>

namespace game {

/// One build marker: it stands over a piece, shows its cost and asks for it when tapped. Pooled by
/// `QuickBuildingManager`.
class QuickBuildingItem : public engine::Tracked {
public:
    explicit QuickBuildingItem(const engine::Node& itemNode);

    void SetData(const std::string& key, float cost, const engine::Node& posParent);
    const std::string& Key() const { return configKey_; }
    void Click();

private:
    engine::Node selfItem_;
    engine::Ref<engine::Text> costShow_;
    std::string configKey_;
    float configCost_ = 0;
    engine::Node posParent_;
};

} // namespace game
