#pragma once
// A window of the program that is not a modal dialog: one of the program's
// windows in the window list under its class name, with its own menu bar of the
// shared actions above a body that holds the controls at fixed positions, in
// the layout's points (one point a pixel). Without a close box it refuses a
// close from the window manager; a close by code runs its Close event.
#include <QFont>
#include <QWidget>
#include <string>

class QMenuBar;

class ShellWindow : public QWidget {
    Q_OBJECT

public:
    explicit ShellWindow(const std::string& className, QWidget* parent = nullptr);

    // Where the controls go; positions are from its top-left corner.
    QWidget* Body() const { return body_; }
    QMenuBar* Bar() const { return bar_; }
    // The body's fixed size; the window adds its menu bar above it.
    void SetBodySize(int width, int height);

    // The window's own part of the application's enabling pass, run first.
    virtual void EnableMenuItems() {}
    // After Restore Default Colors, once every swatch of the window follows the
    // palette again: redraw what was drawn in the old colours.
    virtual void PaletteRestored() {}

    // The system font at a size in layout points, drawn that many pixels high,
    // so texts fit the boxes the layouts give them.
    static QFont LayoutFont(int points, bool bold = false);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window's Close event: it is closing and will be deleted.
    virtual void Closing() {}

private:
    QMenuBar* bar_;
    QWidget* body_;
};
