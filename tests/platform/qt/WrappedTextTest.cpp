// What a box puts on either clipboard, the X11 selection among them, is decided
// here: the message under the selection. A path selected with the mouse went to
// the selection with the marks that let it wrap, so pasted it named no file.
// The offscreen platform has no selection, so the decision is tested directly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <functional>
#include <ostream>
#include <string>

#include "platform/qt/WrappedText.h"

using platform::qt::WrappedText;

namespace {

constexpr int kWidth = 300;

// A folder name that holds a zero-width space of its own.
const QString kFolder = QStringLiteral("/home/person/Kayak") + QChar(0x200B) + QStringLiteral("Designs/");
const QString kName = QString(120, QLatin1Char('n')) + QStringLiteral(".kyk");
const QString kMessage = "Saved as " + kFolder + kName + "\nin the designs folder.";

WrappedText wrapped() { return WrappedText(kMessage, QFontMetrics(QApplication::font()), kWidth); }

TEST(WrappedText, ARunThatFitsIsShownAsItIs) {
    const QString text = QStringLiteral("Saved as /home/person/a.kyk\nin the designs folder.");
    const WrappedText fits(text, QFontMetrics(QApplication::font()), kWidth);
    EXPECT_FALSE(fits.Marked());
    EXPECT_EQ(fits.Shown(), text);
    EXPECT_EQ(fits.Source(9, 18), QStringLiteral("/home/person/a.kyk"));
}

TEST(WrappedText, AWideRunIsShownFreeToBreakAfterEachSlashAndInsideATooWidePart) {
    const WrappedText w = wrapped();
    ASSERT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(kName), kWidth) << "the name alone is too wide";
    ASSERT_TRUE(w.Marked());
    const QString mark(QChar(WrappedText::kBreakHere));
    // The folders fit, so they break only after their "/"; the name breaks anywhere.
    EXPECT_TRUE(w.Shown().startsWith("Saved as /" + mark + "home/" + mark + "person/" + mark + "Kayak" + mark +
                                     "Designs/" + mark + "n" + mark + "n" + mark));
    EXPECT_TRUE(w.Shown().endsWith("k" + mark + "y" + mark + "k" + mark + "\nin the designs folder."));
    EXPECT_EQ(w.Shown().size(), kMessage.size() + 4 + kName.size()) << "a mark after each folder and each character";
}

struct Selected {
    const char* what;
    std::function<qsizetype(const QString& shown)> from;  // in the text as shown
    std::function<qsizetype(const QString& shown)> length;
    QString expected;
};

void PrintTo(const Selected& s, std::ostream* os) { *os << s.what; }

class WrappedTextSource : public ::testing::TestWithParam<Selected> {};

TEST_P(WrappedTextSource, IsTheMessageUnderTheSelection) {
    const WrappedText w = wrapped();
    const Selected& s = GetParam();
    const QString got = w.Source(s.from(w.Shown()), s.length(w.Shown()));
    EXPECT_EQ(got.toStdU16String(), s.expected.toStdU16String());
}

qsizetype at(const QString& shown, const QString& what) { return shown.indexOf(what); }
const QString kMark(QChar(WrappedText::kBreakHere));

const Selected kSelections[] = {
    {"all", [](const QString&) { return 0; }, [](const QString& s) { return s.size(); }, kMessage},
    {"the path from its first slash",
     [](const QString& s) { return at(s, "/"); },
     [](const QString& s) { return at(s, "\n") - at(s, "/"); }, kFolder + kName},
    {"past the end, as far as it goes",
     [](const QString& s) { return at(s, "\n"); }, [](const QString& s) { return s.size(); },
     QStringLiteral("\nin the designs folder.")},
    {"the folder with its own mark",
     [](const QString& s) { return at(s, "Kayak"); }, [](const QString&) { return 13; },
     QStringLiteral("Kayak") + QChar(0x200B) + QStringLiteral("Designs")},
    {"from a mark added to the middle of the name",
     [](const QString& s) { return at(s, "Designs/") + 8; }, [](const QString&) { return 6; },
     QStringLiteral("nnn")},
    {"ending on a mark added",
     [](const QString& s) { return at(s, "n" + kMark + "."); }, [](const QString&) { return 4; },
     QStringLiteral("n.")},
    {"an added mark alone", [](const QString& s) { return at(s, "/") + 1; }, [](const QString&) { return 1; },
     QString()},
    {"nothing, as a label without a selection tells it", [](const QString&) { return -1; },
     [](const QString&) { return 0; }, QString()},
};

INSTANTIATE_TEST_SUITE_P(Selections, WrappedTextSource, ::testing::ValuesIn(kSelections),
                         [](const ::testing::TestParamInfo<Selected>& info) { return std::to_string(info.index); });

}  // namespace
