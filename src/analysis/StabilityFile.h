#pragma once
// The stability file: the righting-arm curve with the conditions it was
// computed for and a block of definitions, tab-separated for a spreadsheet, in
// the folder StrakeonStable beside the application. Its name is the time stamp
// YYMMDD_HHMMSS, the first 15 characters of the cleaned design name and
// "_Stbl", with "-2", "-3", ... when that name is taken.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"

class FourSingleArray;

struct StabilityFileData {
    std::string designName;
    double designWt = 0.0;               // kg
    int32_t draft = 0;                   // mm
    int32_t seatOverDraft = 0;           // mm above the bottom
    double htFromBottomOfBoat = 0.0;     // mm
    double htFromSeat = 0.0;             // mm
    int32_t testWt = 0;                  // kg
    double akFlatCentroidY = 0.0;        // mm, upright, at allWaterline
    double allWaterline = 0.0;           // mm
    const FourSingleArray* curve = nullptr;  // rows 0..90: xCB, yCB, waterline, GZ, mm
};

namespace StabilityFile {

inline constexpr const char* kFolder = "StrakeonStable";

// The name before any "-2": stamp + the first 15 characters of the cleaned
// design name + "_Stbl".
std::string FileName(const std::string& stamp, const std::string& designName);

// The 118 lines, given the file's name and the creation text.
std::vector<std::string> Lines(const StabilityFileData& data, const std::string& fileName,
                               const std::string& created);

struct Written {
    bool ok = false;
    platform::Path path;
};
// Writes the file under an untaken name and tells the person where, or why it
// could not be written; a failure leaves no file behind.
Written Write(const StabilityFileData& data);

std::string SavedMessage(const platform::Path& path);
inline constexpr const char* kFailed = "The stability file could not be written: ";

}  // namespace StabilityFile
