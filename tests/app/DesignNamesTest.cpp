// Name rules of the save dialog: typed keys, the clean-up before a name becomes
// part of a file name, and the search for a free time-stamped name.
#include "app/DesignNames.h"

#include <gtest/gtest.h>

#include <set>

using DesignNames::KeyVerdict;

TEST(DesignNamesTest, CleanNameCases) {
    struct Case {
        const char* text;
        const char* cleaned;
    };
    const Case cases[] = {
        {"  12 My-Boat!", "MyBoat"},   // leading blanks and digits go, then the punctuation
        {"[9abc", "9abc"},             // "[" (91) stops the first pass; the second removes it
        {"Excalibur_2", "Excalibur_2"},
        {"", ""},
        {"123", ""},
        {"a.b c", "abc"},
        {"Z\xC3\xA9lie", "Zlie"},      // a character beyond ASCII goes as a whole
    };
    for (const Case& c : cases) EXPECT_EQ(DesignNames::CleanName(c.text), c.cleaned) << c.text;
}

TEST(DesignNamesTest, TheCleanNameNeverReachesOutsideItsFolderAndIsNeverCut) {
    // Names as they may come from a design file: nothing of a path survives.
    EXPECT_EQ(DesignNames::CleanName("../../etc/passwd"), "etcpasswd");
    EXPECT_EQ(DesignNames::CleanName("..\\..\\boot.ini"), "bootini");
    EXPECT_EQ(DesignNames::CleanName(".hidden"), "hidden");
    EXPECT_EQ(DesignNames::CleanName("tab\there\nline"), "tabhereline");
    EXPECT_EQ(DesignNames::CleanName("/abs/olute"), "absolute");
    // Before: cut to 64 characters at the save, without a word.
    const std::string longName(300, 'K');
    EXPECT_EQ(DesignNames::CleanName(longName), longName);
    EXPECT_EQ(DesignNames::CleanName("Excalibur"), "Excalibur");
}

TEST(DesignNamesTest, NameKeyRules) {
    struct Case {
        uint32_t code;
        int32_t selectionStart;
        KeyVerdict verdict;
    };
    const Case cases[] = {
        {8, 0, KeyVerdict::Accept},     // backspace
        {28, 3, KeyVerdict::Accept},    // an arrow key
        {127, 0, KeyVerdict::Accept},   // delete
        {'7', 0, KeyVerdict::RefuseDigitFirst},
        {'9', 0, KeyVerdict::RefuseDigitFirst},
        {'7', 1, KeyVerdict::Accept},   // K then 7 gives K7
        {'_', 0, KeyVerdict::Accept},
        {'_', 5, KeyVerdict::Accept},
        {' ', 2, KeyVerdict::Refuse},
        {'-', 2, KeyVerdict::Refuse},
        {'.', 2, KeyVerdict::Refuse},
        {':', 2, KeyVerdict::Refuse},   // 58..64
        {'@', 2, KeyVerdict::Refuse},
        {'[', 2, KeyVerdict::Refuse},   // 91..96 but the underscore
        {'`', 2, KeyVerdict::Refuse},
        {'{', 2, KeyVerdict::Refuse},   // above 122
        {0xE9, 2, KeyVerdict::Refuse},
        {'A', 0, KeyVerdict::Accept},
        {'z', 4, KeyVerdict::Accept},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesignNames::NameKey(c.code, c.selectionStart), c.verdict) << c.code << " at " << c.selectionStart;
}

TEST(DesignNamesTest, StampSteps) {
    EXPECT_EQ(DesignNames::StampNumber("020508_1345"), 45);
    EXPECT_EQ(DesignNames::NextStamp("020508_1345"), "020508_1346");
    EXPECT_EQ(DesignNames::NextStamp("020508_1304"), "020508_135");  // the leading zero is not written
    EXPECT_EQ(DesignNames::NextStamp("020508_135"), "020508_136");
    EXPECT_EQ(DesignNames::NextStamp("020508_139"), "020508_1310");
    EXPECT_EQ(DesignNames::NextStamp("020508_1359"), "020508_1360");
}

TEST(DesignNamesTest, FreeStampedNameCases) {
    struct Case {
        const char* stamp;
        std::set<std::string> existing;
        const char* fileName;
        bool taken;
    };
    std::set<std::string> allLate;
    for (int n = 60; n <= 99; ++n) allLate.insert("020508_13" + std::to_string(n) + "Excalibur");
    std::set<std::string> allButLast = allLate;
    allButLast.erase("020508_1399Excalibur");
    const Case cases[] = {
        {"020508_1345", {"020508_1345Excalibur"}, "020508_1346Excalibur", false},
        {"020508_1345", {"020508_1345Excalibur", "020508_1346Excalibur"}, "020508_1347Excalibur", false},
        {"020508_1304", {"020508_1304Excalibur"}, "020508_135Excalibur", false},
        {"020508_1304", {"020508_1304Excalibur", "020508_135Excalibur"}, "020508_136Excalibur", false},
        {"020508_1359", {"020508_1359Excalibur"}, "020508_1360Excalibur", false},
        {"020508_1359", allButLast, "020508_1399Excalibur", false},
        // Every name up to 99 taken: the 99th comes back marked, to be asked about.
        {"020508_1359", allLate, "020508_1399Excalibur", true},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const auto result = DesignNames::FreeStampedName(c.stamp, "Excalibur", [&](const std::string& name) {
            ++calls;
            return c.existing.count(name) > 0;
        });
        EXPECT_EQ(result.fileName, c.fileName) << c.stamp;
        EXPECT_EQ(result.taken, c.taken) << c.stamp;
        EXPECT_LE(calls, 100);
    }
}

TEST(DesignNamesTest, FreeStampedNameStopsOnAStampOfAnyShape) {
    // A malformed stamp has no number to climb to 99; the search still ends.
    int calls = 0;
    const auto result = DesignNames::FreeStampedName("bad", "X", [&](const std::string&) {
        ++calls;
        return true;
    });
    EXPECT_TRUE(result.taken);
    EXPECT_LE(calls, 100);
}
