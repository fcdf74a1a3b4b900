#pragma once
// A slider whose value changes reach its window (TellWindowValueChanged) only
// while respondToChange is true, so a window that sets the value from code
// hears only the person. The flag starts false. A change from code raises the
// event like one by the person; setting the value it already has raises nothing.
#include <QSlider>

class NoChangeSlider : public QSlider {
    Q_OBJECT

public:
    explicit NoChangeSlider(QWidget* parent = nullptr);

    bool respondToChange = false;

    // The value set from code without telling the window; from then on the
    // window hears every change again.
    void SetValueUntold(int value);

    // The handler of every change of the value.
    void ValueChanged();

signals:
    void TellWindowValueChanged();
};
