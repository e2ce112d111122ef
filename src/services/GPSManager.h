#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"

#include <string>

namespace game {

/// The location check: reads the device's position once, and asks the server whether withdrawals are allowed there.
/// The answer goes to `GameZone::locationWithdraw`.
class GPSManager : public engine::Singleton<GPSManager> {
public:
    /// Starts the check, or joins the one that is running. `done` runs once the check and the server's reply have
    /// ended, whatever the outcome; with location switched off that is at once.
    void StartGPS(engine::Action done = {});
    /// From the start of a check until the server's reply.
    bool IsGeting() const { return isGeting_; }
    /// Whether the server has said yes or no.
    bool CheckSuccess() const { return checkSuccess_; }
    /// Always the position that stands for "unknown": the real one is for the server alone.
    static void GetData(float& longitude, float& latitude) { longitude = latitude = -1; }

private:
    void Poll(int pollsLeft);
    void WithdrawPayCheckCall(bool success, const std::string& dataJson);
    void Finish();

    bool isGeting_ = false;
    bool checkSuccess_ = false;
    engine::OneShot<> doneCall_;
};

} // namespace game
