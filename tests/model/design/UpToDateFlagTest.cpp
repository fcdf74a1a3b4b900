// The flag that tells its listeners. Fault guarded against: something shown from
// the sections outliving them, because one of the many writers of the flag went
// unheard; every clearing and every setting must be heard, through the manager
// as well as by direct writes, and a listener forgotten must hear nothing.
#include "model/design/UpToDateFlag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design/UpToDateManager.h"

TEST(UpToDateFlagTest, ListenersHearEveryClearingAndSettingButNotAClearFlagClearedAgain) {
    struct Step {
        bool from;
        bool to;
        bool heard;
    };
    const Step steps[] = {
        {true, false, true},    // gone stale
        {false, false, false},  // stale already: nothing new
        {false, true, true},    // made anew
        {true, true, true},     // made anew while it stood
    };
    for (const Step& s : steps) {
        UpToDateFlag flag = s.from;
        std::vector<bool> heard;
        flag.Listen([&heard](bool current) { heard.push_back(current); });
        flag = s.to;
        EXPECT_EQ(static_cast<bool>(flag), s.to);
        if (s.heard) {
            EXPECT_EQ(heard, std::vector<bool>{s.to}) << s.from << " to " << s.to;
        } else {
            EXPECT_TRUE(heard.empty()) << s.from << " to " << s.to;
        }
    }
}

TEST(UpToDateFlagTest, AForgottenListenerHearsNothingAndTheOthersStillHear) {
    UpToDateFlag flag = true;
    int first = 0;
    int second = 0;
    const int32_t id = flag.Listen([&first](bool) { ++first; });
    flag.Listen([&second](bool) { ++second; });
    flag.Forget(id);
    flag.Forget(id);       // twice: nothing more goes
    flag.Forget(id + 99);  // never given: nothing goes
    flag = false;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(UpToDateFlagTest, CopyingAFlagCopiesItsValueAndTellsOnlyItsOwnListeners) {
    UpToDateFlag a = true;
    UpToDateFlag b = false;
    int heardA = 0;
    a.Listen([&heardA](bool) { ++heardA; });
    b = a;  // b takes the value, not a's listener
    EXPECT_TRUE(b);
    b = false;
    EXPECT_EQ(heardA, 0);
    a = b;
    EXPECT_FALSE(a);
    EXPECT_EQ(heardA, 1);
}

TEST(UpToDateFlagTest, AListenerThatForgetsItselfWhileToldIsToldOnce) {
    UpToDateFlag flag = true;
    int told = 0;
    int32_t id = 0;
    id = flag.Listen([&](bool) {
        ++told;
        flag.Forget(id);
    });
    flag = false;
    flag = true;
    EXPECT_EQ(told, 1);
}

TEST(UpToDateFlagTest, TheManagerClearingTheSectionsIsHeardAndAChangeThatLeavesThemIsNot) {
    // A manager without a design keeps flags only.
    struct Case {
        DesignItem item;
        bool heard;
    };
    const Case cases[] = {{DesignItem::iAb, true}, {DesignItem::iLen, true}, {DesignItem::iMaxWL_Wth, true},
                          {DesignItem::SideDeckShape, false}};
    for (const Case& c : cases) {
        UpToDateManager um;
        um.allXS_Up2D = true;
        int heard = 0;
        um.allXS_Up2D.Listen([&heard](bool current) {
            EXPECT_FALSE(current);
            ++heard;
        });
        um.ItemChanged(c.item);
        const char* name = UpToDateManager::ChangeOf(c.item).name;
        EXPECT_EQ(heard, c.heard ? 1 : 0) << name;
        EXPECT_EQ(static_cast<bool>(um.allXS_Up2D), !c.heard) << name;
    }
}
