#pragma once
// A pop-up menu whose selection changes reach its window (TellWindowChange) only
// while respondToChange is true. The flag starts false. A change from code raises
// the event like one by the person; selecting the row already selected raises
// nothing.
#include <QComboBox>

class NoChangePopUp : public QComboBox {
    Q_OBJECT

public:
    explicit NoChangePopUp(QWidget* parent = nullptr);

    bool respondToChange = false;

    // The handler of every change of the selection.
    void Change();

signals:
    void TellWindowChange();
};
