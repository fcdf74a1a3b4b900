/*
 * Builds a second copy of the message with a mark after every piece of an over-wide run, noting
 * each mark's position as it goes. A selection in that copy is mapped back by subtracting the
 * marks before each of its ends, so marks are told apart by position and not by character.
 */
#include "platform/qt/WrappedText.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform::qt {

WrappedText::WrappedText(const QString& text, const QFontMetrics& metrics, int width) : text_(text) {
    const auto wide = [&](const QString& s) { return metrics.horizontalAdvance(s) > width; };
    const auto mark = [this] {
        // The size before appending is the mark's own index, so marks_ comes out ascending, as the
        // binary search in sourceAt needs.
        marks_.push_back(shown_.size());
        shown_ += QChar(kBreakHere);
    };
    static const QRegularExpression runs(QStringLiteral("\\S+"));
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : runs.globalMatch(text)) {
        shown_ += text.mid(done, m.capturedStart() - done);
        done = m.capturedEnd();
        const QString run = m.captured();
        if (!wide(run)) {
            shown_ += run;
            continue;
        }
        for (qsizetype from = 0; from < run.size();) {
            const qsizetype slash = run.indexOf(QLatin1Char('/'), from);
            const qsizetype end = slash < 0 ? run.size() : slash + 1;
            const QString part = run.mid(from, end - from);
            from = end;
            if (!wide(part)) {
                shown_ += part;
                mark();
                continue;
            }
            // By characters as the person sees them, never inside one.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
            // toNextBoundary gives -1 after the last boundary, which ends the loop.
            for (qsizetype at = 0, next = characters.toNextBoundary(); next > at;
                 at = next, next = characters.toNextBoundary()) {
                shown_ += part.mid(at, next - at);
                mark();
            }
        }
    }
    shown_ += text.mid(done);
}

qsizetype WrappedText::sourceAt(qsizetype shownAt) const {
    // Counts the marks strictly before the position. With marks at 3 and 6, positions 3 and 4 both
    // give 3: either side of a mark is the same place in the message.
    const auto before = std::lower_bound(marks_.begin(), marks_.end(), shownAt) - marks_.begin();
    return shownAt - before;
}

QString WrappedText::Source(qsizetype from, qsizetype length) const {
    const qsizetype start = std::clamp<qsizetype>(from, 0, shown_.size());
    const qsizetype end = std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), start, shown_.size());
    const qsizetype first = sourceAt(start);
    return text_.mid(first, sourceAt(end) - first);
}

}  // namespace platform::qt
