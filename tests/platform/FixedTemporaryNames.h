#pragma once
// While one lives, every output tries the same known temporary names, in order,
// instead of random ones: a test plants items at the names an output will try.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/TextOutput.h"

namespace platformtest {

class FixedTemporaryNames {
public:
    explicit FixedTemporaryNames(int count = platform::TextOutput::kTemporaryAttempts) {
        std::vector<std::string> parts;
        for (int i = 0; i < count; ++i) {
            char part[16];
            std::snprintf(part, sizeof part, "planted%05d", i);  // as long as a random part
            parts.emplace_back(part);
        }
        platform::TextOutput::FixTemporaryParts(std::move(parts));
    }
    ~FixedTemporaryNames() { platform::TextOutput::FixTemporaryParts({}); }
    FixedTemporaryNames(const FixedTemporaryNames&) = delete;
    FixedTemporaryNames& operator=(const FixedTemporaryNames&) = delete;
};

}  // namespace platformtest
