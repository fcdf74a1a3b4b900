#pragma once
// While one lives, every output tries the same known temporary names, in order,
// instead of random ones: a test plants items at the names an output will try.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/TextOutput.h"

namespace platformtest {

class FixedTemporaryNames {
public:
    explicit FixedTemporaryNames(int count = platform::TextOutput::kTemporaryAttempts) {
        std::vector<std::string> parts;
        for (int i = 0; i < count; ++i) {
            std::string number = std::to_string(i);
            // As long as a random part: "planted" and five digits.
            parts.push_back("planted" + std::string(5 - std::min<size_t>(5, number.size()), '0') + number);
        }
        platform::TextOutput::FixTemporaryParts(std::move(parts));
    }
    ~FixedTemporaryNames() { platform::TextOutput::FixTemporaryParts({}); }
    FixedTemporaryNames(const FixedTemporaryNames&) = delete;
    FixedTemporaryNames& operator=(const FixedTemporaryNames&) = delete;
};

}  // namespace platformtest
