#pragma once

#include "support/GameTest.h"

#include <nlohmann/json_fwd.hpp>

/// For tests of what lies under the screens. The game signs in and then stays on its loading screen, since its own
/// download of the save never gets an answer; the test makes whatever requests it likes.
class LinkTest : public GameTest {
public:
    LinkTest();

    /// Starts the game, anew if it is running, and lets it sign in if it can.
    void Boot();
    /// Long enough for any chain of requests that ends at all.
    void Settle() { Frames(12); }
    /// Loads this saved game, or by default whatever the server has.
    void LoadSave(const std::string& save = {});

    /// The text of the common message dialog; empty while that is closed.
    std::string Message();
    void PressMessageButton() { TapWhenReady("CmnTipUI/OKBtn"); }

    /// A reply with code 0 and this JSON text as its data.
    static std::string Success(const std::string& data);
    nlohmann::json LastSent(std::string_view path) const;
    nlohmann::json LastUploadedSave() const;
    /// The types of the events that went to the event report.
    std::vector<std::string> Events() const;

    bool spinner = false;
};
