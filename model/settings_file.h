// "VklConfig.txt": the 42 default display settings and configured capacities,
// one value a line, then a stamp line that is never read.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

struct ModelStore;
struct DisplaySettings;
struct Capacities;

struct SettingsReadResult {
    bool ok = true;          // every value came from the file
    int firstBadLine = 0;    // 0 when none
    std::string message;     // the one message to show, empty when ok
};

// Board sizes in pixels the program accepts from any file: what the graphics
// dialog's 1 to 100 cells of 100 pixels give.
inline constexpr double MinBoardSize = 100;
inline constexpr double MaxBoardSize = 10000;
inline bool BoardSizeUsable(double pixels) { return pixels >= MinBoardSize && pixels <= MaxBoardSize; }

// Reads the file into the default layer and the configured capacities. A
// missing file gives the built-in values; in a damaged or short one every
// line that cannot be read, and every capacity that is not usable, keeps its
// built-in value, and the message names the first such line.
SettingsReadResult ReadSettingsFile(const std::string& path, ModelStore& s);

// The 42 lines and the stamp from the current values and the active
// capacities. Returns false when the file cannot be written.
bool WriteSettingsFile(const std::string& path, const ModelStore& s, std::time_t now);
// The same from these display settings and capacities.
bool WriteSettingsFile(const std::string& path, const DisplaySettings& d, const Capacities& c, std::time_t now);

// The largest capacity of settings line 32..41 that the store can be sized
// with on a student machine.
int32_t CapacityLimit(int line);

// "******** " date, padding to column 21, time, "*************************".
std::string SettingsStampLine(std::time_t now);

// Built-in values, equal to the shipped file.
void ApplyBuiltInSettings(ModelStore& s);
