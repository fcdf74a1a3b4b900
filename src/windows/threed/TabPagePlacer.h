#pragma once
// Keeps a tab page's controls at places given in window coordinates. Where a
// page's content starts inside its tab panel is the style's to decide (frame
// width, height of the tab row) and is known only once the panel has laid the
// page out, so the controls are placed again whenever the page or the panel's
// page stack moves or changes size.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;

class TabPagePlacer : public QObject {
public:
    // `panel` is the tab panel and `panelLeftTop` its place in window coordinates.
    TabPagePlacer(QWidget* page, QWidget* panel, QPoint panelLeftTop);

    // Places the control (a child of the page) at `windowRect` and keeps it there.
    void Add(QWidget* control, const QRect& windowRect);
    // Places every control for the page's present place in the panel.
    void Follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        QRect windowRect;
    };
    QRect onPage(const QRect& windowRect) const;
    void watchStack();

    QWidget* page_;
    QWidget* panel_;
    QPoint panelLeftTop_;
    QWidget* stack_ = nullptr;  // the page's parent inside the panel, whose moves move the page too
    std::vector<Placed> placed_;
};
