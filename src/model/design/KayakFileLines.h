#pragma once
// The lines of a design file after its tag, held in memory and taken one by one
// by the readers. Every take checks that the line exists and, for a number, that
// the line holds one; the first failure is kept as a reason for the person and
// every later take fails too, so a reader can take all its lines and look once.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {
class TextInput;
}

class KayakFileLines {
public:
    // Reads the rest of the stream, at most kMaxLines lines: more than the
    // largest design file holds, so a longer file's extra lines are never used.
    explicit KayakFileLines(platform::TextInput& in);

    // The line as it is, every double quote removed.
    bool Text(const char* what, std::string& out);
    // The line's number converted to a whole number, the fraction dropped.
    bool Integer(const char* what, int32_t& out);
    // The line's number times the factor, to the nearest whole number: the
    // product of a decimal fraction and 100 need not come out whole (0.29 x 100).
    bool Scaled(const char* what, double factor, int32_t& out);
    bool Real(const char* what, double& out);
    // Lines whose content no value depends on: they must exist, nothing more.
    bool Skip(int32_t count);
    // Ends the reading with a reason of the caller's own.
    bool Fail(const std::string& reason);

    // Files the last taken line under another name, with the factor that turns
    // the line's unit into the model's (a reader that converts after taking).
    void Label(const char* valueName, double factor);
    // The text of the index-th line taken as what, blanks trimmed and
    // shortened when long, for quoting in a message; "" when none was taken.
    std::string Quote(const std::string& what, size_t index = 0) const;
    // Model units per unit of that line (10 for centimetres read into
    // millimetres); 1 when the line was not taken.
    double Factor(const std::string& what) const;

    // Lines not yet taken.
    int32_t Remaining() const;
    // The file's number of the next line (the tag is line 1).
    int32_t NextLineNumber() const;
    bool Failed() const { return !problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // Whether the text starts (after blanks) with a number that Val reads.
    static bool IsNumber(const std::string& text);
    // Real text that reads back as exactly the same value: a whole value
    // without a point ("20"), a fraction with its leading digit ("0.75").
    static std::string RealText(double value);

    // The largest number of deck points a file may name: their locations rise
    // through whole millimetres within the longest hull.
    static constexpr int32_t kMaxDeckPoints = 10000;
    static constexpr int32_t kMaxLines = 91 + 2 * kMaxDeckPoints + 9;

private:
    bool take(const char* what, std::string& line);
    bool number(const char* what, double& out, double factor);
    struct Taken {
        std::vector<std::string> texts;
        double factor = 1.0;
    };
    std::map<std::string, Taken> taken_;
    std::string lastText_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::string problem_;
};
