// A failure at every station of a long computation must give one message box
// with a count, not one modal box per station; outside a batch nothing waits.
#include "platform/MessageBatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/RecordingServices.h"

namespace platform {
namespace {

TEST(MessageBatch, OutsideABatchMessagesAndBeepsGoStraightThrough) {
    RecordingServices services;
    EXPECT_FALSE(MessageBatch::Active());
    ShowMessage("first");
    EXPECT_EQ(services.messages, std::vector<std::string>{"first"});
    // The text repeats the one before it, so merging would leave the size at 1 instead of 2.
    ShowMessage("first");
    EXPECT_EQ(services.messages.size(), 2u);  // no merging outside a batch
    SystemBeep();
    SystemBeep();
    EXPECT_EQ(services.beeps, 2);
}

TEST(MessageBatch, RepeatedMessagesAreShownOnceWithTheirCountAndOneBeep) {
    RecordingServices services;
    {
        // The inner scope matters: the batch delivers when it is destroyed, so the checks after
        // the closing brace see the result.
        MessageBatch batch;
        EXPECT_TRUE(MessageBatch::Active());
        // 250 rounds give 251 messages and 250 beeps, which must come out as one box and one beep.
        for (int32_t station = 0; station < 250; ++station) {
            ShowMessage("Bottom not found");
            SystemBeep();
            if (station == 7) ShowMessage("Side too steep");
        }
        // Nothing reached the person yet; the collection is in order of first appearance.
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(services.beeps, 0);
        // Each pair holds a text and its count; the bottom message comes first because station 0
        // shows it before station 7 adds the other.
        const std::vector<std::pair<std::string, int32_t>> expected = {{"Bottom not found", 250},
                                                                       {"Side too steep", 1}};
        EXPECT_EQ(MessageBatch::Pending(), expected);
    }
    EXPECT_FALSE(MessageBatch::Active());
    // ASSERT rather than EXPECT, since messages[0] below may only be read when a box was recorded.
    ASSERT_EQ(services.messages.size(), 1u);
    // One \r sets the count under its text and two separate different texts; a text shown once
    // gets no count line.
    EXPECT_EQ(services.messages[0], "Bottom not found\r(250 times during this calculation)\r\rSide too steep");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(MessageBatch::Pending().empty());

    // After the batch, messages go straight through again.
    ShowMessage("later");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1], "later");
}

TEST(MessageBatch, NestedBatchesFlushOnlyAtTheOutermostEnd) {
    RecordingServices services;
    {
        MessageBatch outer;
        {
            MessageBatch inner;
            ShowMessage("No convergence");
            SystemBeep();
        }
        // The end of the inner batch neither delivers nor deactivates; its message and beep stay
        // collected for the outer one.
        EXPECT_TRUE(MessageBatch::Active());
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(services.beeps, 0);
        // Shown after the inner batch ended, this joins the entry made inside it: 1 + 1 gives the
        // 2 in the final text.
        ShowMessage("No convergence");
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "No convergence\r(2 times during this calculation)");
    EXPECT_EQ(services.beeps, 1);
}

TEST(MessageBatch, BeepsAloneGiveOneBeepAndNoBox) {
    RecordingServices services;
    {
        MessageBatch batch;
        for (int32_t i = 0; i < 40; ++i) SystemBeep();
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 1);
}

TEST(MessageBatch, EmptyBatchShowsNothing) {
    RecordingServices services;
    { MessageBatch batch; }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 0);
}

TEST(MessageBatch, AFailureThatEndsTheBatchStillShowsItsMessages) {
    RecordingServices services;
    try {
        MessageBatch batch;
        ShowMessage("Exception:XsecGroup:UpdateAllXS");
        // Unwinding destroys the batch before the handler runs, so its message is delivered while
        // the exception is still in flight.
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(MessageBatch::Active());
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception:XsecGroup:UpdateAllXS"});
}

}  // namespace
}  // namespace platform
