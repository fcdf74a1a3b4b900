// Shown values survive a round trip, and every readout follows every edit.
// A displacement worked out from the curve was cut to whole kilograms (200 kg
// saved and opened read 199, 161 kg turned 160 on coming back, 130 kg edited to
// 200 and back showed 509 cm² for 510); the midship coefficient and the section
// at the location kept their old values after an edit until the window reopened.
#include "platform/NumberText.h"
#include "windows/curvearea/CurveAreaFixture.h"

class CurveAreaRoundTrip : public CurveAreaFixture {
protected:
    struct Shown {
        std::string displacement, maxArea, midship, area, draft, waterWidth;
        bool operator==(const Shown&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
        return os << s.displacement << " kg, " << s.maxArea << " cm², Cx " << s.midship << ", section " << s.area
                  << " cm² draft " << s.draft << " water width " << s.waterWidth;
    }
    Shown Now() {
        const bool areaDrives = App::Get().Prefer->Disp_MaxArea == 1;
        return {areaDrives ? Text(W().stShowDisp) : Text(W().efDisplacement),
                areaDrives ? Text(W().efMaxArea) : Text(W().stShowMaxArea),
                Text(W().stCx),
                Text(W().stUnderwaterArea_),
                Text(W().stDraft_),
                Text(W().stWatWth_)};
    }
    // Leaves the window and opens it again, as a window command does.
    void Reopen() {
        CloseWindow();
        OpenWindow();
    }
    // Saves the design with our own writer, reads it back as File > Open does, and
    // opens the window on it.
    void SaveAndOpen(const std::string& name) {
        const std::filesystem::path file = testsupport::RunFolder() / name;
        ASSERT_TRUE(K().SaveKayakPro(file));
        CloseWindow();
        ASSERT_TRUE(App::Get().OpenDesignFile(file));
        OpenWindow();
    }
};

TEST_F(CurveAreaRoundTrip, DisplacementsShowTheSameAfterReopeningAndAfterSavingAndOpening) {
    for (const char* kg : {"200", "161", "130", "75", "333", "1000", "28"}) {
        SCOPED_TRACE(kg);
        App::Get().Open();
        K().XG->UpdateAllXS();
        OpenWindow();
        Enter(W().efDisplacement, kg);
        ASSERT_EQ(Text(W().efDisplacement), kg);
        const std::string area = Text(W().stShowMaxArea);
        Reopen();
        EXPECT_EQ(Text(W().efDisplacement), kg) << "after leaving the window";
        EXPECT_EQ(Text(W().stShowMaxArea), area) << "after leaving the window";
        SaveAndOpen(std::string("rt") + kg);
        EXPECT_EQ(Text(W().efDisplacement), kg) << "after saving and opening";
        EXPECT_EQ(Text(W().stShowMaxArea), area) << "after saving and opening";
        CloseWindow();
    }
}

TEST_F(CurveAreaRoundTrip, MaximumAreasShowTheSameAfterReopeningAndAfterSavingAndOpening) {
    App::Get().Prefer->Disp_MaxArea = 1;
    for (const char* cm2 : {"510", "509", "499", "1234", "321"}) {
        SCOPED_TRACE(cm2);
        OpenWindow();
        Enter(W().efMaxArea, cm2);
        ASSERT_EQ(Text(W().efMaxArea), cm2);
        const std::string kg = Text(W().stShowDisp);
        Reopen();
        EXPECT_EQ(Text(W().efMaxArea), cm2);
        EXPECT_EQ(Text(W().stShowDisp), kg);
        SaveAndOpen(std::string("area") + cm2);
        EXPECT_EQ(Text(W().efMaxArea), cm2);
        EXPECT_EQ(Text(W().stShowDisp), kg);
        CloseWindow();
    }
}

TEST_F(CurveAreaRoundTrip, AnEditAndBackShowsWhatWasShownBefore) {
    OpenWindow();
    for (const auto& [there, back] : {std::pair<const char*, const char*>{"200", "130"}, {"131", "130"},
                                      {"999", "130"}, {"161", "200"}, {"29", "200"}}) {
        SCOPED_TRACE(std::string(there) + " and back to " + back);
        Enter(W().efDisplacement, back);
        const std::string area = Text(W().stShowMaxArea);
        Enter(W().efDisplacement, there);
        Enter(W().efDisplacement, back);
        EXPECT_EQ(Text(W().efDisplacement), back);
        EXPECT_EQ(Text(W().stShowMaxArea), area);
    }
}

TEST_F(CurveAreaRoundTrip, EveryReadoutFollowsEveryEditAtOnce) {
    // What the window shows right after an edit is what it shows when opened
    // afresh on the edited design: no readout waits for the window to reopen
    // or the location to move.
    struct Edit {
        const char* what;
        QLineEdit* (*field)(winCurveArea&);
        const char* typed;
        bool changesTheReadouts;
    };
    const Edit edits[] = {
        {"displacement", [](winCurveArea& w) -> QLineEdit* { return w.efDisplacement; }, "260", true},
        {"displacement back", [](winCurveArea& w) -> QLineEdit* { return w.efDisplacement; }, "90", true},
        {"entry", [](winCurveArea& w) -> QLineEdit* { return w.efEnter; }, "120", true},
        {"exit", [](winCurveArea& w) -> QLineEdit* { return w.efLeave; }, "380", true},
        {"length", [](winCurveArea& w) -> QLineEdit* { return w.efLength; }, "370", true},
        {"location of the maximum", [](winCurveArea& w) -> QLineEdit* { return w.efLocMaxArea; }, "180", true},
    };
    OpenWindow();
    K().iLocation = 1500;  // a station that every edit below changes
    W().LocationSync();
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        const Shown before = Now();
        Enter(e.field(W()), e.typed);
        const Shown after = Now();
        if (e.changesTheReadouts) {
            EXPECT_NE(after, before) << "the edit changes what is shown";
        }
        // Every section made again from the curve as it now stands, as the
        // section timer does, before the window opens afresh on it.
        K().UM->MarkStale(DesignResult::allXS);
        K().XG->UpdateAllXS();
        Reopen();
        EXPECT_EQ(Now(), after);
    }
}

TEST_F(CurveAreaRoundTrip, TheSectionOutlineFollowsALengthEditAtOnce) {
    // A shorter hull moves the exit, and with it the section near the stern.
    OpenWindow();
    K().iLocation = 4700;
    W().LocationSync();
    W().pbRefresh->click();  // only the section at the location on the canvas
    const QImage before = W().cnCA_XS->Picture().copy();
    Enter(W().efLength, "480");
    ASSERT_EQ(K().CA->iLeave, 4790);
    EXPECT_NE(W().cnCA_XS->Picture(), before) << "the new section is drawn";
}
