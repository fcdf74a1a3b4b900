#pragma once
// The save dialog: the one place where a design is written to a design file; it
// writes the design it is given (the File menu gives the application's own).
// The person confirms or types the design's name, edits its note and chooses a
// date-time stamp in front of the file name, the Classic format, and a place
// picked in the save chooser instead of the designs folder in the per-user
// folder.
// A new dialog is made for every save; it closes itself after a save or Cancel
// and stays open after every refusal, so the person can try again.
#include <QDialog>
#include <string>

#include "platform/Files.h"
#include "platform/TextOutput.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Ef_NoCommaNoReturn;
class Kayak;

class winSave : public QDialog {
    Q_OBJECT

public:
    // Saves the design given, which must outlive the dialog.
    explicit winSave(Kayak& design, QWidget* parent = nullptr);

    // Shows the dialog modally; returns when it has closed.
    void ShowModal();

    QLineEdit* efName;
    QCheckBox* cbTimeStamp;
    QCheckBox* cbClassic;
    QLabel* stDateTimeXP;
    QLabel* stClassicXP;
    QPushButton* pbSave;
    QPushButton* pbCancel;
    QLabel* sfName;
    QCheckBox* cbUserSelect;
    Ef_NoCommaNoReturn* efNote;
    QLabel* stNote;

    static constexpr const char* kFolder = "StrakeonDesigns";
    static constexpr const char* kNeedName = "Need to provide a name for the boat.";
    static constexpr const char* kReplaceQuestion =
        "A boat by this name already exists. Do you wish to replace it with the current design?";
    static constexpr const char* kReplaceTitle = "Confirm Replacement of  Existing Design";
    static constexpr const char* kSavedAs = "Design saved as ";
    static std::string TimeStampMessage();
    static std::string ClassicMessage();
    // Why the design folder cannot take the design, naming it in full.
    static std::string FolderFailedMessage();
    // Where designs go unless the person picks a place: in the per-user folder.
    static platform::Path DesignsFolder();

    void pbSave_Action();
    void pbCancel_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void efName_Open();
    void efNote_Open();
    // True refuses the key.
    bool efName_KeyDown(const QString& key);
    void efName_LostFocus();
    void cbTimeStamp_Action();
    void cbClassic_Action();
    bool save();
    // A target whose name is taken: the next free stamped name, or with no stamp
    // (or none free) the question whether to replace it. False when declined;
    // `existing` tells whether the target may be replaced.
    bool settleTakenName(const std::string& name, bool stamped, platform::Path& target,
                         platform::TextOutput::Existing& existing);

    Kayak& design_;
};
