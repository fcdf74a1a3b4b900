// Design and parameter files may come from any system: LF, CRLF and a lone CR
// must all end a line, and reading past the end gives "" without looping.
#include "platform/TextInput.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
