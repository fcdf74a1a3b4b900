// Before the program installs its services, nothing may block or say yes.
#include "platform/Services.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Services, HeadlessDefaultGivesTheSafeAnswers) {
    // Null selects the built-in default, so the result does not depend on what was installed
    // earlier in this process. Svc() still returns a usable object afterwards.
    InstallServices(nullptr);
    Services& s = Svc();
    EXPECT_FALSE(s.AskYesNo("Quit?", 1, ""));
    EXPECT_FALSE(s.AskOKCancel("Replace?", 1, ""));
    Color colour = Color::RGB(9, 8, 7);
    EXPECT_FALSE(s.PickColor(colour, "Pick Color"));
    EXPECT_EQ(colour, Color::RGB(9, 8, 7));
    EXPECT_EQ(s.ChooseOpenFile({}), std::nullopt);
    EXPECT_EQ(s.ChooseSaveFile("name", {}), std::nullopt);
    EXPECT_FALSE(s.KeyDown(KeyCode::Space));
    EXPECT_TRUE(s.OpenWindowClasses().empty());
    // Capture has to start before the message is written; GetCapturedStderr then ends it.
    // Searching for the text allows other output around it.
    testing::internal::CaptureStderr();
    s.MessageBox("to standard error");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("to standard error"), std::string::npos);
}

}  // namespace
}  // namespace platform
