/*
 * Converts numbers to and from the text used in files and on screen, independent of the system
 * locale because it rests on to_chars and from_chars. GeneralNumber makes the basic form, which
 * SignedNumber and then FileNumber pad with blanks. Reading goes through parse_plain, and
 * ParseNumber adds the Storable test, which itself writes the value and parses it again. The line
 * splitters work on raw text and leave conversion to the caller.
 */
#include "platform/number_format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

std::string GeneralNumber(double value) {
    // Negative zero also equals 0, so it comes out as "0" and not as "-0".
    if (value == 0 || std::isnan(value)) return value == 0 ? "0" : "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";

    char buffer[64];
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3", which the last step shortens to
    // ".3".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);

    // The exponent in upper case with at least two digits: 1e-07 -> 1E-07.
    if (auto e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        // Skips the E and the sign, which to_chars writes for a plus too: "1e+15" leaves "15".
        std::string digits = text.substr(e + 2);
        while (digits.size() < 2) digits.insert(digits.begin(), '0');
        text = text.substr(0, e + 2) + digits;
    }
    // No leading zero before the decimal point.
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

// Built by append: GCC 12 at -O2 warns falsely (-Wrestrict) on "" + std::string.
std::string SignedNumber(double value) {
    const std::string number = GeneralNumber(value);
    std::string text;
    text.reserve(number.size() + 2);
    if (number[0] != '-') text.push_back(' ');
    text.append(number);
    return text;
}

std::string FileNumber(double value) {
    std::string text = SignedNumber(value);
    text.push_back(' ');
    return text;
}

// Integers skip the general form, so large ones keep all their digits: 5 gives " 5 " and -5 gives
// "-5 ".
std::string FileNumber(int32_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + 2);
    if (value >= 0) text.push_back(' ');
    text.append(digits).push_back(' ');
    return text;
}

std::string ScientificNumber(double value) {
    // "Inf" and "NaN" hold no 'e', which the code below relies on finding.
    if (!std::isfinite(value)) return GeneralNumber(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
    std::string text(buffer, result.ptr);
    auto e = text.find('e');
    std::string digits = text.substr(e + 2);
    while (digits.size() < 2) digits.insert(digits.begin(), '0');
    return text.substr(0, e) + "E" + text[e + 1] + digits;
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

namespace {

std::optional<double> parse_plain(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    // from_chars takes no sign of its own before a bare ".", so take it apart.
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    // Refuses a second sign as in "+-5", and the words "inf" and "nan", which from_chars would
    // accept.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole token must be used up, so "12abc" fails, as does "1e999", which is out of range.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

bool Storable(double value) {
    // Calls parse_plain and not ParseNumber, which would call back here without end.
    if (!std::isfinite(value)) return false;
    // Only next to the largest double can 15 digits round past it.
    return std::fabs(value) <= 1e308 || parse_plain(GeneralNumber(value)).has_value();
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> value = parse_plain(text);
    if (!value || !Storable(*value)) return std::nullopt;
    return value;
}

// The views point into the caller's text and must not outlive it. Separators in a row count as
// one, so "1,,2" gives two values, not three.
std::vector<std::string_view> SplitValues(std::string_view line) {
    std::vector<std::string_view> values;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (is_blank(line[i]) || line[i] == ',')) ++i;
        size_t start = i;
        while (i < line.size() && !is_blank(line[i]) && line[i] != ',') ++i;
        if (i > start) values.push_back(line.substr(start, i - start));
    }
    return values;
}

std::string TextValue(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    size_t end = line.find(',', start);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4. Values beyond the int32_t range are
// clamped first, because casting them would be undefined.
int32_t RoundHalfEven(double value) {
    double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}
