#include "windows/save/winSave.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <optional>

#include "app/DesignNames.h"
#include "app/FileTypes.h"
#include "app/gui/ShellWindow.h"
#include "app/gui/WindowManagerGui.h"
#include "controls/Ef_NoCommaNoReturn.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/design/KayakSave.h"
#include "model/fields/NoteText.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/TextOutput.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowList.h"

namespace {

constexpr int kNameTypingLimit = 20;
constexpr int kNoteLimit = 5000;

bool isGeneric(const std::string& name) {
    static const std::string generic = "generic";
    return name.size() == generic.size() &&
           std::equal(name.begin(), name.end(), generic.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

template <class W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    const char* help) {
    auto* box = place(new QCheckBox(QString::fromLatin1(caption), parent), name, left, top, width, 20);
    box->setFont(ShellWindow::LayoutFont(12));
    box->setToolTip(QString::fromLatin1(help));
    return box;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height,
              int points, Qt::Alignment alignment) {
    auto* l = place(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, height);
    l->setFont(ShellWindow::LayoutFont(points));
    l->setAlignment(alignment | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
}

std::string stamp() { return GeneralMethods::sAlphaDateTime(3); }

}  // namespace

std::string winSave::TimeStampMessage() {
    return std::string(
               "Use this checkbox to create a file prefixed with a date time stamp. This is of the form YYMMDD_HHMM. "
               "YY refers to year, HH refers to hour (military time) etc. For example, if the name of your kayak was "
               "Excalibur and you saved it on May 8, 2002 at 1:45 PM, the file would be called "
               "020508_1345Excalibur.") +
           "\r\r" +
           "The advantage of this system is that you can keep multiple copies of your design in case you wish to "
           "refer to an earlier version. The designs will alphabetize in chronological order in the file system of "
           "your computer." +
           "\r\r" +
           "The disadvantage is that you have multiple copies of your work and may become confused as to which one "
           "is your primary one.";
}

std::string winSave::ClassicMessage() {
    return std::string(
               "Saving the design in Classic Format will put it in a form that can be read by the original PC "
               "version of Strakeon (StrakeonClassic). As the current version (StrakeonPro) becomes more "
               "full-featured, the need to do this will diminish. ") +
           "\r\r" +
           "Be aware that some information will be lost when saving in the Classic format. For example, the "
           "earlier version of the program only allowed the draft and the width of the boat to be expressed in "
           "exact cm. If your current design specifies a draft of 14.3 cm, this will be rounded to 14 cm when you "
           "save in the Classic format.";
}

std::string winSave::FolderFailedMessage() {
    return platform::Files::PrepareFolder(DesignsFolder()) + " The design was not saved.";
}

platform::Path winSave::DesignsFolder() { return platform::Files::BesideApplication(kFolder); }

winSave::winSave(Kayak& design, QWidget* parent) : QDialog(parent), design_(design) {
    setObjectName(QStringLiteral("winSave"));
    setWindowTitle(QStringLiteral("Save Options"));
    // No close box: Cancel is the way out (Escape counts as Cancel).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(655, 474);

    efName = place(new QLineEdit(this), "efName", 441, 375, 160, 22);
    efName->setFont(ShellWindow::LayoutFont(12));
    efName->installEventFilter(this);
    cbTimeStamp = checkBox(this, "cbTimeStamp", "Date/Time Stamp", 186, 44, 133,
                           "Use this checkbox to create a file prefixed with a date time stamp. This is of the form "
                           "YYMMDD_HHMM. YY refers to year, HH refers to hour (military time) etc.");
    cbClassic = checkBox(this, "cbClassic", "Save in Classic Format", 186, 120, 160,
                         "If you would like to save a copy of your design that can be opened in StrakeonClassic, "
                         "choose this option. You may loose a some detail doing this. StrakeonClassic does not "
                         "support all the features of StrakeonPro.");
    stDateTimeXP = label(this, "stDateTimeXP",
                         "Use this checkbox to create a file prefixed with a date-time stamp (YYMMDD_HHMM Name of "
                         "Boat)",
                         83, 9, 335, 36, 11, Qt::AlignHCenter);
    stDateTimeXP->setWordWrap(true);
    stClassicXP = label(this, "stClassicXP", "Save in a format readable by StrakeonClassic", 92, 88, 313, 27, 11,
                        Qt::AlignHCenter);
    pbSave = place(new QPushButton(QStringLiteral("Save"), this), "pbSave", 566, 434, 69, 20);
    pbCancel = place(new QPushButton(QStringLiteral("Cancel"), this), "pbCancel", 466, 434, 69, 20);
    for (QPushButton* b : {pbSave, pbCancel}) {
        b->setFont(ShellWindow::LayoutFont(12));
        b->setAutoDefault(false);
    }
    pbSave->setDefault(true);
    sfName = label(this, "sfName", "Save As", 344, 374, 85, 21, 12, Qt::AlignRight);
    cbUserSelect = checkBox(this, "cbUserSelect", "Manually Select Location", 38, 380, 219,
                            "By default all designs end up in StrakeonDesigns folder. Checking this option allows "
                            "you to choose any folder you might want to save this particular design.");
    efNote = place(new Ef_NoCommaNoReturn(this), "efNote", 38, 203, 367, 140);
    efNote->setFont(ShellWindow::LayoutFont(12));
    stNote = label(this, "stNote", "Design Note", 186, 179, 100, 20, 12, Qt::AlignLeft);
    stNote->setToolTip(QStringLiteral(
        "This note will be saved with the design. It can be viewed in the Particulars window (Tool Menu: "
        "Particulars)"));

    connect(cbTimeStamp, &QCheckBox::toggled, this,
            [this] { platform::qt::GuardedCall(this, "cbTimeStamp_Action", [this] { cbTimeStamp_Action(); }); });
    connect(cbClassic, &QCheckBox::toggled, this,
            [this] { platform::qt::GuardedCall(this, "cbClassic_Action", [this] { cbClassic_Action(); }); });
    connect(pbSave, &QPushButton::clicked, this,
            [this] { platform::qt::GuardedCall(this, "pbSave_Action", [this] { pbSave_Action(); }); });
    connect(pbCancel, &QPushButton::clicked, this, &winSave::pbCancel_Action);

    efName_Open();
    efNote_Open();
}

void winSave::ShowModal() { platform::qt::ModalGuard::Exec(*this); }

void winSave::efName_Open() {
    // The typing limit is kept by the key filter: a longer name set here stays whole.
    efName->setText(QString::fromStdString(design_.sName));
}

void winSave::efNote_Open() {
    efNote->maxChar = kNoteLimit;
    efNote->setText(QString::fromStdString(design_.sNote));
    efNote->RestoreCommaReturn();
}

bool winSave::eventFilter(QObject* watched, QEvent* event) {
    if (watched == efName) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool refused = platform::qt::GuardedAnswer(this, "efName_KeyDown", true,
                                                             [&] { return efName_KeyDown(key->text()); });
            if (refused) return true;
        } else if (event->type() == QEvent::FocusOut) {
            // A context menu or a menu of the bar takes the focus only for a moment.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                platform::qt::GuardedCall(this, "efName_LostFocus", [this] { efName_LostFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool winSave::efName_KeyDown(const QString& key) {
    if (key.isEmpty()) return false;  // a key without a character: arrows, modifiers
    const uint32_t code = key.at(0).unicode();
    switch (DesignNames::NameKey(code, efName->selectionStart() >= 0 ? efName->selectionStart()
                                                                      : efName->cursorPosition())) {
        case DesignNames::KeyVerdict::Refuse: return true;
        case DesignNames::KeyVerdict::RefuseDigitFirst: platform::Svc().MessageBox(DesignNames::kDigitFirst); return true;
        case DesignNames::KeyVerdict::Accept: break;
    }
    if (code < 32 || code == 127) return false;
    // The typing limit: a character goes in only where it replaces a selection
    // or the name is still shorter than the limit.
    return efName->text().size() - efName->selectedText().size() >= kNameTypingLimit;
}

void winSave::efName_LostFocus() {
    const QString cleaned = QString::fromStdString(DesignNames::CleanName(efName->text().toStdString()));
    if (cleaned != efName->text()) efName->setText(cleaned);
}

void winSave::cbTimeStamp_Action() {
    if (cbTimeStamp->isChecked()) platform::Svc().MessageBox(TimeStampMessage());
}

void winSave::cbClassic_Action() {
    if (cbClassic->isChecked()) {
        platform::Svc().MessageBox(ClassicMessage());
        efNote->hide();
        stNote->hide();
    } else {
        efNote->show();
        stNote->show();
    }
}

void winSave::pbSave_Action() {
    if (save()) {
        design_.fDirty = false;
        done(QDialog::Accepted);
    }
}

bool winSave::save() {
    Kayak& design = design_;
    platform::qt::QtServices::ClearFocusIn(this);
    // The file keeps the escaped note; the box goes on showing the person's
    // text, since a refused name or a cancelled question leaves the dialog open.
    design.sNote = NoteText::RemoveCommaReturn(efNote->text().toStdString());

    // Whatever reached the field (typed, pasted, or the design's name as read
    // from a file), only a clean name becomes part of a file name.
    std::string name = DesignNames::CleanName(efName->text().toStdString());
    if (QString::fromStdString(name) != efName->text()) efName->setText(QString::fromStdString(name));
    if (name.empty()) {
        platform::Svc().MessageBox(kNeedName);
        return false;
    }
    const bool generic = isGeneric(name) && !cbTimeStamp->isChecked();
    if (generic) {
        name += stamp();
        efName->setText(QString::fromStdString(name));
    }
    const std::string fileName = cbTimeStamp->isChecked() ? stamp() + name : name;

    const platform::Path folder = DesignsFolder();
    const std::string folderProblem = platform::Files::PrepareFolder(folder);

    using Existing = platform::TextOutput::Existing;
    platform::Path target;
    // A name found free is written only while it stays free; one that is
    // taken is replaced only after the person agreed.
    Existing existing = Existing::Keep;
    bool stamped = false;
    // The names the dialog stamps itself are new each minute: its killed saves'
    // leftovers of other minutes are found by the names' shape.
    platform::FileNames::StampedShape shape;
    if (cbUserSelect->isChecked()) {
        const std::string proposed = stamp() + name;
        const std::optional<platform::Path> chosen = platform::Svc().ChooseSaveFile(
            proposed, *FileTypes::ByName("kayakPC"), folderProblem.empty() ? folder : platform::Path());
        if (!chosen) return false;
        target = *chosen;
        // The chooser asks before it hands back a file that exists.
        if (platform::Files::Exists(target)) existing = Existing::Replace;
        shape = generic ? DesignNames::StampsOnlyShape(proposed) : DesignNames::StampedShape(stamp(), name);
    } else {
        if (!folderProblem.empty()) {
            platform::Svc().MessageBox(folderProblem + " The design was not saved.");
            return false;
        }
        target = folder / fileName;
        stamped = cbTimeStamp->isChecked();
        if (platform::Files::Exists(target) && !settleTakenName(name, stamped, target, existing)) return false;
        if (generic) shape = DesignNames::StampsOnlyShape(name);
        if (stamped) shape = DesignNames::StampedShape(stamp(), name);
    }

    // The file carries the design's name, so the name goes in first; a failed
    // write (the writer has said why) puts the old name back and changes nothing.
    const std::string oldName = design.sName;
    design.sName = name;
    bool written = false;
    bool toldWhere = false;
    for (int32_t attempt = 1;; ++attempt) {
        try {
            written = KayakSave::Write(design, target, cbClassic->isChecked(), existing, shape, &toldWhere);
            break;
        } catch (const platform::NameTaken&) {
            // Another copy of the program took the name after it was found
            // free: settled as a name taken from the start would be.
            if (attempt == platform::FileNames::kWriteAttempts || !settleTakenName(name, stamped, target, existing))
                break;
        }
    }
    if (!written) {
        design.sName = oldName;
        return false;
    }
    WindowManagerGui::RefreshWindowTitle();
    // Every open window counts its edits so far as saved.
    auto& windows = platform::qt::WindowList::Instance();
    for (int32_t i = 0; i < windows.Count(); ++i)
        if (auto* shell = dynamic_cast<ShellWindow*>(windows.At(i)))
            platform::qt::GuardedCall(shell, "DesignSaved", [shell] { shell->DesignSaved(); });
    // The full path, so the person can find the file; where the writer has
    // told where it is (its folder moved or not seen), that stands alone.
    if (!toldWhere) platform::Svc().MessageBox(kSavedAs + target.string());
    return true;
}

bool winSave::settleTakenName(const std::string& name, bool stamped, platform::Path& target,
                              platform::TextOutput::Existing& existing) {
    existing = platform::TextOutput::Existing::Keep;
    if (stamped) {
        const platform::Path folder = target.parent_path();
        const DesignNames::StampedName free = DesignNames::FreeStampedName(
            stamp(), name, [&](const std::string& candidate) { return platform::FileNames::Taken(folder / candidate); });
        target = folder / free.fileName;
        if (!free.taken) return true;  // else even the last name of the search is taken
    }
    if (!GeneralMethods::fOKCancel(kReplaceQuestion, 2, kReplaceTitle)) return false;
    existing = platform::TextOutput::Existing::Replace;
    return true;
}

void winSave::pbCancel_Action() { done(QDialog::Rejected); }
