#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

#include <string>

namespace game {

/// Shows the player's progress on the homeland's map: rooms not yet reached in grey, the pieces that are built, and
/// a marker for each offer. One for the process, bound to the map at each visit.
class HomeMapManager : public engine::Singleton<HomeMapManager> {
public:
    static constexpr engine::Color MaskColor{0.6f, 0.6f, 0.6f, 1};
    static constexpr engine::Color NormalColor = engine::kWhite;
    static constexpr const char* Key_Renderer = "renderer";
    static constexpr const char* Key_QuickPos = "quickpos";

    void Init(const engine::Node& mapRoot);
    /// Shows the current room, or with `checkCompleted` the overview when nothing is left to build.
    void Init(bool isInit, bool checkCompleted);

    /// Shows a piece that was built just now, and markers for the offers that follow.
    void UpdateQuickBuild(const std::string& key);
    /// A request from the build list.
    void StartQuickBuild(const std::string& key);
    void NowRoomCompleted() { Init(true, false); }

private:
    void InitRoom(int type);
    engine::Node NowRoomNode() const;
    // Both are dead for a piece that the map lacks.
    engine::Node Picture(const std::string& key) const;
    engine::Node QuickPos(const std::string& key) const;
    void PlaceMarkers();

    engine::Node mapRoot_;
};

} // namespace game
