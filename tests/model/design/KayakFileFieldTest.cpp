// The table behind both design files. A row copied without changing its member
// writes one value twice and reads only the later line into it; one copied
// without changing its label makes a refusal quote another line's text.
#include <gtest/gtest.h>

#include <string>

#include "model/design/KayakFileField.h"

namespace {

TEST(KayakFileFieldTest, EachValueAndEachLabelHasOneRow) {
    const auto fields = KayakFileField::All();
    for (size_t i = 0; i < fields.size(); ++i)
        for (size_t j = i + 1; j < fields.size(); ++j) {
            EXPECT_FALSE(fields[i].member == fields[j].member) << fields[i].label << " / " << fields[j].label;
            EXPECT_NE(std::string(fields[i].label), fields[j].label);
        }
}

}  // namespace
