#pragma once
// Whether every text of a window fits its box at the font it is drawn in: a
// label (wrapped or not), a push button, a check box or a radio button whose
// text runs past its edge shows the person half a sentence ("Would you like a",
// "0.082 ft^"). Any window's test can ask for the texts that do not fit.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <string>
#include <vector>

namespace testsupport {

// "name: text (needs W x H, has w x h)" for each visible text of `window` that does not fit.
inline std::vector<std::string> TextsThatDoNotFit(const QWidget* window) {
    std::vector<std::string> misfits;
    auto note = [&](const QWidget* w, const QString& text, QSize needs, QSize has) {
        misfits.push_back(w->objectName().toStdString() + ": \"" + text.toStdString() + "\" (needs " +
                          std::to_string(needs.width()) + " x " + std::to_string(needs.height()) + ", has " +
                          std::to_string(has.width()) + " x " + std::to_string(has.height()) + ")");
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
            const QRect box = label->contentsRect();
            int flags = int(label->alignment());
            if (label->wordWrap()) flags |= Qt::TextWordWrap;
            // Wrapped text may take any height to find out how much it needs.
            const QFontMetrics metrics = label->fontMetrics();
            const QRect needs =
                metrics.boundingRect(QRect(0, 0, label->wordWrap() ? box.width() : 1 << 20, 1 << 20), flags, label->text());
            // A single line shows whole although its line box (ascent and descent)
            // may be a little taller than the label; a line below the last one
            // that fits is lost, and so is any part of a line past the edge.
            const bool oneLine = needs.height() <= metrics.lineSpacing();
            const int spare = oneLine ? metrics.lineSpacing() : metrics.descent();
            if (needs.width() > box.width() || needs.height() > box.height() + spare)
                note(w, label->text(), needs.size(), box.size());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            const QFontMetrics metrics = button->fontMetrics();
            int needs = metrics.horizontalAdvance(button->text());
            if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
                const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
                needs += w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, w) +
                         w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                                 nullptr, w);
            } else if (qobject_cast<const QPushButton*>(w)) {
                needs += 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 3;  // the text's own margin
            }
            if (needs > button->width())
                note(w, button->text(), QSize(needs, metrics.height()), button->size());
        }
    }
    return misfits;
}

}  // namespace testsupport
