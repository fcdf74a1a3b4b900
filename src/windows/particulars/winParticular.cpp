/*
 * Shows the computed figures of one design as a read-only table of labels, with the design note
 * beside it and a button that saves the figures. The controls are built from a fixed table and
 * found again by name through labels_, so computed texts arrive as maps from label name to text.
 * Opening fills the rows at once; the total volume is shown straight away only if it is up to
 * date, otherwise a timer calculates it after the window has opened. Until that step ends, the
 * volume rows are hidden and saving is disabled. Saving reads the texts back from the labels, so
 * the labels themselves are the store of the shown figures.
 */
#include "windows/particulars/winParticular.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "analysis/ParticularsFile.h"
#include "analysis/ParticularsTexts.h"
#include "app/Pref.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/Ef_NoCommaNoReturn.h"
#include "model/design/Kayak.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"

namespace {

// One row of the label table. The position is in the coordinates of the window body, and r, g, b
// give the text colour. BuildControls copies the texts into Qt strings, and the table itself is
// never changed.
struct LabelSpec {
    // Key under which the label is kept in labels_. It must be unique, as a second row of the same
    // name would take over the entry and the first label could no longer be filled. It must also
    // match the names used by ParticularsTexts, because a text whose name has no label is dropped
    // without notice.
    const char* name;
    int left, top, width, height;
    // Text the label starts with. For a value row it is only a placeholder, which stays until
    // setTexts supplies a text under the same name.
    const char* text;
    int r, g, b;
    // 'R' is right, 'C' is centred, and any other letter gives left. 'R' also marks the row as a
    // caption whose font may be shrunk to fit; the other rows keep size 13 even if their text is
    // wider than the box.
    char align;
    // Tooltip text, or nullptr for a label without one.
    const char* help;
};

// Captions right-aligned against their values; values left-aligned.
const LabelSpec kTexts[] = {
    {"stNote", 441, 13, 100, 20, "Design Note", 0, 0, 0, 'R', nullptr},
    {"stMetric", 242, 42, 80, 20, "METRIC (cm)", 0, 0, 255, 'C', nullptr},
    {"stImperial", 328, 42, 87, 20, "IMPERIAL", 0, 0, 255, 'C', nullptr},
    {"stLen", 85, 80, 167, 20, "Length (LOA)", 0, 0, 0, 'R',
     "Length Overall (from the tip of the bow to the tip of the stern)"},
    {"stLenMet", 265, 80, 50, 20, "LenCM", 127, 0, 0, 'L', nullptr},
    {"stLenImp", 344, 80, 50, 20, "LenImp", 63, 63, 63, 'L', nullptr},
    {"stWth", 85, 110, 167, 20, "Width (BOA)", 0, 0, 0, 'R', "Breadth Overall"},
    {"stWthMet", 264, 110, 50, 20, "WthCM", 127, 0, 0, 'L', nullptr},
    {"stWthImp", 344, 110, 50, 20, "WthImp", 63, 63, 63, 'L', nullptr},
    {"stWaterlineLen", 85, 140, 167, 20, "Waterline Length (LWL)", 0, 0, 0, 'R',
     "The length of the boat that is in the water (Leave - Enter)"},
    {"stWaterlineLenMet", 265, 140, 50, 20, "WatLenCM", 127, 0, 0, 'L', nullptr},
    {"stWaterlineLenImp", 344, 140, 50, 20, "WatLenImp", 63, 63, 63, 'L', nullptr},
    {"stBeamAtWL", 85, 170, 167, 20, "Beam at Waterline (BWL)", 0, 0, 0, 'R', nullptr},
    {"stBeamAtWL_Met", 265, 170, 50, 20, "BeamWL", 127, 0, 0, 'L', nullptr},
    {"stBeamAtWL_Imp", 344, 170, 50, 20, "BeamWLImp", 63, 63, 63, 'L', nullptr},
    {"stDft", 85, 200, 167, 20, "Draft", 0, 0, 0, 'R', "Maximum depth of the boat in the water"},
    {"stDftMet", 265, 200, 50, 20, "Draft", 127, 0, 0, 'L', nullptr},
    {"stDftImp", 344, 200, 50, 20, "DftImp", 63, 63, 63, 'L', nullptr},
    {"stCenterBuoy", 85, 260, 167, 20, "Center of Buoyancy (LCB)", 0, 0, 0, 'R', "Longitudinal center of buoyancy"},
    {"stCenterBuoyMet", 265, 260, 50, 20, "LCB", 127, 0, 0, 'L', nullptr},
    {"stCenterBuoyImp", 344, 260, 50, 20, "LCBImp", 63, 63, 63, 'L', nullptr},
    {"stLongCenterFloat", 85, 290, 167, 20, "Center of Flotation (LCF)", 0, 0, 0, 'R',
     "Longitudinal center of flotation (LCF) This is the centroid of the waterplane.If you were to cut out the "
     "waterplane shape on a piece of cardboard, this is the place that it would balance like a teeter totter."},
    {"stLongCenterFloatMet", 265, 290, 50, 20, "LCF", 127, 0, 0, 'L', nullptr},
    {"stLongCenterFloatImp", 344, 290, 50, 20, "LCFImp", 63, 63, 63, 'L', nullptr},
    {"stCenterLateral", 85, 320, 167, 20, "Center of Lateral Area", 0, 0, 0, 'R',
     "The lateral area (lateral plane) is what you see below the waterline when looking at the boat from the "
     "side. The centroid of this plane is the center of lateral area"},
    {"stCenterLateralMet", 265, 320, 50, 20, "CLA", 127, 0, 0, 'L', nullptr},
    {"stCenterLateralImp", 344, 320, 50, 20, "CLAImp", 63, 63, 63, 'L', nullptr},
    {"stWaterplane", 85, 380, 167, 20, "Waterplane Area", 0, 0, 0, 'R',
     "The waterplane is the area enclosed by the waterline edge of the kayak. In the Birdview perspective view, "
     "this is outlined by the blue line."},
    {"stWaterplaneMet", 265, 380, 50, 20, "Waterplane", 127, 0, 0, 'L', nullptr},
    {"stWaterplaneImp", 344, 380, 70, 20, "WaterplaneImp", 63, 63, 63, 'L', nullptr},
    {"stLateralPlane", 85, 410, 167, 20, "Lateral Plane Area", 0, 0, 0, 'R',
     "This is the under water area of the plane that runs vertically down the middle of the boat from the bow "
     "to the stern."},
    {"stLateralPlaneMet", 265, 410, 50, 20, "Lateral Plane", 127, 0, 0, 'L', "Expressed as centimeters squared"},
    {"stLateralPlaneImp", 344, 410, 70, 20, "LateralPlaneImp", 63, 63, 63, 'L', nullptr},
    {"stTotWetSur", 85, 470, 167, 20, "Total Wetted Surface", 0, 0, 0, 'R',
     "This is the area of the surface of the kayak that is in contact with the water when at the design weight."},
    {"stTotWetSurMet", 265, 470, 50, 20, "TotWetSur", 127, 0, 0, 'L', "Expressed as centimeters squared"},
    {"stTotWetSurImp", 344, 470, 70, 20, "TotWetImp", 63, 63, 63, 'L', nullptr},
    {"stDispMetric", 85, 500, 167, 20, "Displacement (kg)", 0, 0, 0, 'R', nullptr},
    {"stDispMet", 265, 500, 50, 20, "DispMet", 128, 0, 0, 'L', nullptr},
    {"stDispImp", 344, 500, 50, 20, "DispImp", 63, 63, 63, 'L', nullptr},
    {"stTotalVolume", 124, 543, 128, 20, "Total Volume (m^3)", 0, 0, 0, 'R',
     "Total volume can be expressed as cubic meters or as the weight in fresh water of the total volume of the "
     "kayak"},
    {"stTotalVolumeCubeM", 265, 542, 75, 20, "Meters", 128, 0, 0, 'L', "volume in cubic meters"},
    {"stTotalVolumeCubeFt", 344, 543, 100, 20, "CubeFt", 51, 51, 51, 'L', "volume in cubic feet"},
    {"stTotalVolume_", 265, 571, 75, 20, "Kilo", 128, 0, 0, 'L',
     "Weight of Kayak if filled with fresh water (total displacement of kayak) expressed as kilograms"},
    {"stTotalVolumeLbs", 344, 571, 100, 20, "Lbs", 51, 51, 51, 'L',
     "Weight of Kayak if filled with fresh water (total displacement of kayak) expressed as pounds"},
    {"stCOB_WL_Len", 525, 152, 230, 20, "Center of Buoyancy % Waterline Length", 0, 0, 0, 'R', nullptr},
    {"stCOB_WL_Len_", 768, 152, 50, 20, "COB/WL", 127, 0, 0, 'L', nullptr},
    {"stLCF_WL_Len", 527, 182, 230, 20, "Center of Flotation % Waterline Length", 0, 0, 0, 'R', nullptr},
    {"stLCF_WL_Len_", 768, 182, 50, 20, "LCF/WL", 127, 0, 0, 'L', nullptr},
    {"stMSC", 529, 242, 221, 20, "Midship Section Coefficient (Cm)", 0, 0, 0, 'R',
     "Area of the largest underwater cross-section divided by (draft * maximum waterline width)"},
    {"stMSC_", 768, 242, 50, 20, "MidshipCo", 127, 0, 0, 'L', nullptr},
    {"stBC", 560, 272, 190, 20, "Block Coefficient (Cb)", 0, 0, 0, 'R',
     "Calculated as Prismatic Coefficient * Midship Section Coefficient"},
    {"stBC_", 768, 272, 50, 20, "BlockCo", 127, 0, 0, 'L', nullptr},
    {"stWaterPlaneCo", 560, 302, 190, 20, "Waterplane Coefficent (Cwp)", 0, 0, 0, 'R',
     "The waterplane coefficient is the proportion of the rectangle defined by the underwater length and the "
     "underwater maximum width that is occupied by the waterplane"},
    {"stWaterPlaneCo_", 768, 305, 50, 20, "WaterplaneCo", 127, 0, 0, 'L', nullptr},
    {"stLateralPlaneCo", 560, 332, 190, 20, "Lateral Plane Coefficent", 0, 0, 0, 'R',
     "The lateral plane is the midline plane of the kayak as viewed from the side considering only the "
     "underwater portion."},
    {"stLateralPlaneCo_", 768, 332, 50, 20, "LateralPlaneCo", 127, 0, 0, 'L', nullptr},
    {"stPrisC", 560, 392, 190, 20, "Prismatic Coefficient (Cp)", 0, 0, 0, 'R',
     "The Vandrel spreadsheet will not accept prismatic coefficient less than .48 so the box to the right will "
     "always have a value of .48 or higher"},
    {"stPrisC_", 768, 392, 50, 20, "PrisCo", 127, 0, 0, 'L', nullptr},
    {"stBowPrisC", 560, 422, 190, 20, "Bow Prismatic Coefficient", 0, 0, 0, 'R',
     "Prismatic coefficient considering only the bow portion of the kayak"},
    {"stBowPrisC_", 768, 422, 50, 20, "BowPrisCo", 127, 0, 0, 'L', nullptr},
    {"stSternPrisC", 560, 452, 190, 20, "Stern Prismatic Coefficient", 0, 0, 0, 'R',
     "Prismatic coefficient considering only the stern half of the kayak"},
    {"stSternPrisC_", 768, 452, 50, 20, "SternPrisCo", 127, 0, 0, 'L', nullptr},
    {"stHalfAngEnt", 583, 512, 167, 20, "Half Angle of Entry (le)", 0, 0, 0, 'R',
     "Angle formed by the waterline with the mid-line at the bow (degrees)"},
    {"stHalfAngEnt_", 768, 512, 50, 20, "HalfAngEnt", 127, 0, 0, 'L', nullptr},
    {"stHalfAngExit", 583, 542, 167, 20, "Half Angle of Exit (lx)", 0, 0, 0, 'R',
     "Angle formed by the waterline with the mid-line at the stern (degrees)"},
    {"stHalfAngExit_", 768, 542, 50, 20, "HalfAngEx", 127, 0, 0, 'L', nullptr},
    {"stDispLenRatio", 583, 572, 167, 20, "Displacement Length Ratio", 0, 0, 0, 'R',
     "D/L = 27870 * Displacement Volume / (Waterline Length^3)"},
    {"stDispLenRatio_", 768, 572, 50, 20, "DispLenRatio", 127, 0, 0, 'L', nullptr},
    {"stFatnessRatio", 583, 602, 167, 20, "Fatness Ratio", 0, 0, 0, 'R',
     "Fatness ratio championed by Tavin Quillby is proportional to the Displacement Length Ratio, but has a more "
     "rational definition. \r1000 * Displacement Volume / (Waterline Length)^3"},
    {"stFatnessRatio_", 768, 602, 50, 20, "FatnessRatio", 127, 0, 0, 'L', nullptr},
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The order matters: BuildControls creates the button and the timer that the connections use, and
// the opening steps fill controls that must exist by then. Open comes last because it may start
// the timer, whose action has to be connected already.
winParticular::winParticular(const DesignInputs& given) : DesignWindow(given, "winParticular", QSize(1020, 722)) {
    setWindowTitle(QStringLiteral("Particulars"));
    SetBodySize(1020, 722);
    BuildControls();
    connect(pbSaveToFile, &QPushButton::clicked, this,
            [this] { platform::qt::GuardedCall(this, "pbSaveToFile_Action", [this] { pbSaveToFile_Action(); }); });
    // Not wrapped in GuardedCall here, unlike the button: tiVolume_Action guards only its
    // calculation, so that it can still restore the window after a failure.
    connect(tiVolume, &platform::qt::OneShotTimer::Action, this, [this] { tiVolume_Action(); });
    RunOpening([this] {
        seMenu_Open();
        efNote_Open();
        Open();
    });
}

winParticular::~winParticular() = default;

// Creates the controls as children of the body, so Qt deletes them with it and the pointers kept
// in the class own nothing. No design data is read here; the opening steps bring that in.
void winParticular::BuildControls() {
    QWidget* b = Body();
    seMenu = new QFrame(b);
    seMenu->setObjectName(QStringLiteral("seMenu"));
    seMenu->setGeometry(-1, 0, 1128, 1);
    seMenu->setFrameShape(QFrame::HLine);
    for (const LabelSpec& t : kTexts) {
        auto* st = new QLabel(QString::fromUtf8(t.text), b);
        st->setObjectName(QString::fromLatin1(t.name));
        st->setGeometry(t.left, t.top, t.width, t.height);
        // A caption wider than its box in this system font is drawn a little
        // smaller rather than cut off.
        QFont font = LayoutFont(13);
        // Each pass tries the next smaller font until the caption fits. A caption too wide at 13
        // gets 12 and is measured again; the last pass runs at size 10 and sets 9, so 9 is the
        // smallest font used, even if the text is still too wide.
        for (int size = 13; t.align == 'R' && size > 9 && QFontMetrics(font).horizontalAdvance(st->text()) > t.width;
             --size)
            font = LayoutFont(size - 1);
        st->setFont(font);
        const Qt::Alignment h = t.align == 'R' ? Qt::AlignRight : t.align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
        st->setAlignment(h | Qt::AlignVCenter);
        QPalette p = st->palette();
        p.setColor(QPalette::WindowText, QColor(t.r, t.g, t.b));
        st->setPalette(p);
        // Help texts mark their line breaks with carriage returns.
        if (t.help) st->setToolTip(QString::fromUtf8(t.help).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        labels_[t.name] = st;
    }
    // Needs the loop above to have run. If the row were taken out of the table, this lookup would
    // yield a null pointer, which efNote_Open then uses unchecked.
    stNote = labels_["stNote"];
    efNote = new Ef_NoCommaNoReturn(b);
    efNote->setObjectName(QStringLiteral("efNote"));
    // The box ends at 13 + 117 = 130, above the first row of the right-hand column at 152. A
    // taller note box or a higher row has to keep that gap.
    efNote->setGeometry(553, 13, 334, 117);
    efNote->setReadOnly(true);
    efNote->setFont(LayoutFont(12));
    efNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pbSaveToFile = new QPushButton(QStringLiteral("Save To File"), b);
    pbSaveToFile->setObjectName(QStringLiteral("pbSaveToFile"));
    pbSaveToFile->setGeometry(463, 623, 100, 20);
    // In a dialog, Qt lets the Enter key press an auto-default button; with this off, Enter does
    // not start a save that way.
    pbSaveToFile->setAutoDefault(false);
    tiVolume = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiVolume"));
}

// Returns nullptr for an unknown name. It uses find and not the index operator, which would add a
// null entry that pbSaveToFile_Action would later dereference.
QLabel* winParticular::Label(const std::string& name) const {
    const auto found = labels_.find(name);
    return found == labels_.end() ? nullptr : found->second;
}

// An unknown name gives an empty string, so the caller can't tell it from a label that is empty.
std::string winParticular::Text(const std::string& name) const {
    const QLabel* l = Label(name);
    return l ? l->text().toStdString() : std::string();
}

// Changes only the labels named in the map and leaves the others as they are, so the general
// figures and the volume figures can be supplied separately.
void winParticular::setTexts(const std::map<std::string, std::string>& texts) {
    for (const auto& [name, text] : texts)
        if (QLabel* l = Label(name)) l->setText(qs(text));
}

// The ending is read as UTF-8 because one of them holds an ellipsis character. A design named Tern
// with the ending ": Particulars" gives "Tern: Particulars".
void winParticular::setTitle(const char* ending) { setWindowTitle(qs(design().sName) + QString::fromUtf8(ending)); }

// Fills the general figures, then takes one of two ways for the total volume: shown immediately if
// the flag says it is up to date, or left to tiVolume_Action. In the second case the window is in
// an interim state that only tiVolume_Action ends.
void winParticular::Open() {
    Kayak& k = design();
    // Announced first: leaving a shape window makes the design consistent, and
    // the particulars must show the design as corrected. That announcement also
    // marks the total volume out of date, which the volume step below sees.
    NewWindowIs(kWindowCode);
    setTexts(ParticularsTexts::Compute(k, prefer().Imperial));
    MoveToTheLayoutsPlace();
    if (k.UM->totalVolumeUp2D) {
        setTitle(": Particulars");
        SupplyDisplacementText();
        return;
    }
    setVolumeShown(false);
    setTitle(": Calculating the Total Volume\u2026");
    // Saving now would write the placeholders of the volume rows.
    pbSaveToFile->setEnabled(false);
    // Qt paints from the event loop, so calculating right here would keep the window from
    // appearing with its interim title. The timer lets Open return first.
    tiVolume->Start();
}

// Hides or shows the volume labels without touching their texts. The names come from
// ParticularsTexts, and one without a label is skipped.
void winParticular::setVolumeShown(bool shown) {
    for (const std::string& name : ParticularsTexts::VolumeNames())
        if (QLabel* l = Label(name)) l->setVisible(shown);
}

// Reads the stored displacement and calculates nothing itself. Call it only when that figure is
// current: Open does so after checking the flag, tiVolume_Action right after CalcTotalVolume.
void winParticular::SupplyDisplacementText() {
    setTexts(ParticularsTexts::Volume(design().PolyOskra->TotalDisplacementKG, prefer().Imperial));
}

// Second half of the opening, run when the timer fires. Whether or not the calculation succeeds,
// it shows the rows, sets the final title and enables saving again.
void winParticular::tiVolume_Action() {
    // Set as the last statement of the guarded body, so it stays false if either step before it
    // fails. It is captured by reference and read just after the call.
    bool done = false;
    platform::qt::GuardedCall(this, "tiVolume_Action", [this, &done] {
        design().PolyOskra->CalcTotalVolume();
        SupplyDisplacementText();
        done = true;
    });
    // These are the four value labels of the volume rows; the caption stTotalVolume keeps its
    // text. A volume value added to kTexts needs its name here too, or its placeholder would show
    // after a failure.
    if (!done) {
        // The failure is reported; the rows then hold no value rather than the layout's placeholders.
        for (const char* name : {"stTotalVolumeCubeM", "stTotalVolumeCubeFt", "stTotalVolume_", "stTotalVolumeLbs"})
            if (QLabel* l = Label(name)) l->clear();
    }
    // Kept outside the guarded body on purpose: inside it, a failed calculation would leave the
    // rows hidden, the title at "Calculating" and the button disabled for good.
    setVolumeShown(true);
    setTitle(": Particulars");
    pbSaveToFile->setEnabled(true);
}

void winParticular::seMenu_Open() { seMenu->setVisible(false); }

// Shows the note of the design, or, when there is none, hides the box and greys its caption. The
// caption's palette is a copy, so the colours chosen here take effect only when it is set back at
// the end.
void winParticular::efNote_Open() {
    const Kayak& k = design();
    efNote->setText(qs(k.sNote));
    QPalette p = stNote->palette();
    if (k.sNote.empty()) {
        efNote->setVisible(false);
        stNote->setEnabled(false);
        p.setColor(QPalette::WindowText, QColor(192, 192, 192));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(192, 192, 192));
    } else {
        efNote->setText(qs(k.sNote));
        p.setColor(QPalette::WindowText, QColor(0, 0, 0));
        efNote->RestoreCommaReturn();
    }
    stNote->setPalette(p);
}

// Collects the text of every label, captions included, keyed by label name. The values therefore
// go out in the units and rounding shown in the window, and volume rows cleared after a failed
// calculation go out as empty strings.
void winParticular::pbSaveToFile_Action() {
    std::map<std::string, std::string> shown;
    for (const auto& [name, label] : labels_) shown[name] = label->text().toStdString();
    ParticularsFile::Save(design(), shown, efNote->text().toStdString(), LastDateTimeStamp);
}

