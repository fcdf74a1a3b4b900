#pragma once
// A fresh design with the clock fixed at 5 March 2008 14:07 and hand-made
// sections whose outlines are worked out on paper: a semi-elliptic deck and a
// straight (V) bottom from the keel to the waterline.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/Clock.h"
#include "support/FreshDesign.h"

class OutputFilesTest : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        platform::Clock::SetNowSource([] { return platform::DateTime{2008, 3, 5, 14, 7, 33}; });
        K().XG->iDeckType = 0;
        K().XG->axXS.assign(static_cast<size_t>(K().iLen / 10 + 1), CrossSection(K(), 0));
        for (size_t i = 0; i < K().XG->axXS.size(); ++i) K().XG->axXS[i].iPoint = static_cast<int32_t>(i * 10);
    }
    void TearDown() override {
        platform::Clock::SetNowSource({});
        FreshDesign::TearDown();
    }
    // Seam half-width W, waterline half-width w, seam height S, deck height D,
    // draft F; bottom type 6 is the straight line from the keel corner to the
    // waterline point.
    static CrossSection& Put(int32_t station, double W, double w, double S, double D, double F, int32_t type = 6,
                             double keel = 0.0) {
        CrossSection& xs = K().XG->axXS.at(static_cast<size_t>(station));
        xs.rSeamHalfWth = W;
        xs.rWatHalfWth = w;
        xs.rSeamHt = S;
        xs.rDeckHt = D;
        xs.rDraft = F;
        xs.iTypeBottom = type;
        xs.rMinHalfKeel = keel;
        return xs;
    }
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<std::string> Fields(const std::string& line, char d) {
        std::vector<std::string> f;
        std::string cur;
        for (char c : line) {
            if (c == d) {
                f.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        f.push_back(cur);
        return f;
    }
};
