#include "engine/core/Clock.h"
#include "host/Desktop.h"
#include "host/Host.h"
#include "host/RunProgram.h"

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv, platform::Options::Program::Game, [](const platform::Options& options) {
        engine::Clock clock;
        host::Host host(options.settings, clock, options.seed);
        host::Desktop(host, options.windowSize).Run();
    });
}
