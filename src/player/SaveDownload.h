#pragma once

#include "engine/core/Lifetime.h"
#include "player/SavedGame.h"

#include <functional>

namespace game {

/// Gets the signed-in account's saved game from the server. For an account that has none it first uploads one built
/// from the device's old data, and wipes those once the server has accepted it. `DataManager` owns the one under way.
class SaveDownload : public engine::Tracked {
public:
    /// One of the two ends each attempt. Either may destroy this.
    struct Calls {
        std::function<void(SavedGame)> loaded;
        std::function<void(const std::string& message)> failed;
    };

    explicit SaveDownload(Calls calls) : calls_(std::move(calls)) {}

    /// Makes an attempt.
    void Start() { Download(false); }

private:
    void Download(bool afterFirstUpload);
    void TakeReply(const std::string& text, bool afterFirstUpload);
    void UploadFirst();
    void Fail(const std::string& message) const;

    Calls calls_;
    std::string firstSave_; // kept for another attempt, by which time the old data may be gone
};

} // namespace game
