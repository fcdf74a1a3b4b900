// A caption wider than its box is drawn smaller, fitted to the text it holds; a
// readout keeps its size. The wetted-surface window's Maximum Difference readout
// was fitted to its placeholder and showed its value at 9 px.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "app/gui/CaptionFit.h"
#include "app/gui/ShellWindow.h"
#include "platform/qt/EventLoop.h"

namespace {

class CaptionFitTest : public ::testing::Test {
protected:
    QLabel* Made(const char* text, int width, bool wrap = false) {
        auto* l = new QLabel(QString::fromLatin1(text), &window);
        l->setGeometry(0, 0, width, 22);
        l->setFont(ShellWindow::LayoutFont(13));
        l->setWordWrap(wrap);
        return l;
    }
    static int Size(const QLabel* l) { return QFontInfo(l->font()).pixelSize(); }
    // The label drawn with what it now holds.
    void Drawn() {
        window.show();
        window.update();
        testing_qt::ProcessPostedEvents();
    }

    QWidget window;
};

TEST_F(CaptionFitTest, ACaptionWiderThanItsBoxIsDrawnSmallerAndOneThatFitsIsNot) {
    QLabel* wide = Made("Total Wetted Surface Hemi Circles", 200);
    QLabel* fits = Made("Bow", 36);
    QLabel* tooLong = Made("Maximum Difference: and a good deal more", 60);
    for (QLabel* l : {wide, fits, tooLong}) CaptionFit::Fit(l);
    EXPECT_LT(Size(wide), 13);
    EXPECT_GE(Size(wide), 9);
    EXPECT_LE(wide->fontMetrics().horizontalAdvance(wide->text()), wide->width()) << "fitted to the text it holds";
    EXPECT_EQ(Size(fits), 13);
    EXPECT_EQ(Size(tooLong), 9) << "never below 9 px";
}

TEST_F(CaptionFitTest, AReadoutAndAWrappedTextKeepTheirSize) {
    QLabel* readout = Made("Maximum Difference:", 60);
    CaptionFit::MarkReadout(readout);
    QLabel* wrapped = Made("Total Wetted Surface Hemi Circles", 100, true);
    CaptionFit::Fit(readout);
    CaptionFit::Fit(wrapped);
    EXPECT_TRUE(CaptionFit::IsReadout(readout));
    EXPECT_FALSE(CaptionFit::IsReadout(wrapped));
    EXPECT_EQ(Size(readout), 13);
    EXPECT_EQ(Size(wrapped), 13);
}

TEST_F(CaptionFitTest, AFittedLabelGivenAnotherTextIsFittedToThatText) {
    QLabel* label = Made("Maximum Difference:", 60);
    CaptionFit::Fit(label);
    Drawn();
    ASSERT_EQ(Size(label), 9) << "fitted while it holds the text";
    // A value that fits at the given size is drawn at it.
    label->setText(QStringLiteral("11.0"));
    Drawn();
    EXPECT_EQ(Size(label), 13);
    // One that does not is drawn just small enough: a pixel larger and it would not fit.
    label->setText(QStringLiteral("1,234.5 cm"));
    Drawn();
    EXPECT_LT(Size(label), 13);
    EXPECT_GT(Size(label), 9);
    auto needs = [&](int pixels) {
        QFont f = label->font();
        f.setPixelSize(pixels);
        return QFontMetrics(f).boundingRect(QRect(0, 0, 1000, 100), int(label->alignment()), label->text()).width();
    };
    EXPECT_LE(needs(Size(label)), label->width());
    EXPECT_GT(needs(Size(label) + 1), label->width());
}

TEST_F(CaptionFitTest, ASizeTheWindowSetsItselfStands) {
    // An echo that its window fits to each value it writes.
    QLabel* echo = Made("Maximum Difference:", 60);
    CaptionFit::Fit(echo);
    echo->setFont(ShellWindow::LayoutFont(11));
    echo->setText(QStringLiteral("0.04\""));
    Drawn();
    EXPECT_EQ(Size(echo), 11);
}

}  // namespace
