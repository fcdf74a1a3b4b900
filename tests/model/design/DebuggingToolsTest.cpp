#include "model/design/DebuggingTools.h"

#include <gtest/gtest.h>

#include "platform/MessageBatch.h"
#include "platform/RecordingServices.h"

namespace {

// say returns when the speech has ended: it yields between polls of the busy
// state for as long as the speech goes on, and not once after it has ended.
TEST(DebuggingTools, SayWaitsUntilTheSpeechHasEnded) {
    platform::RecordingServices svc;
    for (const int32_t busy : {0, 1, 4}) {
        svc.spoken.clear();
        svc.yields = 0;
        svc.speechBusyPolls = busy;
        DebuggingTools::say("Location beyond the hull length");
        ASSERT_EQ(svc.spoken.size(), 1u);
        EXPECT_EQ(svc.spoken[0], "Location beyond the hull length");
        EXPECT_EQ(svc.yields, busy) << "one yield per poll that found the speech going on";
        EXPECT_EQ(svc.speechBusyPolls, 0) << "polled until the speech reported its end";
    }
    EXPECT_TRUE(svc.messages.empty());
}

// An engine that never leaves its speaking state cannot hang the program.
TEST(DebuggingTools, SayGivesUpOnASpeechThatNeverEnds) {
    struct BusyForever : platform::RecordingServices {
        bool SpeechBusy() override { return true; }
    } svc;
    DebuggingTools::say("Location beyond the hull length");
    ASSERT_EQ(svc.spoken.size(), 1u);
    EXPECT_EQ(svc.yields, DebuggingTools::kMaxSpeechPolls);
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
