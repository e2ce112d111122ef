#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/StandIns.h"
#include "driver/SteppedHttp.h"
#include "engine/core/Clock.h"
#include "host/Host.h"
#include "host/RunProgram.h"
#include "platform/storage/MemoryCredentials.h"
#include "platform/system/MachineFacts.h"

#include <iostream>

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv, platform::Options::Program::Driver, [](const platform::Options& options) {
        engine::Clock clock(options.utcMilliseconds);
        host::Host host(options.settings, clock, options.seed);
        driver::SteppedHttp http;
        platform::MemoryCredentials credentials;
        driver::HeadlessDevice device;
        device.facts = platform::MachineFacts(host.folder.DeviceId());
        driver::ScriptedBridge bridge;
        driver::SilentAudio audio;
        driver::Driver driver(host, {http, credentials, device, bridge, audio});

        std::cout << driver::Greeting(host.settings.server) << std::endl;
        // endl flushes each answer, so a program on the other end of a pipe can wait for it.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver::Execute(driver, line) << std::endl;
    });
}
