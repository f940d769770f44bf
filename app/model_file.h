// The ".vkl" model file: text in % sections, written and read whole.
#pragma once

#include <ctime>
#include <string>

struct ModelStore;

enum class ModelReadStatus {
    Complete,   // the whole file was read
    Stopped,    // a message was shown and the store holds a part of the file
};

// Reads the file into the store (which the caller has cleared and reset).
// Every message is shown through the message-box seam.
ModelReadStatus ReadModelFile(const std::string& path, ModelStore& s);

// Writes the store to the file. A failed write leaves the previous file and
// shows the write-error message; returns false then.
bool WriteModelFile(const std::string& path, ModelStore& s, std::time_t now);
