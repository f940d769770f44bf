// The ".vkl" model file: text in % sections, written and read whole.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

struct ModelStore;

enum class ModelReadStatus {
    Complete,   // the whole file was read
    Stopped,    // a message was shown and the store holds a part of the file
    EarlyEnd,   // the stamp line came before the display part was over: the
                // model is whole, the display settings not read keep their
                // values and the board keeps its size
};

// Larger files are refused before they are read: a model at the largest
// capacities the settings allow, every number at its longest, writes under
// 20 MB.
inline constexpr std::uintmax_t MaxModelFileBytes = 64u * 1024 * 1024;

// Reads the file into the store (which the caller has cleared and reset).
// Every message is shown through the message-box seam. The reader changes
// the board size only in the %GRID section: the size before the call is the
// size to compare with afterwards.
//
// After Stopped every count is within its capacity, but the model is only a
// part of the file: it is not to be saved back over the file it came from.
// After Complete and EarlyEnd every node, member and material reference of
// the records in use is valid.
ModelReadStatus ReadModelFile(const std::string& path, ModelStore& s);

// The same for a file's bytes already in memory; path only names the file in
// the messages.
ModelReadStatus ReadModelText(std::string_view bytes, const std::string& path, ModelStore& s);

// Writes the store to the file. A failed write leaves the previous file and
// shows the write-error message; returns false then. An analysis type the
// file cannot hold is refused with its message before anything is written.
// Sets UniformTempCount and NonuniformTempCount from the temperature rows.
bool WriteModelFile(const std::string& path, ModelStore& s, std::time_t now);

// The text WriteModelFile writes (UTF-8, CR LF); the analysis type is not
// checked here.
std::string ModelFileText(ModelStore& s, std::time_t now);
