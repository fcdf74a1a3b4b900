// The window's activation and the keyboard focus. Under a window manager the
// click into a field can arrive before the window's activation; the activation
// took the focus from the field and the first keystrokes were lost. The
// activation still commits a field that was left half-typed.
#include <QMouseEvent>

#include "windows/curvearea/CurveAreaFixture.h"

class CurveAreaFocus : public CurveAreaFixture {
protected:
    // Another window takes the activation, as a dialog or another program does.
    void ActivateElsewhere() {
        other_ = std::make_unique<QWidget>();
        other_->resize(100, 100);
        other_->show();
        other_->activateWindow();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return other_->isActiveWindow() && !W().isActiveWindow(); }));
    }
    void ComeBack() {
        W().activateWindow();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return W().isActiveWindow(); }));
        testing_qt::ProcessPostedEvents();
    }
    // A click as the toolkit delivers one from the window system: the field takes
    // the focus for the mouse, then the press reaches it.
    static void Click(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    void Type(QWidget* w, const std::string& typed) {
        for (char c : typed) Press(w, static_cast<unsigned char>(c), QString(QChar(c)));
    }
    std::unique_ptr<QWidget> other_;
};

TEST_F(CurveAreaFocus, AFieldClickedBeforeTheActivationKeepsTheFocusAndTheTyping) {
    winCurveArea& w = OpenWindow();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isActiveWindow(); }));
    for (QLineEdit* field : {static_cast<QLineEdit*>(w.efLength), static_cast<QLineEdit*>(w.efDisplacement),
                             static_cast<QLineEdit*>(w.efEnter)}) {
        SCOPED_TRACE(field->objectName().toStdString());
        ActivateElsewhere();
        Click(field);  // before the window manager has activated the window
        ComeBack();
        EXPECT_TRUE(field->hasFocus()) << "the activation took the focus the click gave";
        field->selectAll();
        Type(field, "4");
        EXPECT_EQ(Text(field), "4") << "the first keystroke reached the field";
        w.pbRefresh->setFocus(Qt::MouseFocusReason);
    }
}

TEST_F(CurveAreaFocus, ClickingBackIntoTheFieldThatWasLeftKeepsItToo) {
    winCurveArea& w = OpenWindow();
    w.efLength->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.efLength->hasFocus(); }));
    ActivateElsewhere();
    Click(w.efLength);
    ComeBack();
    EXPECT_TRUE(w.efLength->hasFocus());
}

TEST_F(CurveAreaFocus, ComingBackWithoutAClickStillCommitsAHalfTypedField) {
    // What the activation is for: a value typed but not yet left is taken over.
    winCurveArea& w = OpenWindow();
    w.efLength->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.efLength->hasFocus(); }));
    w.efLength->selectAll();
    Type(w.efLength, "480");
    ActivateElsewhere();
    ComeBack();
    EXPECT_FALSE(w.efLength->hasFocus());
    EXPECT_EQ(K().iLen, 4800);
}
