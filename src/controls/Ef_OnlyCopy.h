#pragma once
// A value the person may select and copy but not edit: every typed key beeps
// and is dropped. Copying (and selecting all) are Edit commands, not typed keys.
#include <QLineEdit>

class Ef_OnlyCopy : public QLineEdit {
    Q_OBJECT

public:
    explicit Ef_OnlyCopy(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
