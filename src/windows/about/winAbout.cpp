#include "windows/about/winAbout.h"

#include <QLabel>
#include <QMouseEvent>

#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/WindowList.h"

namespace {

const QColor kBlue(0, 0, 255);

QLabel* text(QWidget* body, const char* name, const QString& content, int left, int top, int width, int height,
             int points, bool bold, const QColor& colour, bool wrap) {
    return ShellWindow::StillText(body, name, content, QRect(left, top, width, height), points, bold, colour,
                                  Qt::AlignHCenter | Qt::AlignTop, wrap);
}

}  // namespace

winAbout::winAbout() : ShellWindow("winAbout") {
    setWindowTitle(QStringLiteral("About Strakeon Pro"));
    SetPlacement(Placement::ByThePlatform);
    SetBodySize(800, 500);
    QWidget* body = Body();
    stTobrin = text(body, "stTobrin",
                    QStringLiteral("Strakeon Pro\n\nCopyright the Strakeon developers.\nAll rights reserved."), 304,
                    286, 212, 131, 13, true, Qt::black, true);
    sbDesign = text(body, "sbDesign", QStringLiteral("Design Your Own Kayak or Canoe"), 191, 54, 379, 32, 18, true,
                    kBlue, true);
    stComments = text(body, "stComments",
                      QStringLiteral("Comments are encouraged."),
                      196, 429, 390, 47, 13, false, kBlue, true);
    stWeb = text(body, "stWeb",
                 QStringLiteral("Strakeon shapes the hull of a kayak or canoe from a few curves and shows its "
                                "hydrostatics, its cross-sections, its wetted surface and its stability before "
                                "anything is built.\n\n"
                                "Its manual and newer versions come with the program's own distribution.\n\n"
                                "A photograph of a boat built from a Strakeon design is always welcome."),
                 88, 87, 587, 141, 13, false, Qt::black, true);
    stStrakeon = text(body, "stStrakeon", QStringLiteral("Strakeon Pro"), 288, 11, 206, 27, 24, true, kBlue, false);
    stDedication = text(body, "stDedication", QStringLiteral("For everyone who builds a boat."), 264,
                        245, 295, 21, 13, true, kBlue, false);
    Open();
}

void winAbout::Open() { NewWindowIs(kWindowCode); }

void winAbout::mousePressEvent(QMouseEvent* event) {
    event->accept();
    platform::qt::GuardedCall(this, "MouseDown", [this] { MouseDown(); });
}

void winAbout::MouseDown() {
    // The home window comes to the front; the About window is then second.
    if (!AppGui::Get().ShowHomeWindow()) return;
    if (QWidget* behind = platform::qt::WindowList::Instance().At(1)) behind->close();
}
