// Model files are UTF-8; files of older versions of the program are in the
// Korean legacy code page (CP949) and are decoded from it.
#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view bytes);

// UTF-8 text of a file's bytes, line by line: a line that is valid UTF-8 as
// it is, any other from CP949 (a byte that CP949 cannot decode becomes
// U+FFFD).
std::string DecodeModelText(std::string_view bytes);
