#pragma once
// What every name a stamped writer gives one design's file shares, whatever the
// time, as the writer itself makes them: so that a write sweeps what its own
// killed writes of other times left, and nothing of another design's or of
// another program's.
#include <cstddef>
#include <string>
#include <vector>

namespace platform::FileNames {

struct StampedShape {
    // One way the writer names the file: its stamp as made now (any digit
    // stands in the place of each of its digits) and the text that follows.
    struct Form {
        std::string stamp{};
        std::string body{};
        // Where the writer's "-N" follows a design name that it cuts to this many
        // characters, with no text of its own between: a shorter name with a
        // number may as well be another design's own name ("Generic" and
        // "Generic-2"), so it is nobody's for sure. 0 where the writer's own
        // text ends the body.
        size_t cut = 0;
    };
    std::vector<Form> forms{};
    std::string extension{};  // after the "-N"
    bool numbered = true;   // whether a taken name gets "-2", "-3", ...

    // Whether the name is one of these: a stamp of a form, its body, perhaps a
    // number of the writer's own, the extension; never one that may as well be
    // another design's. No forms: no name.
    bool Has(const std::string& name) const;
};

}  // namespace platform::FileNames
