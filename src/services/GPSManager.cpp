/*
 * Runs a location check as a chain of callbacks. StartGPS starts the device's location service,
 * Poll looks at it once a second while it is still starting, and the server's answer arrives in
 * WithdrawPayCheckCall. The ways out lead to Finish, which runs the callbacks gathered in
 * doneCall_.
 */
#include "services/GPSManager.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "engine/outside/services/Location.h"
#include "server/TalvyGameLogin.h"

namespace game {

using engine::Location;

namespace {
constexpr float UpdateDistance_Low = 500;
// Counted down from 20 to 0 with a second between, which gives the service about 20 seconds to
// start.
constexpr int kPolls = 20;
constexpr float kSecondsBetweenPolls = 1;
} // namespace

void GPSManager::StartGPS(engine::Action done) {
    // Added before isGeting_ is tested, so that a caller who joins a running check also hears of
    // its end.
    doneCall_.Append(std::move(done));
    if (isGeting_) return;
    if (!Location::Get().EnabledByUser()) return Finish();

    isGeting_ = true;
    Location::Get().Start(UpdateDistance_Low);
    Poll(kPolls);
}

void GPSManager::Poll(int pollsLeft) {
    Location& location = Location::Get();
    const Location::Status status = location.GetStatus();
    if (status == Location::Status::Starting && pollsLeft > 0)
        return FrameScheduler::Instance().Delay(kSecondsBetweenPolls, [this, pollsLeft] { Poll(pollsLeft - 1); });

    const Location::Position position = location.LastPosition();
    // Stopped before the outcome is judged, so that the early return below doesn't leave the
    // service running.
    location.Stop();
    if (pollsLeft == 0 || status != Location::Status::Running || GameZone::Instance().outGame) return Finish();

    TalvyGameLogin::Instance().SetLocation(position.longitude, position.latitude);
    TalvyGameLogin::Instance().WithdrawPayCheck(std::bind_front(&GPSManager::WithdrawPayCheckCall, this));
}

void GPSManager::WithdrawPayCheckCall(bool success, const std::string& dataJson) {
    // Once true it stays true: a later check that fails doesn't clear it.
    if (success && GameZone::Instance().SetWithdrawPay(dataJson)) checkSuccess_ = true;
    Finish();
}

void GPSManager::Finish() {
    // Cleared before the callbacks run, or one that calls StartGPS would be taken for a joiner and
    // start nothing.
    isGeting_ = false;
    doneCall_();
}

} // namespace game
