#pragma once
// The services over Qt: modal boxes and questions, colour picker, file
// choosers, beep, key state, focus, the open windows and speech. Every modal
// dialog runs under a ModalGuard. Questions start on the safe answer (No,
// Cancel): closing one, or Escape, answers that, never an earlier answer. A
// box wraps a run of its text too wide for it (a long path) inside it, and
// what the person selects or copies from it is the message as it stands.
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/Services.h"

class QWidget;

namespace platform::qt {

class QtServices : public platform::Services {
public:
    QtServices();
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    void MessageBox(const std::string& text) override;
    bool AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) override;
    bool AskOKCancel(const std::string& message, int32_t defaultButton, const std::string& title) override;
    void Beep() override;
    SaveAnswer AskSaveChanges(const std::string& message, const std::string& title) override;

    bool KeyDown(int32_t keyCode) override;
    bool ShiftDown() override;
    bool ControlDown() override;
    void ClearFocus() override;

    bool PickColor(Color& colour, const std::string& prompt) override;
    std::optional<Path> ChooseOpenFile(const std::vector<FileType>& types, const Path& startFolder = {}) override;
    std::optional<Path> ChooseSaveFile(const std::string& suggestedName, const FileType& type,
                                       const Path& startFolder = {}) override;

    std::vector<std::string> OpenWindowClasses() override;

    void Speak(const std::string& text) override;
    bool SpeechBusy() override;
    void YieldToEvents() override;

    // Message text as a dialog shows it: each "\r", "\n" or "\r\n" is one line break.
    static QString DialogText(const std::string& text);
    // Chooser filters: "Name (*.a *.b)", or "Name (*)" for a type of any file.
    static QStringList NameFilters(const std::vector<FileType>& types);
    // Takes the keyboard focus from the window's controls; the focused control's
    // focus-out handling has run when this returns.
    static void ClearFocusIn(QWidget* window);
    // Whether a speech engine is installed; without one Speak shows its text.
    static bool SpeechAvailable();

private:
    bool ask(const std::string& message, int32_t defaultButton, const std::string& title, const QString& yesText,
             const QString& noText);
    QWidget* dialogParent() const;

    QPointer<QObject> speech_;  // the speech engine, made on first use
    bool speechTried_ = false;
};

}  // namespace platform::qt
