#pragma once
// A value the person may select and copy but not edit: every typed key beeps
// and is dropped. Copying (and selecting all) are Edit commands, not typed keys.
// Tab is a typed key only in a field that accepts tabs; elsewhere it moves the
// focus on, as in any field.
#include <QLineEdit>

class Ef_OnlyCopy : public QLineEdit {
    Q_OBJECT

public:
    explicit Ef_OnlyCopy(QWidget* parent = nullptr);

    void SetAcceptsTab(bool accepts) { acceptsTab_ = accepts; }
    bool AcceptsTab() const { return acceptsTab_; }

protected:
    bool event(QEvent* event) override;

private:
    bool acceptsTab_ = false;
};
