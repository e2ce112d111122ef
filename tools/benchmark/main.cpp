/*
 * Runs the scenario that the first argument names, or lists the names and returns 2.
 */
#include "benchmark/Scenarios.h"
#include "host/RunProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    // Passing `argv + 1` puts the scenario's name in the program's place, so the settings start at
    // index 1.
    for (const benchmark::Scenario& scenario : benchmark::Scenarios())
        if (argc > 1 && scenario.name == argv[1])
            return host::RunProgram(argc - 1, argv + 1, platform::Options::Program::Driver, scenario.run);

    std::cerr << "usage: kestrova-bench SCENARIO [the driver's settings]\nscenarios:";
    for (const benchmark::Scenario& scenario : benchmark::Scenarios()) std::cerr << ' ' << scenario.name;
    std::cerr << '\n';
    return 2;
}
