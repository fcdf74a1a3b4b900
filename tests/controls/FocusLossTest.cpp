// When a numeric field reports the end of an edit. Guards three faults: a
// window being deleted with a focused field had its handler called from the
// field after its own destructor had run; a popup (context menu) counted as
// leaving the field; and the report ran underneath a modal dialog. The positive
// cases: closing the window or moving to another window still ends the edit,
// once.
#include <QDialog>
#include <QFocusEvent>

#include "FieldHarness.h"
#include "controls/Ef_PosIntCmMm.h"
#include "platform/qt/ModalGuard.h"

namespace {

// Each test opens a LengthWindow, focuses its length field, types a number, takes the focus away
// in its own manner and then looks at how often the window's handler ran. The results sit in
// statics, so they can still be read once the window has been deleted, and SetUp has to clear them
// before each test.
bool windowGone = false;

class LengthWindow : public QWidget {
public:
    LengthWindow() {
        auto* layout = new QVBoxLayout(this);
        field = new Ef_PosIntCmMm(this);
        other = new QLineEdit(this);
        layout->addWidget(field);
        layout->addWidget(other);
        field->MinAllow = 10;
        field->MaxAllow = 9999;
        connect(field, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] { efLength_TellWindowLostFocus(); });
    }
    // Runs before QWidget's destructor deletes the child widgets, so a report the field sends
    // while it is being deleted finds the flag already set.
    ~LengthWindow() override { windowGone = true; }

    void efLength_TellWindowLostFocus() {
        if (windowGone) ++calledAfterDestruction;
        ++told;
        // Kept at the moment of the report, which shows that the typed text was converted before
        // the window was told: 52 typed is 520 here.
        lengths.push_back(field->Value);
        // Stays true once set, so a single report under a dialog is enough to fail the test.
        duringModal = duringModal || platform::qt::ModalGuard::Active();
    }

    Ef_PosIntCmMm* field;
    QLineEdit* other;
    std::vector<int32_t> lengths;
    static inline int told = 0;
    static inline int calledAfterDestruction = 0;
    static inline bool duringModal = false;
};

class FieldFocus : public ::testing::Test {
protected:
    void SetUp() override {
        windowGone = false;
        LengthWindow::told = 0;
        LengthWindow::calledAfterDestruction = 0;
        LengthWindow::duringModal = false;
    }

    static LengthWindow* open() {
        auto* w = new LengthWindow;
        w->show();
        w->activateWindow();
        // Activation arrives through the event loop, and the field only gets real keyboard focus
        // in the active window, hence a wait before and after setFocus.
        EXPECT_TRUE(testing_qt::SpinUntil([w] { return QApplication::activeWindow() == w; }));
        w->field->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(testing_qt::SpinUntil([w] { return w->field->hasFocus(); }));
        return w;
    }

    platform::RecordingServices services_;
};

TEST_F(FieldFocus, DeletingTheWindowNeverCallsItFromItsField) {
    LengthWindow* w = open();
    FieldHarness::Type(w->field, "52");
    delete w;
    // Gives a report that was queued rather than sent directly its chance to arrive before the
    // counts are checked.
    testing_qt::ProcessPostedEvents();
    EXPECT_EQ(LengthWindow::calledAfterDestruction, 0);
    EXPECT_EQ(LengthWindow::told, 0);
}

TEST_F(FieldFocus, ClosingTheWindowEndsTheEdit) {
    LengthWindow* w = open();
    // Selecting first makes the typed digits replace whatever the field shows, so the expected
    // value is exact.
    w->field->selectAll();
    FieldHarness::Type(w->field, "52");
    w->close();
    ASSERT_TRUE(testing_qt::SpinUntil([] { return LengthWindow::told > 0; }));
    testing_qt::ProcessPostedEvents();
    EXPECT_EQ(LengthWindow::told, 1);
    EXPECT_EQ(w->lengths, std::vector<int32_t>{520});
    delete w;
}

TEST_F(FieldFocus, AnotherWindowEndsTheEditOnce) {
    LengthWindow* w = open();
    w->field->selectAll();
    FieldHarness::Type(w->field, "77");
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return QApplication::activeWindow() == &elsewhere; }));
    ASSERT_TRUE(testing_qt::SpinUntil([] { return LengthWindow::told > 0; }));
    EXPECT_EQ(w->lengths, std::vector<int32_t>{770});
    w->activateWindow();
    ASSERT_TRUE(testing_qt::SpinUntil([w] { return w->field->hasFocus(); }));
    testing_qt::ProcessPostedEvents();
    EXPECT_EQ(LengthWindow::told, 1) << "coming back is no new loss";
    w->other->setFocus();
    // Checked with no event processing in between: a move inside the window must report during
    // setFocus itself.
    EXPECT_EQ(LengthWindow::told, 2);
    delete w;
}

TEST_F(FieldFocus, NothingRunsUnderneathAModalDialog) {
    LengthWindow* w = open();
    w->field->selectAll();
    FieldHarness::Type(w->field, "30");
    // Starts as true so that the test fails if the modal callback never runs.
    bool toldWhileOpen = true;
    testing_qt::OnNextModal([&](QWidget* modal) {
        testing_qt::ProcessPostedEvents();
        toldWhileOpen = LengthWindow::told > 0;
        qobject_cast<QDialog*>(modal)->reject();
    });
    {
        QDialog question(w);
        platform::qt::ModalGuard::Exec(question);
    }
    EXPECT_FALSE(toldWhileOpen);
    testing_qt::ProcessPostedEvents();
    EXPECT_FALSE(LengthWindow::duringModal);
    delete w;
}

TEST_F(FieldFocus, APopupIsNoLoss) {
    LengthWindow* w = open();
    // Sent by hand, so only the reason differs between the two events; the first must be ignored
    // and the second reported at once.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(w->field, &out);
    testing_qt::ProcessPostedEvents();
    EXPECT_EQ(LengthWindow::told, 0);
    QFocusEvent outForGood(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(w->field, &outForGood);
    EXPECT_EQ(LengthWindow::told, 1);
    delete w;
}

}  // namespace
