#pragma once

#include "engine/outside/Settings.h"
#include "platform/services/FixedLocation.h"
#include "platform/services/LoggedAnalytics.h"
#include "platform/services/LoggedNotifications.h"
#include "platform/services/LoggedSocial.h"
#include "platform/services/SampleAdverts.h"
#include "platform/services/TestBilling.h"

namespace platform {

/// The desktop's stand-ins for all the outside services, which answer to their `Get()` for as long as this lives. The
/// host keeps one for each run of the game, from before the engine starts until after it has ended.
class DesktopServices {
public:
    explicit DesktopServices(const engine::Settings& settings)
        : log_(settings.dataDir), adverts_(settings.sandbox), billing_(settings.sandbox), location_(settings.sandbox) {}

private:
    ServiceLog log_;
    LoggedAnalytics analytics_{log_};
    LoggedSocial social_{log_};
    LoggedNotifications notifications_{log_};
    SampleAdverts adverts_;
    TestBilling billing_;
    FixedLocation location_;

    engine::Provide<engine::Analytics> provideAnalytics_{analytics_};
    engine::Provide<engine::Social> provideSocial_{social_};
    engine::Provide<engine::Notifications> provideNotifications_{notifications_};
    engine::Provide<engine::Adverts> provideAdverts_{adverts_};
    engine::Provide<engine::Billing> provideBilling_{billing_};
    engine::Provide<engine::Location> provideLocation_{location_};
};

} // namespace platform
