// "VklConfig.txt": the 42 default display settings and configured capacities,
// one value a line, then a stamp line that is never read.
#pragma once

#include <ctime>
#include <string>

struct ModelStore;

struct SettingsReadResult {
    bool ok = true;          // every value came from the file
    int firstBadLine = 0;    // 0 when none
    std::string message;     // the one message to show, empty when ok
};

// Reads the file into the default layer and the configured capacities. On a
// missing, short or damaged file every value starts from the built-in
// defaults; a capacity that is not usable is replaced by the built-in one.
SettingsReadResult ReadSettingsFile(const std::string& path, ModelStore& s);

// The 42 lines and the stamp from the current values and the active
// capacities. Returns false when the file cannot be written.
bool WriteSettingsFile(const std::string& path, const ModelStore& s, std::time_t now);

// "******** " date, padding to column 21, time, "*************************".
std::string SettingsStampLine(std::time_t now);

// Built-in values, equal to the shipped file.
void ApplyBuiltInSettings(ModelStore& s);
