/*
 * Runs the game's desktop with the options that RunProgram hands to the callback.
 */
#include "host/Desktop.h"
#include "host/RunProgram.h"

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv, platform::Options::Program::Game,
                            [](const platform::Options& options) { host::Desktop(options).Run(); });
}
