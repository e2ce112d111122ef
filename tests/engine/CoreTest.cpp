/*
 * Pins down the order and lifetime rules of events, one-shot calls and singletons, and how broken
 * UTF-8 is read.
 */
#include "engine/core/Event.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Tracked, Singleton<Listener> {
    void First() { heard += 'a'; }
    void Second() { heard += 'b'; }

    std::string heard;
};

TEST(Event, KnowsItsSubscribersByObjectAndMethodAndMayChangeWhileItFires) {
    Event<> event;
    Listener listener;
    event.Add([&] { event.Remove(&listener, &Listener::Second); });
    event.Add(&listener, &Listener::First);
    event.Add(&listener, &Listener::Second);
    // Adding First again moves it behind Second, and a removal counts from the next firing: "ba",
    // then "a".
    event.Add(&listener, &Listener::First);
    {
        Listener gone;
        // A tracked listener drops out when it dies; calling it would write to a dead string.
        event.Add(&gone, &Listener::First);
    }
    event();
    event();
    EXPECT_EQ(listener.heard, "baa");
}

TEST(OneShot, IsEmptiedBeforeItIsCalled) {
    OneShot<> call;
    std::string heard;
    call = [&] {
        heard += 'a';
        // Were the slot emptied after the call, this new callback would be lost with the old one.
        call = [&] { heard += 'c'; };
    };
    call.Append([&] { heard += 'b'; });
    for (int i = 0; i < 3; ++i) call();
    EXPECT_EQ(heard, "abc");
}

TEST(Process, StartsAfreshAfterAReset) {
    Listener::Instance().First();
    Process::Reset();
    EXPECT_EQ(Listener::Instance().heard, "");
    // Leaves no used listener behind for other tests.
    Process::Reset();
}

TEST(Utf8, ReadsEachBadByteAsOneReplacement) {
    EXPECT_EQ(utf8::Encode(utf8::Decode("aé€😀")), "aé€😀");
    // An overlong form, an encoded surrogate and a sequence cut short each give one replacement
    // for every byte.
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(utf8::Decode("a\xE2\x82"), U"a\uFFFD\uFFFD");
}

} // namespace
