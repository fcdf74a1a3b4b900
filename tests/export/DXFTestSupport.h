#pragma once
// Shared pieces of the DXF export tests: a private application folder with a
// fixed clock (15 Dec 2026 03:16:42), a small hand-made mesh, and the strict
// reader check through Debian's python3-ezdxf.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/DXF.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/TempFolder.h"

namespace dxftest {

inline platform::DateTime FixedTime(int32_t second = 42) { return {2026, 12, 15, 3, 16, second}; }

class DXFFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::SetApplicationFolder(temp.Path());
        platform::Clock::SetNowSource([this] { return now; });
    }
    void TearDown() override {
        platform::Clock::SetNowSource({});
        platform::Files::SetApplicationFolder({});
    }
    std::filesystem::path DXFFolder() const { return temp.Path() / "StrakeonDXF"; }

    platformtest::TempFolder temp;
    platform::RecordingServices services;
    platform::DateTime now = FixedTime();
};

inline TwoRealArray List(std::initializer_list<std::array<double, 2>> rows) {
    TwoRealArray list;
    for (const auto& r : rows) list.append(r[0], r[1]);
    return list;
}

// Three bulkheads at 1000, 2000, 3000; entry at the first, exit at the last,
// one underwater bulkhead; two deck rows, two side rows, one underwater row.
inline void SmallMesh(DXF& m) {
    m.xBow = 40;
    m.yBow = 300;
    m.xStern = 30;
    m.yStern = 250;
    m.zStern = 4000;
    m.zEnter = 1000;
    m.zLeave = 3000;
    m.xEnterLeave = 20;
    m.BZ.Redim(-1);
    for (int32_t z : {1000, 2000, 3000}) m.BZ.Append(z);
    m.TotBulk = 3;
    m.EnterNB = 0;
    m.LeaveNB = 2;
    m.TotUW = 1;
    m.OffsetUW = 1;
    m.NumDK = 2;
    m.NumSD = 2;
    m.NumUW = 1;
    m.DK.Redim(-1);
    m.SD.Redim(-1);
    m.UW.Redim(-1);
    m.DK.Append(List({{0, 320}, {100, 310}}));
    m.DK.Append(List({{0, 340}, {200, 330}}));
    m.DK.Append(List({{0, 310}, {90, 300}}));
    m.SD.Append(List({{150, 260}, {20, 0}}));
    m.SD.Append(List({{280, 210}, {240, 0}}));
    m.SD.Append(List({{140, 240}, {20, 0}}));
    m.UW.Append(List({{20, -110}}));
}

struct Face {
    std::array<std::array<double, 3>, 4> v;  // corners X, Y, Z as the file holds them
};

struct ReadResult {
    int exitCode = -1;
    std::string error;
    std::vector<Face> faces;
    int layers = 0;
};

// Loads the file with ezdxf's strict reader and lists every 3DFACE. The
// system's own python3 is called by its path: another python3 first on the
// PATH may lack the module. A missing reader makes the check fail, never skip.
inline ReadResult ReadWithEzdxf(const std::filesystem::path& file) {
    const std::filesystem::path script = file.parent_path() / "read_dxf_check.py";
    {
        std::ofstream py(script);
        py << "import sys, math, ezdxf\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "names = sorted(l.dxf.name for l in doc.layers)\n"
              "print('LAYERS', int('1' in names) + int('2' in names))\n"
              "for e in doc.modelspace():\n"
              "    if e.dxftype() != '3DFACE':\n"
              "        print('OTHER', e.dxftype()); continue\n"
              "    vs = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3]\n"
              "    assert all(math.isfinite(c) for v in vs for c in v)\n"
              "    assert e.dxf.layer == '1' and e.dxf.color == 1\n"
              "    print('F', ' '.join(repr(c) for v in vs for c in v))\n";
    }
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' 2>&1";
    ReadResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string tag;
        in >> tag;
        if (tag == "F") {
            Face f{};
            for (auto& corner : f.v)
                for (double& c : corner) in >> c;
            result.faces.push_back(f);
        } else if (tag == "LAYERS") {
            in >> result.layers;
        } else {
            result.error += line + "\n";
        }
    }
    std::filesystem::remove(script);
    return result;
}

inline std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The face count of a whole-hull file worked out from the mesh counts.
inline int32_t WholeHullFaces(const DXF& m) {
    int32_t faces = (m.TotBulk + 1) * (m.NumDK - 1 + m.NumSD);
    if (m.TotUW > 0) faces += (m.LeaveNB - m.EnterNB) * m.NumUW;
    if (m.xBow > 0) faces += m.xEnterLeave > 0 ? m.TotBulk + 1 : m.TotBulk + 1 - (m.LeaveNB - m.EnterNB);
    return faces;
}

}  // namespace dxftest
