// Both questions in the one frame: the yes/no question had no menu bar at all
// while the OK/cancel question showed the program's menus, greyed while it was
// open. From one table, so a question that leaves the frame fails its row.
#include "app/gui/QuestionWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventLoop.h"
#include "windows/okcancel/winOKCancel.h"
#include "windows/yesno/WinYesNo.h"

namespace {

struct QuestionCase {
    const char* name;
    std::function<bool()> ask;
    // The safe answer's button of the open question.
    std::function<QPushButton*(QWidget*)> safeButton;
    // Every control that the layout places, with its place in the content.
    std::function<std::vector<std::pair<QWidget*, QRect>>(QWidget*)> placed;
};

const QuestionCase kQuestions[] = {
    {"YesNo", [] { return WinYesNo::Ask(); }, [](QWidget* w) { return qobject_cast<WinYesNo*>(w)->pbNo; },
     [](QWidget* m) {
         auto* w = qobject_cast<WinYesNo*>(m);
         return std::vector<std::pair<QWidget*, QRect>>{{w->pbYes, QRect(310, 197, 69, 20)},
                                                        {w->pbNo, QRect(229, 197, 69, 20)},
                                                        {w->stMessage, QRect(95, 45, 280, 130)},
                                                        {w->cnCaution, QRect(15, 14, 55, 49)}};
     }},
    {"OKCancel", [] { return winOKCancel::Ask(); },
     [](QWidget* w) { return qobject_cast<winOKCancel*>(w)->pbCancel; },
     [](QWidget* m) {
         auto* w = qobject_cast<winOKCancel*>(m);
         return std::vector<std::pair<QWidget*, QRect>>{{w->pbOK, QRect(310, 197, 69, 20)},
                                                        {w->pbCancel, QRect(229, 197, 69, 20)},
                                                        {w->stMessage, QRect(95, 45, 280, 130)},
                                                        {w->cnCaution, QRect(15, 14, 55, 49)}};
     }},
};

class QuestionFrames : public ::testing::TestWithParam<QuestionCase> {};

// Like every window a question has its menu bar, the program's menus above its
// content; while it is open no command acts, so its items stand greyed, Quit
// too, and come back once it has closed.
TEST_P(QuestionFrames, HaveTheMenuBarWithEveryCommandGreyedWhileOpen) {
    App& app = App::Get();
    app.sGlobalMessage = "Do you really want to quit StrakeonPro?";
    app.sGlobalWindowTitle = "Confirm Quit";
    app.iGlobalInteger = 2;
    AppGui::Get().EnableMenuItems();
    ASSERT_TRUE(Menu::Get().Item("FileQuit")->isEnabled()) << "an item that the question greys";
    QStringList titles;
    bool barShown = false, barAboveContent = false, framed = false;
    QSize content;
    std::vector<std::string> misplaced;
    int enabledItems = -1;
    testing_qt::OnNextModal([&](QWidget* modal) {
        auto* w = qobject_cast<QuestionWindow*>(modal);
        ASSERT_NE(w, nullptr);
        framed = true;
        ASSERT_NE(w->Bar(), nullptr);
        barShown = w->Bar()->isVisible();
        barAboveContent = w->Bar()->geometry().bottom() < w->Body()->y();
        content = w->Body()->size();
        for (const auto& [control, place] : GetParam().placed(modal))
            if (control->parentWidget() != w->Body() || control->geometry() != place)
                misplaced.push_back(control->objectName().toStdString());
        for (QAction* menu : w->Bar()->actions()) titles << menu->text();
        AppGui::Get().EnableMenuItems();  // as opening one of its menus does
        enabledItems = 0;
        for (QAction* menu : w->Bar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator() && item->isEnabled()) ++enabledItems;
        GetParam().safeButton(modal)->click();
    });
    EXPECT_FALSE(GetParam().ask());
    ASSERT_TRUE(framed);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(barAboveContent);
    EXPECT_EQ(content, QSize(400, 250)) << "the layout's size, below the bar";
    EXPECT_EQ(misplaced, std::vector<std::string>{}) << "not at their places in the content";
    QStringList expected;
    for (const Menu::Entry& e : Menu::Get().Entries())
        if (e.parent.empty()) expected << (e.caption.isEmpty() ? QStringLiteral("Help") : e.caption);
    EXPECT_EQ(titles, expected);
    EXPECT_GE(titles.size(), 6);
    EXPECT_EQ(enabledItems, 0);
    AppGui::Get().EnableMenuItems();
    EXPECT_TRUE(Menu::Get().Item("FileQuit")->isEnabled()) << "Quit acts again once the question has closed";
}

INSTANTIATE_TEST_SUITE_P(QuestionWindow, QuestionFrames, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

}  // namespace
