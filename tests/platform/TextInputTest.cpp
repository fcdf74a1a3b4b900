// Design and parameter files may come from any system: LF, CRLF and a lone CR
// must all end a line, and reading past the end gives "" without looping.
#include "platform/TextInput.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

namespace platform {
namespace {

using platformtest::TempFolder;
using platformtest::WriteBytes;

// Reads every line, with a bound so that a fault cannot loop for ever.
std::vector<std::string> allLines(TextInput& in) {
    std::vector<std::string> lines;
    for (int32_t guard = 0; guard < 1000 && !in.EndOfFile(); ++guard) lines.push_back(in.ReadLine());
    return lines;
}

TEST(TextInput, AcceptsEveryLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"a\nb\n", {"a", "b"}, "LF"},
        {"a\r\nb\r\n", {"a", "b"}, "CRLF"},
        {"a\rb\r", {"a", "b"}, "lone CR"},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, "mixed, and no line end after the last line"},
        {"last", {"last"}, "no final line end"},
        {"a\n\nb", {"a", "", "b"}, "an empty line is a line"},
        {"a\r\r\nb", {"a", "", "b"}, "CR then CRLF: two line ends"},
        {"a\n\r", {"a", ""}, "LF then CR: two line ends, not one LFCR"},
        {"\n", {""}, "one empty line"},
        {"", {}, "empty file: no line"},
        {std::string("x\0y\tz\xc3\xa4", 7) + "\n", {std::string("x\0y\tz\xc3\xa4", 7)}, "bytes kept as they are"},
    };
    TempFolder temp;
    for (const auto& c : cases) {
        const Path file = temp / "in.txt";
        WriteBytes(file, c.bytes);
        TextInput in(file);
        EXPECT_EQ(allLines(in), c.lines) << c.why;
    }
}

TEST(TextInput, PastTheEndEveryLineIsEmpty) {
    TempFolder temp;
    WriteBytes(temp / "in.txt", "12\r\n34");
    TextInput in(temp / "in.txt");
    EXPECT_EQ(in.ReadLine(), "12");
    EXPECT_FALSE(in.EndOfFile());
    EXPECT_EQ(in.ReadLine(), "34");
    EXPECT_TRUE(in.EndOfFile());
    // A reader that expects more lines than a truncated file has gets "", again and again.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(in.ReadLine(), "");
        EXPECT_TRUE(in.EndOfFile());
    }
}

TEST(TextInput, WhatCannotBeReadIsAnError) {
    TempFolder temp;
    EXPECT_THROW(TextInput(temp / "missing.txt"), FileError);
    // A folder would open and read as an empty file; it is refused instead.
    EXPECT_THROW(TextInput(temp.Path()), FileError);
}

// Before: File > Open said "Cannot open the file X" alike for a missing file,
// one it may not read, a link to nothing and a loop of links.
TEST(TextInput, WhyAFileCannotBeOpenedIsNamed) {
    TempFolder temp;
    std::filesystem::create_symlink(temp / "moved.kyk", temp / "dangling.kyk");
    std::filesystem::create_symlink(temp / "b.kyk", temp / "a.kyk");
    std::filesystem::create_symlink(temp / "a.kyk", temp / "b.kyk");
    WriteBytes(temp / "private.kyk", "ZentoroPro\n");
    ::chmod((temp / "private.kyk").c_str(), 0);
    struct Case {
        const char* name;
        const char* cause;
    } cases[] = {
        {"missing.kyk", "No such file or directory"},
        {"dangling.kyk", "the link points to nothing"},
        {"a.kyk", "too many levels of links"},
        {"private.kyk", "Permission denied"},
    };
    for (const Case& c : cases) {
        if (std::string(c.name) == "private.kyk" && ::geteuid() == 0) continue;  // permissions do not bind root
        try {
            TextInput in(temp / c.name);
            ADD_FAILURE() << c.name << " must not open";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open the file " + (temp / c.name).string() + ": " + c.cause);
        }
    }
}

// A pipe nobody writes would block the open, and /dev/zero never ends: both, and
// a folder, are refused at once, before anything is read.
TEST(TextInput, OnlyRegularFilesAreOpened) {
    TempFolder temp;
    const Path pipe = temp / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        Path item;
        const char* why;
    } cases[] = {{pipe, "named pipe"}, {"/dev/zero", "endless device"}, {temp.Path(), "folder"}};
    for (const Case& c : cases) {
        auto refused = std::async(std::launch::async, [&] {
            try {
                TextInput in(c.item);
                return std::string("opened");
            } catch (const FileError& e) {
                return std::string(e.what());
            }
        });
        ASSERT_EQ(refused.wait_for(std::chrono::seconds(5)), std::future_status::ready) << c.why << " blocked";
        EXPECT_NE(refused.get().find("not a regular file"), std::string::npos) << c.why;
    }
    // The positive twin: a regular file of the same folder reads.
    WriteBytes(temp / "plain.txt", "1\n");
    TextInput in(temp / "plain.txt");
    EXPECT_EQ(in.ReadLine(), "1");
}

TEST(TextInput, LinesAndFilesAreCapped) {
    TempFolder temp;
    const Path file = temp / "in.txt";
    struct Case {
        std::string bytes;
        std::uintmax_t maxLine, maxFile;
        bool readable;
        const char* why;
    } cases[] = {
        {std::string(8, 'a') + "\n", 8, 100, true, "a line at the cap"},
        {std::string(9, 'a') + "\n", 8, 100, false, "one character over the line cap"},
        {std::string(9, 'a'), 8, 100, false, "over the cap without a line end"},
        {"ab\r\ncd\r\n", 8, 8, true, "a file at the cap, CRLF counted"},
        {"ab\r\ncd\r\ne", 8, 8, false, "one byte over the file cap"},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        bool read = true;
        try {
            TextInput in(file, c.maxLine, c.maxFile);
            for (int32_t guard = 0; guard < 100 && !in.EndOfFile(); ++guard) in.ReadLine();
        } catch (const FileError&) {
            read = false;
        }
        EXPECT_EQ(read, c.readable) << c.why;
    }
}

// A one-line 100 MB file is refused by its size before a byte is read.
TEST(TextInput, AHugeFileIsRefusedAtOnce) {
    TempFolder temp;
    const Path file = temp / "huge.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out.seekp(100 * 1024 * 1024 - 1);
        out.put('7');
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(TextInput in(file), FileError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace platform
