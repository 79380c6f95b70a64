/*
 * Compares, trims and pads stored text byte by byte, without regard to its code. The functions
 * share no state, and those that return text return a new string.
 */
#include "platform/text/compare.h"

#include <algorithm>

namespace quvel::text {

// substr stops at the end of left, so a shorter left text is compared whole and differs from a
// longer right one.
bool textEquals(std::string_view left, std::string_view right) {
    return left.substr(0, right.size()) == right;
}

bool exactEquals(std::string_view left, std::string_view right) { return left == right; }

std::string trimRight(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view()
                                                      : text.substr(0, last + 1));
}

std::string trimLeft(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? std::string_view() : text.substr(first));
}

std::string trimmed(std::string_view text) { return trimLeft(trimRight(text)); }

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string padRight(std::string_view text, int width) {
    // A negative width counts as 0 and gives an empty text.
    const auto size = static_cast<std::size_t>(std::max(width, 0));
    std::string out(text.substr(0, size));
    out.resize(size, ' ');
    return out;
}

}  // namespace quvel::text
