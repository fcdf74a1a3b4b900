#pragma once
// A shown, active window for driving edit fields as a person would: focus a
// field, type into it, press keys, and leave it for a neighbour. Beeps and
// messages go to recording services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"

class FieldHarness : public ::testing::Test {
public:
    static void Press(QWidget* w, int key, const QString& text = QString(),
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(w, &release);
    }

    // Types the characters one key at a time.
    static void Type(QWidget* w, const std::string& text) {
        for (char c : text) {
            int key = static_cast<unsigned char>(c);
            if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
            Press(w, key, QString(QChar(c)));
        }
    }

protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        layout_ = new QVBoxLayout(window_.get());
        neighbour_ = new QLineEdit(window_.get());
        neighbour_->setObjectName("neighbour");
        layout_->addWidget(neighbour_);
    }

    void TearDown() override { window_.reset(); }

    // Adds the control to the window (shown and active at the first Show()).
    template <class W>
    W* Add() {
        auto* w = new W(window_.get());
        layout_->addWidget(w);
        return w;
    }

    void Show() {
        if (window_->isVisible()) return;
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return QApplication::activeWindow() == window_.get(); }));
    }

    void Focus(QWidget* w) {
        Show();
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return w->hasFocus(); }));
    }

    // Leaves the focused field for the neighbour, as a click on it would.
    void Leave() { neighbour_->setFocus(Qt::MouseFocusReason); }

    // Counts the signal's emissions.
    template <class W, class Signal>
    static std::shared_ptr<int> Watch(W* w, Signal signal) {
        auto count = std::make_shared<int>(0);
        QObject::connect(w, signal, w, [count] { ++*count; });
        return count;
    }

    // Focuses the field, replaces its text by typing, and leaves it.
    void Enter(QLineEdit* field, const std::string& typed) {
        Focus(field);
        field->selectAll();
        if (typed.empty())
            Press(field, Qt::Key_Backspace, "\b");
        else
            Type(field, typed);
        Leave();
    }

    platform::RecordingServices services_;
    std::unique_ptr<QWidget> window_;
    QVBoxLayout* layout_ = nullptr;
    QLineEdit* neighbour_ = nullptr;
};
