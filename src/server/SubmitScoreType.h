#pragma once

namespace game {

/// Who submits a score, which decides what happens when the transport fails.
enum class SubmitScoreType {
    RoundOver, ///< behind the spinner; the player is asked to re-submit
    OldRound,  ///< behind the spinner; posted until a reply comes
    ResultUI   ///< unseen; given up
};

} // namespace game
