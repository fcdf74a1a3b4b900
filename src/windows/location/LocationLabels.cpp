/*
 * Writes a Location's display strings, and its numbers converted to imperial units, into whichever
 * labels the window has supplied.
 */
#include "model/fields/ImperialEcho.h"
#include "windows/location/LocationLabels.h"

#include <QLabel>
#include <optional>
#include <string>

#include "model/design/Location.h"
#include "platform/NumberText.h"

namespace {

// A null label is one this window lacks, so it is skipped.
void show(QLabel* label, const std::string& text) {
    if (label) label->setText(QString::fromStdString(text));
}

// No value leaves the label's old text standing, whereas an empty string clears it.
void echo(QLabel* label, const std::optional<std::string>& text) {
    if (label && text) label->setText(QString::fromStdString(*text));
}

}  // namespace

void LocationLabels::ShowReadouts(const Location& loc) const {
    show(stDeckHt_, loc.sDeckHt);
    show(stDraft_, loc.sDraft);
    show(stWatWth_, loc.sWatWth);
    show(stSeamWth_, loc.sSeamWth);
    show(stSeamHt_, loc.sSeamHt);
    show(stUnderwaterArea_, loc.sUW_Area);
    show(stWetSur_, loc.sWetSur);
}

void LocationLabels::ShowEchoes(const Location& loc, int32_t locationFieldMm, int32_t imperial) const {
    // Tested once up front, so an unknown preference changes none of the labels.
    if (imperial != 0 && imperial != 1 && imperial != 2) return;
    using ImperialEcho::AreaEcho;
    using ImperialEcho::LengthEcho;
    // Taken from the field, not from loc, so the field must be current before this call.
    echo(stLocationImp, LengthEcho(locationFieldMm, imperial));
    echo(stDeckHtImp, LengthEcho(loc.rDeckHt, imperial));
    echo(stSeamHtImp, LengthEcho(loc.rSeamHt, imperial));
    // Seam and waterline widths are held as half widths: 285 is echoed as 570.
    echo(stSeamWthImp, LengthEcho(2 * loc.rSeamWth, imperial));
    echo(stWatWthImp, LengthEcho(2 * loc.rWatWth, imperial));
    echo(stDraftImp, LengthEcho(loc.rDraft, imperial));
    // Cut to whole mm² first, the fraction dropped.
    echo(stUnderwaterAreaImp, AreaEcho(platform::ToInt32(loc.rUW_Area), imperial));
    echo(stWetSurImp, LengthEcho(loc.rWetSur, imperial));
}
