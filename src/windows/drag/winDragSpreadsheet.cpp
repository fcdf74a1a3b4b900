/*
 * Lays out a fixed window of labels and copy-only fields from one table, then fills it with
 * figures computed from the design. BuildControls makes a widget for each table row and records it
 * in controls_ under the row's name; Open asks DragSpreadsheet::Compute for texts keyed by the
 * same names and puts each one into its widget. Those names are therefore the contract between the
 * table, the help texts and the computed values. The controls must exist before Open runs, and
 * Text reads back whatever is showing.
 */
#include "windows/drag/winDragSpreadsheet.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <algorithm>
#include <QLabel>

#include "analysis/DragSpreadsheet.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/Ef_OnlyCopy.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/SingleInstance.h"

namespace {

// Shown twice, as the text of stBraskoWeb and inside that label's help, so both follow a change
// made here.
constexpr const char* kWebAddress = "www.vandrel-drag.example";

// Field makes an Ef_OnlyCopy; each other style makes a QLabel and settles its font size,
// alignment, colour and wrapping in BuildControls.
enum class Style { Field, Caption, Twin, Header, Note, Plain };

// One row of the layout, placed in the coordinates of the window's body.
struct Control {
    // Serves as the Qt object name and as the key in controls_, so it must be unique: a second row
    // with the same name would take over the key, and Open could no longer reach the first widget.
    const char* name;
    Style style;
    int left, top, width, height;
    // The label's starting text, which Open replaces when a computed text has the same name. A
    // Field ignores it.
    const char* text;
};

// In the layout's order of creation.
const Control kControls[] = {
    {"efCopyMe", Style::Field, 60, 80, 900, 22, ""},
    {"efWaterlineLen", Style::Field, 259, 333, 50, 22, ""},
    {"efBeamAtWL", Style::Field, 259, 368, 50, 22, ""},
    {"stWaterlineLen", Style::Caption, 20, 335, 167, 20, "Waterline Length (LWL)"},
    {"stWaterlineLen_", Style::Twin, 197, 335, 50, 20, ""},
    {"stInstructions", Style::Note, 104, 146, 716, 30,
     "Data in Green can be entered into the drag spreadsheet. Many measurements are expressed as decimal feet "
     "adjacent to their metric equivalent. Others are expressed as inches or pounds or degrees. The spreadsheet "
     "uses these non-metric measurements."},
    {"stBeamAtWL", Style::Caption, 20, 370, 167, 20, "Beam at Waterline (BWL)"},
    {"stBeamAtWL_", Style::Twin, 197, 370, 50, 20, ""},
    {"efName", Style::Field, 259, 234, 150, 22, ""},
    {"stName", Style::Caption, 20, 236, 167, 20, "Name"},
    {"stFreshSalt", Style::Note, 104, 180, 733, 34,
     "Internally, this program consistently uses displacement in fresh water. For the Vandrel spreadsheet, you "
     "need displacement in salt water, which will be greater for any given trim of the boat. That is, the boat "
     "has to be a little heavier to displace the same amount of salt water as fresh water."},
    {"efDft", Style::Field, 259, 403, 50, 22, ""},
    {"stDft", Style::Caption, 20, 405, 167, 20, "Draft"},
    {"stDft_", Style::Twin, 197, 405, 50, 20, ""},
    {"efTotWetSur", Style::Field, 259, 438, 50, 22, ""},
    {"stTotWetSur", Style::Caption, 20, 440, 167, 20, "Total Wetted Surface (cm^2)"},
    {"stTotWetSur_", Style::Twin, 197, 440, 50, 20, ""},
    {"efPrisC", Style::Field, 259, 523, 50, 22, ""},
    {"stPrisC", Style::Caption, 20, 525, 167, 20, "Prismatic Coefficient"},
    {"stPrisC_", Style::Twin, 197, 525, 50, 20, "PrisCo"},
    {"efDisp", Style::Field, 259, 601, 50, 22, ""},
    {"stDisp", Style::Caption, 20, 603, 167, 20, "Displacement (lbs)"},
    {"stDisp_", Style::Twin, 197, 603, 50, 20, ""},
    {"stFresh", Style::Header, 193, 576, 58, 20, "FRESH"},
    {"stSalt", Style::Header, 259, 576, 58, 20, "SALT"},
    {"stMetric", Style::Header, 193, 308, 58, 20, "METRIC"},
    {"stImperial", Style::Header, 259, 308, 87, 20, "IMPERIAL (FT)"},
    {"efHalfAngEnt", Style::Field, 605, 333, 50, 22, ""},
    {"stHalfAngEnt", Style::Caption, 366, 335, 167, 20, "Half Angle of Entry (Ie)"},
    {"efHalfAngExit", Style::Field, 605, 368, 50, 22, ""},
    {"stHalfAngExit", Style::Caption, 366, 370, 167, 20, "Half Angle of Exit (Ix)"},
    {"efCOB_WL_Len", Style::Field, 605, 403, 50, 22, ""},
    {"stCOB_WL_Len", Style::Caption, 366, 405, 167, 36, "Center of Buoyancy / Waterline Length (LCB)"},
    {"efLen", Style::Field, 605, 524, 50, 22, ""},
    {"stLen", Style::Caption, 366, 526, 167, 20, "Length (LOA)"},
    {"stLen_", Style::Twin, 543, 526, 50, 20, ""},
    {"efWth", Style::Field, 605, 559, 50, 22, ""},
    {"stWth", Style::Caption, 366, 561, 167, 20, "Width (BOA)"},
    {"stWth_", Style::Twin, 543, 561, 50, 20, ""},
    {"StaticText1", Style::Header, 540, 494, 58, 20, "METRIC"},
    {"StaticText2", Style::Header, 606, 494, 87, 20, "IMPERIAL (FT)"},
    {"efMSC", Style::Field, 911, 333, 50, 22, ""},
    {"stMSC", Style::Caption, 739, 335, 167, 20, "Midship Section Coefficient"},
    {"efBC", Style::Field, 911, 368, 50, 22, ""},
    {"stBC", Style::Caption, 739, 370, 167, 20, "Block Coefficient"},
    {"efFlare", Style::Field, 911, 403, 50, 22, ""},
    {"stFlare", Style::Caption, 739, 405, 167, 20, "Flare"},
    {"efBowOver", Style::Field, 911, 438, 50, 22, ""},
    {"stBowOver", Style::Caption, 739, 440, 167, 20, "Bow Overhang (inches)"},
    {"efSternOver", Style::Field, 911, 473, 50, 22, ""},
    {"stSternOver", Style::Caption, 739, 475, 167, 20, "Stern Overhang (inches)"},
    {"efBowFine", Style::Field, 911, 508, 50, 22, ""},
    {"stBowFine", Style::Caption, 739, 510, 167, 20, "Bow Fineness"},
    {"efSternFine", Style::Field, 911, 543, 50, 22, ""},
    {"stSternFine", Style::Caption, 739, 545, 167, 20, "Stern Fineness"},
    {"stDispMetric", Style::Caption, 20, 636, 167, 20, "Displacement (kg)"},
    {"stDispMetric_", Style::Twin, 197, 636, 50, 20, ""},
    {"stBraskoWeb", Style::Plain, 400, 10, 198, 20, kWebAddress},
};

// Non-breaking spaces keep the padded comparisons in one column; the help
// shows in a fixed-pitch font for that.
const char* const kNbsp = "\u00A0";

// One comparison and its class, the class in a column of its own: the
// comparison padded to `width`, wider than the longest of its help.
QString padded(const char* comparison, const char* code, int width = 16) {
    // Decodes to a single QChar, so the size() tests below count columns correctly.
    const QString nb = QString::fromUtf8(kNbsp);
    // "PCoef <   .515" has 14 characters and gets two spaces to reach 16; "PCoef <=.565" has 12
    // and gets four. A comparison already at or over the width gets none, which would push its
    // class out of the column.
    QString line = QString::fromUtf8(comparison);
    while (line.size() < width) line += nb;
    QString c = QString::fromLatin1(code);
    while (c.size() < 2) c.prepend(nb);
    // The class is right-aligned in two places, so "0" gains a space in front and its digit stands
    // under the 2 of "-2".
    return line + c;
}

// The help for one end's fineness classes, read from the top down to the first comparison that
// holds: .54 is not below .53 but is below .55, so its class is 0. These are display strings;
// nothing is classified here, so changing a threshold in this text changes no computed value.
QString fineness(const char* head, bool trailingLine) {
    QStringList lines = {QString::fromUtf8(head),       padded("PCoef <   .515", "-2"), padded("PCoef <   .53", "-1"),
                         padded("PCoef <   .55", "0"), padded("PCoef <=.565", "1"),  padded("PCoef >   .565", "2")};
    if (trailingLine) lines << QStringLiteral(" ");
    return lines.join(QLatin1Char('\n'));
}

// Escaping is needed because the comparisons contain "<", which rich text would take for the start
// of a tag. The pre element keeps the line breaks and the column spacing.
QString fixedPitch(const QString& text) {
    return QStringLiteral("<pre style=\"font-family:monospace\">") + text.toHtmlEscaped() + QStringLiteral("</pre>");
}

}  // namespace

// BuildControls has to come before the opening, because Open writes through efCopyMe without
// testing it for null.
winDragSpreadsheet::winDragSpreadsheet(const DesignInputs& given) : DesignWindow(given, "winDragSpreadsheet", QSize(1020, 722)) {
    setWindowTitle(QStringLiteral("Vandrel Drag Spreadsheet"));
    SetBodySize(1020, 722);
    BuildControls();
    RunOpening([this] { Open(); });
}

winDragSpreadsheet::~winDragSpreadsheet() = default;

// Makes the widgets in table order and then hangs the help on the labels. It computes nothing from
// the design; labels whose table text is empty stay blank until Open.
void winDragSpreadsheet::BuildControls() {
    QWidget* b = Body();
    gbPaste = new QGroupBox(QStringLiteral("Copy and Paste into Drag Spreadsheet (Cell A9)"), b);
    gbPaste->setObjectName(QStringLiteral("gbPaste"));
    gbPaste->setGeometry(51, 43, 919, 84);
    gbPaste->setFont(LayoutFont(13));
    // The row's field at 60, 80 lies within this box's area but is its sibling, not its child.
    // Keeping the box at the bottom of the stacking order leaves the field visible and clickable.
    gbPaste->lower();
    for (const Control& c : kControls) {
        QWidget* w = nullptr;
        if (c.style == Style::Field) {
            auto* f = new Ef_OnlyCopy(b);
            f->setFont(LayoutFont(12));
            QPalette p = f->palette();
            // The pale green is what the instructions in stInstructions refer to as "Data in
            // Green", so the colour and that wording belong together.
            p.setColor(QPalette::Base, QColor(224, 255, 224));
            p.setColor(QPalette::Text, Qt::black);
            f->setPalette(p);
            w = f;
        } else {
            auto* st = new QLabel(QString::fromUtf8(c.text), b);
            // Defaults for the styles that do not override them: a Twin keeps the size and left
            // alignment and changes just the colour, while a Header changes just the alignment.
            int points = 13;
            Qt::Alignment align = Qt::AlignLeft;
            QColor colour(0, 0, 0);
            switch (c.style) {
                case Style::Caption: points = 12; align = Qt::AlignRight; break;
                case Style::Twin: colour = QColor(127, 0, 0); break;
                case Style::Header: align = Qt::AlignHCenter; break;
                case Style::Note: points = 11; st->setWordWrap(true); break;
                case Style::Plain: align = Qt::AlignHCenter; break;
                default: break;
            }
            // A caption wider than its box is drawn a little smaller rather than cut off.
            QFont font = LayoutFont(points);
            // Each pass measures the current font and goes down one size if the text is too wide.
            // Starting from 12, it can try 11, 10 and 9; at 9 it stops even if the text still does
            // not fit. Captions taller than 20 are left out because they wrap instead.
            for (int size = points; c.style == Style::Caption && c.height <= 20 && size > 9 &&
                                    QFontMetrics(font).horizontalAdvance(st->text()) > c.width;
                 --size)
                font = LayoutFont(size - 1);
            st->setFont(font);
            // Notes start at the top of their box, since their height may grow to fit the wrapped
            // text; the other labels are centred vertically in theirs.
            st->setAlignment(align | (c.style == Style::Note ? Qt::AlignTop : Qt::AlignVCenter));
            // Applies to the 36-high caption of stCOB_WL_Len, whose text is meant to take two
            // lines.
            if (c.style == Style::Caption && c.height > 20) st->setWordWrap(true);
            QPalette p = st->palette();
            // WindowText is the palette role a QLabel paints its text with.
            p.setColor(QPalette::WindowText, colour);
            st->setPalette(p);
            w = st;
        }
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(c.left, c.top, c.width, c.height);
        // A note needs the lines its text wraps into in this font.
        if (c.style == Style::Note) w->resize(c.width, std::max(c.height, w->heightForWidth(c.width)));
        // The map holds plain pointers for lookup and deletes nothing itself.
        controls_[c.name] = w;
    }
    // The unchecked cast relies on the efCopyMe row staying in the table with Style::Field.
    // Without the row, operator[] would insert a null pointer, and the next statement would use
    // it.
    efCopyMe = static_cast<Ef_OnlyCopy*>(controls_["efCopyMe"]);
    efCopyMe->SetAcceptsTab(true);  // the row holds tabs; Tab there is a typed key too

    // The name must be one from the table, because operator[] would add a null entry for an
    // unknown one and setToolTip would be called on it. Carriage returns in the text become line
    // breaks.
    const auto help = [this](const char* name, const QString& text) {
        controls_[name]->setToolTip(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    };
    // Help goes on the descriptive labels rather than on the value fields beside them.
    help("stWaterlineLen", QStringLiteral("The length of the boat that is in the water (Leave - Enter)"));
    help("stDft", QStringLiteral("Maximum depth of the boat in the water"));
    help("stPrisC", QStringLiteral("The Vandrel spreadsheet will not accept prismatic coefficient less than .48 so "
                                   "the box to the right will always have a value of .48 or higher"));
    help("stDisp", QStringLiteral("This program uses displacement in fresh water. For the Vandrel spreadsheet, you "
                                  "need displacement in salt water also supplied here. This is expressed in lbs for "
                                  "the spreadsheet.\r"));
    help("stHalfAngEnt", QStringLiteral("Angle formed by the waterline with the mid-line at the bow"));
    help("stHalfAngExit", QStringLiteral("Angle formed by the waterline with the mid-line at the stern"));
    help("stCOB_WL_Len", QStringLiteral("The COB is placed in the spreadsheet as a decimal number (seen in the box to "
                                        "the right) representing the location of the center of buoyancy as a "
                                        "percentage of the waterline length"));
    help("stLen", QStringLiteral("Length Overall"));
    help("stWth", QStringLiteral("Breadth Overall"));
    help("stMSC", QStringLiteral("Area of the largest underwater cross-section divided by (draft * maximum waterline "
                                 "width)"));
    help("stBC", QStringLiteral("Calculated as Prismatic Coefficient * Midship Section Coefficient"));
    // "BOA/BWL <   1.015" is a character longer than the fineness comparisons.
    constexpr int kFlareWidth = 18;
    // "BOA/BWL <   1.015" has 17 characters, so the default width of 16 would set its class one
    // column to the right of the others. With 18 it gets one space and "BOA/BWL >=1.04" gets four.
    controls_["stFlare"]->setToolTip(fixedPitch(padded("BOA/BWL <   1.015", "0", kFlareWidth) + "\n" +
                                                padded("BOA/BWL <   1.04", "1", kFlareWidth) + "\n" +
                                                padded("BOA/BWL >=1.04", "2", kFlareWidth)));
    // The two ends share one set of thresholds; the bow's help differs in its heading and in a
    // blank last line.
    controls_["stBowFine"]->setToolTip(fixedPitch(fineness("BOW Prismatic Coefficient", true)));
    controls_["stSternFine"]->setToolTip(fixedPitch(fineness("STERN Prismatic Coefficient", false)));
    help("stBraskoWeb", QStringLiteral("The Vandrel drag spreadsheet is available at ") +
                            QString::fromLatin1(kWebAddress) + QStringLiteral("\r\r"));
}

// An unknown name gives the same empty string as a blank control, so a caller cannot tell the two
// apart. Looking up with find keeps the map unchanged.
std::string winDragSpreadsheet::Text(const std::string& name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end()) return std::string();
    if (auto* f = qobject_cast<Ef_OnlyCopy*>(found->second)) return f->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(found->second)) return l->text().toStdString();
    return std::string();
}

// Fills the window from the design as it stands now: first the single values by name, then the
// joined row.
void winDragSpreadsheet::Open() {
    // Announced first: leaving a shape window makes the design consistent, and
    // the row must describe the design as corrected.
    NewWindowIs(kWindowCode);
    // Holds the texts by control name and, separately, the tab-joined row.
    const DragSpreadsheet::Values v = DragSpreadsheet::Compute(design());
    for (const auto& [name, text] : v.texts) {
        const auto found = controls_.find(name);
        // A computed text without a control of that name is passed over, and a control without a
        // computed text keeps what it has. A misspelt name therefore shows up as a blank or stale
        // control, not as an error.
        if (found == controls_.end()) continue;
        if (auto* f = qobject_cast<Ef_OnlyCopy*>(found->second)) {
            f->setText(QString::fromStdString(text));
            f->setCursorPosition(0);  // shown from its start
        }
        if (auto* l = qobject_cast<QLabel*>(found->second)) l->setText(QString::fromStdString(text));
    }
    // Set after the loop, so the joined row is what finally stands in efCopyMe.
    efCopyMe->setText(QString::fromStdString(v.row));
    // The row can be longer than its field; with the cursor at the start, its first values are the
    // ones in view.
    efCopyMe->setCursorPosition(0);
    MoveToTheLayoutsPlace();
}
