#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#if STRAKEON_HAVE_SPEECH
#include <QTextToSpeech>
#endif

#include "platform/qt/FileContentFilter.h"
#include "platform/qt/KeyState.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/WindowList.h"
#include "platform/qt/WrappedText.h"

namespace platform::qt {
namespace {

Path toPath(const QString& file) { return Path(QFile::encodeName(file).toStdString()); }

// The dialog may lose its parent window while it runs (a window deleted from a
// nested event); a guarded heap dialog is never deleted twice.
template <class D>
void dispose(QPointer<D>& dialog) {
    delete dialog.data();
}

// Both choosers open in the given folder, with Qt's own dialog rather than the desktop's.
void setUpFileChooser(QFileDialog& dialog, const Path& startFolder) {
    if (!startFolder.empty()) dialog.setDirectory(QFile::decodeName(startFolder.c_str()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

// Runs the chooser and disposes of it; the chosen path, none when cancelled.
std::optional<Path> runFileChooser(QPointer<QFileDialog>& dialog) {
    const int result = ModalGuard::Exec(*dialog);
    std::optional<Path> chosen;
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = toPath(dialog->selectedFiles().constFirst());
    dispose(dialog);
    return chosen;
}

// A message box lays its text out in no more than this many pixels, nor more
// than half the screen, before it wraps it.
constexpr int kBoxTextWidth = 500;

// The label's own selection and copy would put the marks that let its text
// wrap on the clipboards: a copy key on the clipboard, a selection by mouse or
// select-all on the X11 selection. The label handles its key and button events
// here, and what it puts on either clipboard meanwhile is replaced there and
// then, before any program can paste it, by the message under its selection.
// Nothing another writer puts on a clipboard is touched. Mouse moves are left
// alone: a drag runs a loop of its own, in which another program may write.
class CleanCopy : public QObject {
public:
    CleanCopy(QLabel& label, WrappedText text) : QObject(&label), label_(&label), text_(std::move(text)) {
        label.installEventFilter(this);
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &CleanCopy::written);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != label_ || handling_ || !mayWriteClipboard(event->type())) return false;
        handling_ = true;
        // QObject::event is public; through it the label handles the event as
        // it would have, and the event's acceptance still decides whether it
        // goes on to the box.
        static_cast<QObject*>(label_.data())->event(event);
        handling_ = false;
        return true;
    }

private:
    static bool mayWriteClipboard(QEvent::Type type) {
        return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }

    void written(QClipboard::Mode mode) {
        if (!handling_ || replacing_ || !label_) return;
        if (mode != QClipboard::Clipboard && mode != QClipboard::Selection) return;
        replacing_ = true;
        const QString selected = text_.Source(label_->selectionStart(), label_->selectedText().size());
        QGuiApplication::clipboard()->setText(selected, mode);
        replacing_ = false;
    }

    QPointer<QLabel> label_;
    const WrappedText text_;
    bool handling_ = false;
    bool replacing_ = false;
};

// The box shows the message as plain text that wraps inside it.
void setBoxText(QMessageBox& box, const std::string& text) {
    box.setTextFormat(Qt::PlainText);  // a message with "<" is text, not markup
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int width = screen ? std::min(screen->availableGeometry().width() / 2, kBoxTextWidth) : kBoxTextWidth;
    WrappedText wrapped(QtServices::DialogText(text), box.fontMetrics(), width);
    box.setText(wrapped.Shown());
    if (!wrapped.Marked()) return;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == wrapped.Shown()) {
            new CleanCopy(*label, std::move(wrapped));
            return;
        }
    }
}

// Qt's chooser asks before it replaces a file in a box of its own, whose text
// does not wrap: a long name ran past its edge. This one asks the same
// question, in Qt's words, through the program's question; No keeps it open.
class SaveChooser : public QFileDialog {
public:
    using AskReplace = std::function<bool(const QString& question, const QString& title)>;

    SaveChooser(QWidget* parent, AskReplace askReplace) : QFileDialog(parent), askReplace_(std::move(askReplace)) {
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override {
        // As Qt's own check: a save of any file names an existing one that is not a folder.
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && fileMode() == AnyFile && !files.isEmpty()) {
            const QFileInfo info(files.constFirst());
            if (info.exists() && !info.isDir()) {
                QPointer<SaveChooser> self(this);
                const bool replace = askReplace_(
                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                    windowTitle());
                if (!self || !replace) return;  // the chooser may have gone while the question was open
            }
        }
        QFileDialog::accept();
    }

private:
    AskReplace askReplace_;
};

}  // namespace

QtServices::QtServices() { KeyState::Instance(); }

QtServices::~QtServices() { delete speech_.data(); }

QString QtServices::DialogText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QStringList QtServices::NameFilters(const std::vector<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types) {
        QStringList patterns;
        for (const std::string& extension : type.extensions) patterns << "*." + QString::fromStdString(extension);
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        filters << QString::fromStdString(type.name) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

QWidget* QtServices::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return WindowList::Instance().Front();
}

void QtServices::MessageBox(const std::string& text) {
    QPointer<QMessageBox> box = new QMessageBox(dialogParent());
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setIcon(QMessageBox::NoIcon);
    setBoxText(*box, text);
    box->setStandardButtons(QMessageBox::Ok);
    ModalGuard::Exec(*box);
    dispose(box);
}

bool QtServices::ask(const std::string& message, int32_t defaultButton, const std::string& title,
                     const QString& yesText, const QString& noText) {
    QPointer<QMessageBox> box = new QMessageBox(dialogParent());
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QString::fromStdString(title));
    setBoxText(*box, message);
    // Yes and No roles, not Accept and Reject: a button box makes its first
    // accept-role button the default when shown, which would let Return answer
    // Yes or OK to a question that has no default button.
    QPushButton* no = box->addButton(noText, QMessageBox::NoRole);
    QPushButton* yes = box->addButton(yesText, QMessageBox::YesRole);
    // Closing the window or Escape answers No; so does any way out but the Yes button.
    box->setEscapeButton(no);
    if (defaultButton == 1) {
        box->setDefaultButton(yes);
    } else if (defaultButton == 2) {
        box->setDefaultButton(no);
    } else {
        // Neither is the default, so Return answers nothing; the focus rests on No.
        yes->setAutoDefault(false);
        no->setAutoDefault(false);
        no->setFocus();
    }
    ModalGuard::Exec(*box);
    const bool answer = box && box->clickedButton() == yes;
    dispose(box);
    return answer;
}

bool QtServices::AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) {
    return ask(message, defaultButton, title, QStringLiteral("Yes"), QStringLiteral("No"));
}

bool QtServices::AskOKCancel(const std::string& message, int32_t defaultButton, const std::string& title) {
    return ask(message, defaultButton, title, QStringLiteral("OK"), QStringLiteral("Cancel"));
}

Services::SaveAnswer QtServices::AskSaveChanges(const std::string& message, const std::string& title) {
    QPointer<QMessageBox> box = new QMessageBox(dialogParent());
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QString::fromStdString(title));
    setBoxText(*box, message);
    QPushButton* save = box->addButton(QStringLiteral("Save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box->addButton(QStringLiteral("Don't Save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // Return, Escape and closing the window all keep the changes and stay.
    save->setAutoDefault(false);
    dontSave->setAutoDefault(false);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    ModalGuard::Exec(*box);
    SaveAnswer answer = SaveAnswer::Cancel;
    if (box && box->clickedButton() == save) answer = SaveAnswer::Save;
    if (box && box->clickedButton() == dontSave) answer = SaveAnswer::DontSave;
    dispose(box);
    return answer;
}

void QtServices::Beep() { QApplication::beep(); }

bool QtServices::KeyDown(int32_t keyCode) { return KeyState::Instance().KeyDown(keyCode); }
bool QtServices::ShiftDown() { return KeyState::Instance().ShiftDown(); }
bool QtServices::ControlDown() { return KeyState::Instance().ControlDown(); }

void QtServices::ClearFocusIn(QWidget* window) {
    if (!window) return;
    // clearFocus sends the focus-out event synchronously when the widget has the focus.
    if (QWidget* focused = window->window()->focusWidget()) focused->clearFocus();
}

void QtServices::ClearFocus() {
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
        return;
    }
    QWidget* front = QApplication::activeWindow();
    ClearFocusIn(front ? front : WindowList::Instance().Front());
}

bool QtServices::PickColor(Color& colour, const std::string& prompt) {
    QPointer<QColorDialog> dialog = new QColorDialog(QColor(colour.red, colour.green, colour.blue), dialogParent());
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowTitle(QString::fromStdString(prompt));
    const int result = ModalGuard::Exec(*dialog);
    bool chosen = false;
    if (dialog && result == QDialog::Accepted) {
        const QColor picked = dialog->selectedColor();
        if (picked.isValid()) {
            colour = Color::RGB(picked.red(), picked.green(), picked.blue());
            chosen = true;
        }
    }
    dispose(dialog);
    return chosen;
}

std::optional<Path> QtServices::ChooseOpenFile(const std::vector<FileType>& types, const Path& startFolder) {
    QPointer<QFileDialog> dialog = new QFileDialog(dialogParent());
    setUpFileChooser(*dialog, startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!types.empty()) dialog->setNameFilters(NameFilters(types));
    // Types told apart by content: the list shows the files one of them accepts,
    // unless a type takes every file.
    const bool byContent =
        !types.empty() && std::all_of(types.begin(), types.end(), [](const FileType& t) { return bool(t.accepts); });
    if (byContent) {
        dialog->setProxyModel(new FileContentFilter(
            [types](const Path& file) {
                return std::any_of(types.begin(), types.end(), [&](const FileType& t) { return t.accepts(file); });
            },
            dialog));
    }
    return runFileChooser(dialog);
}

std::optional<Path> QtServices::ChooseSaveFile(const std::string& suggestedName, const FileType& type,
                                               const Path& startFolder) {
    // The chooser asks before an existing file is replaced, starting on No.
    const auto askReplace = [this](const QString& question, const QString& title) {
        return ask(question.toStdString(), 2, title.toStdString(), QStringLiteral("Yes"), QStringLiteral("No"));
    };
    QPointer<QFileDialog> dialog = new SaveChooser(dialogParent(), askReplace);
    setUpFileChooser(*dialog, startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(NameFilters({type}));
    if (!type.extensions.empty()) dialog->setDefaultSuffix(QString::fromStdString(type.extensions.front()));
    dialog->selectFile(QString::fromStdString(suggestedName));
    return runFileChooser(dialog);
}

std::vector<std::string> QtServices::OpenWindowClasses() { return WindowList::Instance().ClassNames(); }

bool QtServices::SpeechAvailable() {
#if STRAKEON_HAVE_SPEECH
    return !QTextToSpeech::availableEngines().isEmpty();
#else
    return false;
#endif
}

void QtServices::Speak(const std::string& text) {
#if STRAKEON_HAVE_SPEECH
    if (!speech_ && !speechTried_) {
        speechTried_ = true;
        if (SpeechAvailable()) speech_ = new QTextToSpeech();
    }
    if (auto* engine = qobject_cast<QTextToSpeech*>(speech_.data());
        engine && engine->state() != QTextToSpeech::Error) {
        engine->say(QString::fromStdString(text));
        return;
    }
#endif
    // No speech engine: the text is shown instead, so it is not lost.
    MessageBox(text);
}

void QtServices::YieldToEvents() {
    // A short nested loop rather than a bare processEvents, which returns at
    // once when nothing is pending and would make the wait spin. Input is kept
    // for later so no command runs inside the caller.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool QtServices::SpeechBusy() {
#if STRAKEON_HAVE_SPEECH
    if (auto* engine = qobject_cast<QTextToSpeech*>(speech_.data()))
        return engine->state() == QTextToSpeech::Speaking;
#endif
    return false;
}

}  // namespace platform::qt
