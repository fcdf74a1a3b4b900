#pragma once
// A message as a box shows it. The box breaks lines only where the text
// allows, so a run wider than the box (a long file path) would run past its
// right edge: such a run is shown free to break after each "/" and, in a part
// still too wide, after any character, at zero-width spaces. Runs that fit are
// left as they are. The marks are the box's own: what the person selects or
// copies is the message under the selection, without them.
#include <QString>
#include <vector>

class QFontMetrics;

namespace platform::qt {

class WrappedText {
public:
    // The mark shown where a line may break: a zero-width space.
    static constexpr char16_t kBreakHere = 0x200B;

    // `text` laid out in lines of at most `width` pixels in `metrics`.
    WrappedText(const QString& text, const QFontMetrics& metrics, int width);

    const QString& Text() const { return text_; }
    const QString& Shown() const { return shown_; }
    bool Marked() const { return !marks_.empty(); }

    // The message under a selection of `length` characters of Shown() from
    // `from`: its own characters, a mark it holds itself among them.
    QString Source(qsizetype from, qsizetype length) const;

private:
    // Where a position in Shown() falls in the message.
    qsizetype sourceAt(qsizetype shownAt) const;

    QString text_;
    QString shown_;
    std::vector<qsizetype> marks_;  // the positions in shown_ of the marks added, ascending
};

}  // namespace platform::qt
