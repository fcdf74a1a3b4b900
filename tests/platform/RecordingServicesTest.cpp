// Tests answer questions through a script; a question beyond the script must get
// the safe answer (No / Cancel), never a repeat of an earlier one.
#include "platform/RecordingServices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingServices, AnswersFromItsScriptThenTheSafeAnswer) {
    RecordingServices services;
    // Answers are taken from the front, one for each question whatever its kind: true, false and
    // true serve the first three calls below, and the fourth and fifth find the script empty.
    services.answers = {true, false, true};
    EXPECT_TRUE(Svc().AskYesNo("Replace it?", 2, "Save"));
    EXPECT_FALSE(Svc().AskOKCancel("Lose the changes?", 1, ""));
    EXPECT_TRUE(Svc().AskYesNo("Quit?", 1, "Quit"));
    // Script used up: every further question gets No / Cancel.
    EXPECT_FALSE(Svc().AskYesNo("Again?", 1, ""));
    EXPECT_FALSE(Svc().AskOKCancel("Again?", 1, ""));

    // Questions beyond the script are logged too: three scripted and two unscripted make five.
    ASSERT_EQ(services.questions.size(), 5u);
    const auto& q = services.questions[0];
    EXPECT_EQ(q.kind, "YesNo");
    EXPECT_EQ(q.message, "Replace it?");
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(q.title, "Save");
    EXPECT_TRUE(q.answer);
    EXPECT_EQ(services.questions[1].kind, "OKCancel");
    EXPECT_FALSE(services.questions[1].answer);
    // The log keeps the answer given, so the unscripted fifth question, at index 4, reads false.
    EXPECT_FALSE(services.questions[4].answer);
}

TEST(RecordingServices, RecordsMessagesBeepsSpeechAndFocus) {
    RecordingServices services;
    Svc().MessageBox("Line one\rLine two");
    Svc().Beep();
    Svc().Speak("hello");
    Svc().ClearFocus();
    // The carriage return must come through unchanged, since callers use it to break lines within
    // a message.
    EXPECT_EQ(services.messages, std::vector<std::string>{"Line one\rLine two"});
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(services.spoken, std::vector<std::string>{"hello"});
    EXPECT_EQ(services.focusClears, 1);
    EXPECT_FALSE(Svc().SpeechBusy());
}

TEST(RecordingServices, PickerKeepsTheStartingColourOnCancel) {
    RecordingServices services;
    // An empty entry is a cancel that uses up its place in the script.
    services.pickedColors = {Color::RGB(1, 2, 3), std::nullopt};
    Color colour = Color::RGB(200, 100, 50);
    EXPECT_TRUE(Svc().PickColor(colour, "Pick Color"));
    EXPECT_EQ(colour, Color::RGB(1, 2, 3));
    EXPECT_FALSE(Svc().PickColor(colour, "Pick Color"));  // scripted cancel
    // The colour is passed in as the start and changed only by a pick, so after a cancel it still
    // holds 1, 2, 3 from the first call, not the initial 200, 100, 50.
    EXPECT_EQ(colour, Color::RGB(1, 2, 3));
    EXPECT_FALSE(Svc().PickColor(colour, "Pick Color"));  // script used up: cancel
    EXPECT_EQ(colour, Color::RGB(1, 2, 3));
}

TEST(RecordingServices, ChoosersKeysAndWindowsFollowTheScript) {
    RecordingServices services;
    services.openChoices = {Path("/tmp/a.kyk")};
    // Open and save choices are separate scripts. The empty entry here cancels the first save
    // call, the second gets b.kyk, and the third runs past the end and is cancelled again.
    services.saveChoices = {std::nullopt, Path("/tmp/b.kyk")};
    services.keysDown = {KeyCode::Space};
    services.shift = true;
    services.openWindows = {"winCurveArea", "winBirdview"};

    EXPECT_EQ(Svc().ChooseOpenFile({}), Path("/tmp/a.kyk"));
    EXPECT_EQ(Svc().ChooseOpenFile({}), std::nullopt);
    EXPECT_EQ(Svc().ChooseSaveFile("x", {}), std::nullopt);
    EXPECT_EQ(Svc().ChooseSaveFile("x", {}), Path("/tmp/b.kyk"));
    EXPECT_EQ(Svc().ChooseSaveFile("x", {}), std::nullopt);
    EXPECT_TRUE(Svc().KeyDown(KeyCode::Space));
    EXPECT_FALSE(Svc().KeyDown(KeyCode::Tab));
    EXPECT_TRUE(Svc().ShiftDown());
    EXPECT_FALSE(Svc().ControlDown());
    EXPECT_EQ(Svc().OpenWindowClasses(), (std::vector<std::string>{"winCurveArea", "winBirdview"}));
}

TEST(RecordingServices, InstalledOnlyWhileItLives) {
    // Compared by address, so the same object must be back after the inner scope ends, not merely
    // an equivalent one; otherwise a later test could reach a destroyed recorder.
    Services* before = &Svc();
    {
        RecordingServices services;
        EXPECT_EQ(&Svc(), &services);
    }
    EXPECT_EQ(&Svc(), before);
}

}  // namespace
}  // namespace platform
