/*
 * Formats value with the pattern for round decimals; a negative round shows a message and leaves
 * the label's text as it was.
 */
#include "controls/st_Real.h"

#include "model/fields/FieldNumbers.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

st_Real::st_Real(QWidget* parent) : QLabel(parent) {}

void st_Real::valueDisplay() {
    if (round < 0) {
        platform::ShowMessage("Improper minus value in rt_Real.round - ST");
        return;
    }
    setText(QString::fromStdString(platform::Format(value, FieldNumbers::RealPattern(round))));
}
