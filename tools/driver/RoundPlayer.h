#pragma once

#include "driver/Driver.h"

namespace driver {

/// Plays a round as a person would, by reading the screen and tapping it. Made for the moment by a test or the
/// benchmark; what it can't do is a `Failure`.
class RoundPlayer {
public:
    using Numbers = std::vector<int>;

    explicit RoundPlayer(Driver& driver) : driver_(driver) {}

    static bool Playing();
    /// The numbers on the balls that have arrived, oldest first.
    static Numbers Called();
    /// The numbers that the card still shows, row by row.
    static Numbers Undaubed();

    /// Waits for the round's clock to run, and closes the skin's how-to-play page on the way.
    void AwaitPlay();
    void Daub(int number);
    /// False when no call is on the card.
    bool DaubACall();
    /// Daubs every call at once and uses every tool and multiplier, until the card is full or the round is over.
    void PlayWell();

private:
    bool TapIfReady(std::string_view path);

    Driver& driver_;
};

} // namespace driver
