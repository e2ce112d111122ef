#pragma once

#include "endurance/Monkey.h"
#include "engine/Application.h"
#include "engine/outside/Preferences.h"
#include "localserver/LocalServer.h"
#include "round/MatchFixture.h"

#include <cstdlib>

/// The whole game under rough treatment. CI runs a short form of each test; the environment asks for a long one.
class EnduranceTest : public MatchFixture {
protected:
    static constexpr auto kPlay = "GameItem/DiamondPlay";
    static constexpr auto kMenu = "Hall/MenuBtn";

    static long Setting(const char* name, long fallback) {
        const char* value = std::getenv(name);
        return value ? std::stol(value) : fallback;
    }

    /// Ends the test at a dead end. A game that has closed itself, as it does when it is signed out, is started again.
    void Reach(std::string_view path, Where where = Where::current()) {
        if (monkey.Reach(Driver(where), path)) return;
        if (engine::Application::Get().Quitting()) Restart(where);
        Drive(
            [&](driver::Driver& driver) {
                if (!monkey.Reach(driver, path, 100)) throw driver::Failure("No way leads to " + std::string(path));
            },
            where);
    }

    void ReachAndTap(std::string_view path, Where where = Where::current()) {
        Reach(path, where);
        TapWhenReady(path, 2, where);
    }

    /// From anywhere, against opponents who score nothing.
    void EnterAMatch(Where where = Where::current()) {
        Reach(kPlay, where);
        Finish(1);
        Server().DealNext({.opponents = opponents});
        TapWhenReady(kPlay, 2, where);
    }

    /// From anywhere to the scoreboard of a match that is won without a daub: 10 diamonds out, 30 to collect.
    void WinAMatch(Where where = Where::current()) {
        EnterAMatch(where);
        AwaitPlay(where);
        EndNow();
        Tap("SubmitBtn", where);
    }

    Monkey monkey{1};
};
