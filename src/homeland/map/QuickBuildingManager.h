#pragma once

#include "app/widgets/RowPool.h"
#include "engine/core/Process.h"
#include "homeland/map/QuickBuildingItem.h"

namespace game {

/// Owns the map's markers and building animations, takes the payment for a piece and starts its build. One for the
/// process, bound to the map at each visit.
class QuickBuildingManager : public engine::Singleton<QuickBuildingManager> {
public:
    void Init(const engine::Node& quickTemplate, const engine::Node& quickShowParent, const engine::Node& poolRoot,
              const engine::Node& buildingAnimation, const engine::Node& buildingAniShowParent);

    /// Puts a marker at the anchor, unless the piece has one.
    void SetQucikBuild(const std::string& key, float cost, const engine::Node& posParent);
    /// A request for a piece with or without a marker.
    void StartQuickBuild(const std::string& key, const engine::Node& posParent);
    /// Pays and starts the build, or offers a video when the coins are short. True if it was paid.
    bool Buy(const std::string& key, float cost, const engine::Node& posParent);

private:
    struct BuildingAnimation {
        explicit BuildingAnimation(const engine::Node& root) : node(root) {}
        engine::Node node;
    };

    QuickBuildingItem* MarkerOf(const std::string& key) const;
    /// Shows the build of a piece that is paid for and saved.
    void StartBuild(const std::string& key, const engine::Node& posParent);

    RowPool<QuickBuildingItem> markers_;
    engine::Node quickItemShowParent_;
    RowPool<BuildingAnimation> animations_;
    engine::Node buildingAnimationShowParent_;
};

} // namespace game
