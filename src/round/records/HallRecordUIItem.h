#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"
#include "server/records/MSGUnit.h"

#include <optional>

namespace game {

/// What one row of a list of matches shows.
struct RecordRow {
    enum class State {
        InProgress, ///< others are still playing
        Claimable,
        Completed
    };

    State state = State::Completed;
    std::string rank; ///< empty while there is none
    int skinId = 0;
    std::string score;
    std::int64_t time = 0; ///< milliseconds since 1970
    std::string date;      ///< shown once that is a day ago
    std::optional<std::vector<MSGUnit>> entryFee;
    std::optional<MSGUnit> prize;
    bool unseen = false;
    engine::Action click;
};

/// One row of the records page or of the results page.
class HallRecordUIItem : public engine::Tracked {
public:
    explicit HallRecordUIItem(const engine::Node& row);

    void SetData(const RecordRow& data);
    void SetLocalPos(engine::Vec2 localPos) const { content_.Parent().SetPosition(localPos); }
    /// Its id with the tab's red dot.
    int GetPointId() const { return thisPointId_; }

private:
    void SetRank(const std::string& rank) const;
    void SetEntryFee(const std::optional<std::vector<MSGUnit>>& feeUnits) const;
    void SetReward(const MSGUnit& info) const;
    void ClickSelf() const;

    engine::Node content_;
    int thisPointId_;
    engine::Action click_;
};

} // namespace game
