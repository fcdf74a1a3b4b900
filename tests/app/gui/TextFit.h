#pragma once
// Whether every text of a window fits its box at the font it is drawn in: a
// label (wrapped or not), a push button, a check box or a radio button whose
// text runs past its edge shows the person half a sentence ("Would you like a",
// "0.082 ft^"). Any window's test can ask for the texts that do not fit, and
// for the labels drawn smaller to fit a text they no longer hold.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <map>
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

// Watches every label's font from the moment it is made: a label made smaller
// while it held one text and then given another shows the new text at a size
// chosen for the old. The wetted-surface window's Maximum Difference readout
// was shrunk to fit its placeholder and showed its value at 9 px.
class LabelFontWatch : public QObject {
public:
    LabelFontWatch() { QApplication::instance()->installEventFilter(this); }
    ~LabelFontWatch() override { QApplication::instance()->removeEventFilter(this); }

    // "name: "text" at N px, made smaller from M px for "other"" for each visible
    // label of `window` whose present size was chosen while it held another text.
    std::vector<std::string> FittedToAnotherText(const QWidget* window) const {
        std::vector<std::string> misfits;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const auto it = seen_.find(label);
            if (it == seen_.end() || !label->isVisibleTo(window)) continue;
            const Seen& s = it->second;
            if (s.before > 0 && s.now < s.before && label->text() != s.text)
                misfits.push_back(label->objectName().toStdString() + ": \"" + label->text().toStdString() + "\" at " +
                                  std::to_string(s.now) + " px, made smaller from " + std::to_string(s.before) +
                                  " px for \"" + s.text.toStdString() + "\"");
        }
        return misfits;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            if (auto* label = qobject_cast<QLabel*>(watched)) {
                if (!seen_.count(label))
                    connect(label, &QObject::destroyed, this, [this, label] { seen_.erase(label); });
                Seen& s = seen_[label];
                // The first font set replaces the inherited one, which is no size of the layout's.
                s.before = s.changes++ > 0 ? s.now : 0;
                s.now = QFontInfo(label->font()).pixelSize();
                s.text = label->text();
            }
        return false;
    }

private:
    // The size before the last change, the size since, and the text held at the change.
    struct Seen {
        int changes = 0;
        int before = 0;
        int now = 0;
        QString text;
    };
    std::map<const QObject*, Seen> seen_;
};

}  // namespace testsupport
