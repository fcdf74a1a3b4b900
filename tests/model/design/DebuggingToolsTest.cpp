#include "model/design/DebuggingTools.h"

#include <gtest/gtest.h>

#include "platform/MessageBatch.h"
#include "platform/RecordingServices.h"

namespace {

TEST(DebuggingTools, SayHandsTheTextToSpeechAndReturns) {
    // Fault guarded: waiting for the speech to end spun the event loop inside a
    // handler. say must return at once, even while speech is still going on.
    struct BusyForever : platform::RecordingServices {
        bool SpeechBusy() override { return true; }
    } svc;
    DebuggingTools::say("Location beyond the hull length");
    ASSERT_EQ(svc.spoken.size(), 1u);
    EXPECT_EQ(svc.spoken[0], "Location beyond the hull length");
    EXPECT_TRUE(svc.messages.empty());
}

TEST(DebuggingTools, DixplayShowsTheValueText) {
    platform::RecordingServices svc;
    DebuggingTools::dixplay(std::string("deck point 3"));
    DebuggingTools::dixplay("literal");
    DebuggingTools::dixplay(int32_t{-42});
    DebuggingTools::dixplay(12.25);
    DebuggingTools::dixplay(3.0);
    EXPECT_EQ(svc.messages, (std::vector<std::string>{"deck point 3", "literal", "-42", "12.25", "3"}));
}

TEST(DebuggingTools, DixplayInsideABatchIsShownOnceAtTheEnd) {
    platform::RecordingServices svc;
    {
        platform::MessageBatch batch;
        for (int32_t i = 0; i < 50; ++i) DebuggingTools::dixplay(7);
        EXPECT_TRUE(svc.messages.empty());
    }
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].rfind("7", 0), 0u);
}

}  // namespace
