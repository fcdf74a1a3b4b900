#pragma once
// A static text that tells its window when it is pressed (captions that reset
// an angle or copy one side's colours to the other).
#include <QLabel>
#include <QMouseEvent>

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void Pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        emit Pressed();
    }
};
