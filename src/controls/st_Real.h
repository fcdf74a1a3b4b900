#pragma once
// A label that shows a real number with `round` decimals (8 at most) and
// thousands grouping, when the window calls valueDisplay.
#include <QLabel>
#include <cstdint>

class st_Real : public QLabel {
    Q_OBJECT

public:
    explicit st_Real(QWidget* parent = nullptr);

    double value = 0;
    int32_t round = 0;

    void valueDisplay();
};
