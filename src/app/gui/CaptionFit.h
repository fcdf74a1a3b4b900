#pragma once
// A one-line caption wider than its box in this system font is drawn a little
// smaller rather than cut off, fitted to the text it holds. A readout keeps the
// size the window gave it: a size chosen for its placeholder would draw the
// value that replaces it too small. A label the window writes only after its
// opening is marked a readout and never fitted; a fitted label that the window
// writes later anyway is fitted again, from its given size, to each text it is
// drawn with, so no earlier text decides its size.
#include <QFont>
#include <QObject>
#include <QString>

class QLabel;

class CaptionFit : public QObject {
    Q_OBJECT

public:
    // The label keeps its size whatever text it holds.
    static void MarkReadout(QLabel* label);
    static bool IsReadout(const QLabel* label);
    // Fits a one-line plain caption to its box, by a pixel at a time down to 9 px;
    // a label fitted before is fitted again, from its given size, to the text it
    // now holds.
    static void Fit(QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CaptionFit(QLabel* label, const QFont& given);
    // The given font, made smaller until the label's text fits.
    void FitText(QLabel* label);

    QFont given_;
    QString fitted_;
    bool fitting_ = false;
};
