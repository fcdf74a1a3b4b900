#include "controls/Ef_PosDotOneCmMm.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/FieldEvents.h"
#include "model/fields/FieldNumbers.h"

Ef_PosDotOneCmMm::Ef_PosDotOneCmMm(QWidget* parent) : QLineEdit(parent) {}

void Ef_PosDotOneCmMm::BlankOut() {
    value = FieldNumbers::kBlank;
    setText(QString());
}

void Ef_PosDotOneCmMm::Value2Text() { setText(FieldEvents::FromUtf8(FieldNumbers::CentimetreText(value))); }

void Ef_PosDotOneCmMm::OK_Promulgate() {
    lastValue = value;
    Value2Text();
}

void Ef_PosDotOneCmMm::LostFocus() {
    setText(FieldEvents::FromUtf8(FieldNumbers::CleanPoint(FieldEvents::Utf8(text()))));
    if (text().isEmpty()) {
        value = FieldNumbers::kBlank;
        return;
    }
    value = FieldNumbers::MillimetresFromText(FieldEvents::Utf8(text()));
    if (maxAllow < minAllow) minAllow = maxAllow;
    if (maxAllow < value) value = maxAllow;
    if (value < minAllow) value = minAllow;
    Value2Text();
    emit TellWindowLostFocus();
}

bool Ef_PosDotOneCmMm::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        FieldEvents::FilterNumberKey(this, *static_cast<QKeyEvent*>(event), true, false))
        return true;
    return QLineEdit::event(event);
}

void Ef_PosDotOneCmMm::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    loss_.FocusIn();
}

void Ef_PosDotOneCmMm::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    loss_.FocusOut(this, *event, [this] { LostFocus(); });
}
