/*
 * Turns the bytes of a model file into UTF-8. Text that passes the strict validity check is copied
 * whole; otherwise it is cut at line breaks and each line is checked again, with the failing ones
 * converted through iconv. Line breaks are copied byte for byte, so CR LF pairs and blank lines
 * survive.
 */
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <memory>

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        else return false;
        // A sequence cut off by the end of the text is rejected before its missing bytes are read.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: EA B0 80 starts as 0x0A, becomes 0x2B0 and
            // ends as 0xAC00.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are invalid.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += len;
    }
    return true;
}

namespace {

std::string decode_cp949(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP949");
    // Without a converter the bytes pass through undecoded.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);

    std::string out;
    // A two-byte Korean character takes three bytes in UTF-8, hence the factor 3/2.
    out.reserve(bytes.size() * 3 / 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    size_t in_left = bytes.size();
    char buffer[4096];
    while (in_left > 0) {
        char* o = buffer;
        size_t o_left = sizeof buffer;
        size_t r = iconv(cd, &in, &in_left, &o, &o_left);
        out.append(buffer, static_cast<size_t>(o - buffer));
        // E2BIG only means the buffer is full; the loop empties it and continues. Other errors,
        // including a character cut off at the end of the line, consume one byte, so the loop
        // always ends.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // An undecodable byte: mark it and go on with the next one.
            out += "\xEF\xBF\xBD";
            ++in;
            --in_left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

}  // namespace

// Line by line: CR and LF are single bytes in both encodings, and a file
// edited in two programs may hold lines of each.
std::string DecodeModelText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2 + 16);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const std::string_view line = bytes.substr(start, end - start);
        if (IsValidUtf8(line)) out += line;
        else out += decode_cp949(line);
        while (end < bytes.size() && (bytes[end] == '\r' || bytes[end] == '\n')) out += bytes[end++];
        start = end;
    }
    return out;
}
