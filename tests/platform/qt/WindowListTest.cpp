// Menu commands show their window and then close the window second from the
// front, so the program's own front-to-back list must follow showing,
// activation and closing exactly; and the single-instance accessor must hand
// out the same window until it is closed, then a fresh one, even while Qt has
// not yet deleted the closed one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "EventLoop.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"

using platform::qt::QtServices;
using platform::qt::SingleInstance;
using platform::qt::WindowList;
using testing_qt::ProcessPostedEvents;
using testing_qt::SpinUntil;

namespace {

std::vector<std::string> order() { return WindowList::Instance().ClassNames(); }

QWidget* makeWindow(const std::string& className) {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(100, 80);
    WindowList::Instance().Register(w, className);
    return w;
}

bool activate(QWidget* w) {
    w->activateWindow();
    return SpinUntil([w] { return QApplication::activeWindow() == w; });
}

TEST(WindowList, OrderFollowsShowActivationAndClose) {
    ASSERT_EQ(WindowList::Instance().Count(), 0);
    QWidget* curve = makeWindow("winCurveArea");
    QWidget* bird = makeWindow("winBirdview");
    QWidget* side = makeWindow("winSideview");
    EXPECT_EQ(WindowList::Instance().Count(), 0) << "a window enters the list when shown";

    curve->show();
    bird->show();
    side->show();
    EXPECT_EQ(order(), (std::vector<std::string>{"winSideview", "winBirdview", "winCurveArea"}));
    EXPECT_EQ(WindowList::Instance().Front(), side);
    EXPECT_EQ(WindowList::Instance().At(1), bird);
    EXPECT_EQ(WindowList::Instance().At(3), nullptr);
    EXPECT_EQ(WindowList::Instance().At(-1), nullptr);

    ASSERT_TRUE(activate(curve));
    EXPECT_EQ(order(), (std::vector<std::string>{"winCurveArea", "winSideview", "winBirdview"}));
    ASSERT_TRUE(activate(bird));
    EXPECT_EQ(order(), (std::vector<std::string>{"winBirdview", "winCurveArea", "winSideview"}));

    // The command's step: close the window second from the front.
    WindowList::Instance().At(1)->close();
    EXPECT_EQ(order(), (std::vector<std::string>{"winBirdview", "winSideview"}));

    QtServices services;
    EXPECT_EQ(services.OpenWindowClasses(), (std::vector<std::string>{"winBirdview", "winSideview"}));

    delete side;  // destroyed without closing
    EXPECT_EQ(order(), (std::vector<std::string>{"winBirdview"}));
    bird->close();
    EXPECT_EQ(WindowList::Instance().Count(), 0);
    EXPECT_EQ(WindowList::Instance().Front(), nullptr);
    testing_qt::ProcessDeferredDeletes();
}

TEST(WindowList, MinimisingKeepsTheWindowListed) {
    QWidget* w = makeWindow("winSlice");
    w->show();
    w->showMinimized();
    ProcessPostedEvents();
    EXPECT_EQ(order(), (std::vector<std::string>{"winSlice"}));
    w->close();
    EXPECT_EQ(WindowList::Instance().Count(), 0);
    testing_qt::ProcessDeferredDeletes();
}

class winProbe : public QWidget {
public:
    static inline int made = 0;
    winProbe() {
        ++made;
        resize(100, 80);
        WindowList::Instance().Register(this, "winProbe");
    }
};

TEST(SingleInstance, SameWindowUntilClosedThenAFreshOne) {
    winProbe::made = 0;
    winProbe& first = SingleInstance<winProbe>::Get();
    EXPECT_EQ(&SingleInstance<winProbe>::Get(), &first) << "not shown yet, still the one instance";
    first.show();
    EXPECT_EQ(&SingleInstance<winProbe>::Get(), &first);
    EXPECT_EQ(SingleInstance<winProbe>::IfOpen(), &first);
    EXPECT_EQ(winProbe::made, 1);
    EXPECT_EQ(first.objectName(), "winProbe");

    QPointer<winProbe> closed(&first);
    first.close();
    // Deletion is deferred to the event loop; the closed window must not come back.
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(SingleInstance<winProbe>::IfOpen(), nullptr);
    winProbe& second = SingleInstance<winProbe>::Get();
    EXPECT_EQ(winProbe::made, 2);
    EXPECT_NE(&second, closed.data());
    second.show();
    EXPECT_EQ(WindowList::Instance().Front(), &second);

    testing_qt::ProcessDeferredDeletes();
    EXPECT_TRUE(closed.isNull()) << "the closed window is deleted";
    EXPECT_EQ(&SingleInstance<winProbe>::Get(), &second);
    delete &second;
    EXPECT_EQ(SingleInstance<winProbe>::IfOpen(), nullptr) << "cleared when destroyed";
    SingleInstance<winProbe>::Get();
    EXPECT_EQ(winProbe::made, 3);
    delete SingleInstance<winProbe>::IfOpen();
}

}  // namespace
