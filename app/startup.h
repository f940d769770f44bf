#pragma once

#include <string>

struct Capacities;

// Where the settings file is read from and written to: the program folder,
// or the user's configuration folder when the program folder is read-only
// (that copy is read first once it exists).
std::string SettingsReadPath();
std::string SettingsWritePath();
std::string ProgramFolder();

// Writes the current settings as the new defaults (the graphics dialog's
// "기본값 설정" and the capacity dialog); a message only when no folder
// can be written.
bool SaveSettingsAsDefaults();
// The same with other capacities on file than the running program's (the
// capacity dialog: the arrays keep their sizes until the next start).
bool SaveSettingsAsDefaults(const Capacities& capacities);
// The running program's capacities.
Capacities ActiveCapacities();

// Start-up: reads the settings, shows the splash and the main window and
// remembers a model path named on the command line.
void Main(const std::string& commandLine);
