#pragma once
// The design's note: a free text without the four reserved characters (\ ~ " |)
// and without characters above code 127, at most maxChar characters long. The
// text is cleaned however it arrives: typed, pasted, dropped or composed. Read
// only, it takes no key and says nothing.
// RemoveCommaReturn and RestoreCommaReturn turn the text into the escaped
// one-line form the design keeps, and back.
//
// Line breaks: the field shows each as one line; text() gives them back in the
// form the last text set by code used (carriage return, line feed, or both), a
// carriage return when it had none, so a note reads back as it was stored.
#include <QPlainTextEdit>
#include <QString>
#include <cstdint>

class QInputMethodEvent;
class QMimeData;

class Ef_NoCommaNoReturn : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Ef_NoCommaNoReturn(QWidget* parent = nullptr);

    int32_t maxChar = 0;
    int32_t lastShowedMessage = 0;  // tick count of the last refusal for length

    void RemoveCommaReturn();
    void RestoreCommaReturn();

    QString text() const;
    // Text set by code is taken as it is (the escaped form holds the reserved characters).
    void setText(const QString& text);
    void setPlainText(const QString& text) { setText(text); }

protected:
    bool event(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Characters that may still go in, in place of the selection.
    int32_t room() const;
    int32_t length() const;
    void refuseForLength();
    QString cleanInsertion(const QString& text, bool reportCut);

    QString lineBreak_ = QStringLiteral("\r");
};
