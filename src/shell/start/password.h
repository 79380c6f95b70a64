// How the login password (and the workstation password) is kept in the settings row. A stored
// password must never be recoverable: anyone who can read the data folder can read the settings
// table, so it holds only a salted, deliberately slow one-way hash. An entry is checked by
// hashing it again with the stored salt and comparing in constant time; nothing ever turns the
// stored form back into the password.
//
// Stored form (exactly kStoredLength printable ASCII characters, so it fits the 25-character
// `matkhau` field with no blank to trim):
//   'P' + base64( salt[8] || PBKDF2-HMAC-SHA256(password, salt, kIterations)[first 10 bytes] )
// A random salt per hash makes two hashes of one password differ, so equal passwords cannot be
// spotted and precomputed tables do not help. The tag names the scheme, so a later scheme can
// take another tag and the old form still be read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quvel::shell {

inline constexpr char kPasswordTag = 'P';
inline constexpr int kSaltBytes = 8;
inline constexpr int kKeyBytes = 10;          // the derived key, truncated: 80 bits
inline constexpr int kIterations = 100'000;   // PBKDF2 rounds: each guess costs as many
inline constexpr int kMinPasswordLength = 5;  // characters, after trimming blanks
inline constexpr size_t kStoredLength = 1 + (kSaltBytes + kKeyBytes) / 3 * 4;  // 25
static_assert((kSaltBytes + kKeyBytes) % 3 == 0, "base64 without padding");
static_assert(kStoredLength <= 25, "fits the 25-character matkhau field");

// The stored form of a password. The password is the text as typed (UTF-8), trimmed of blanks at
// both ends; a trimmed text of fewer than kMinPasswordLength characters gives a single blank,
// which matches nothing. Two calls with one password give different results (new salt).
// Gives an empty text when the system's random source fails; the caller must not store it.
std::string MAHOA(std::string_view password);

// Whether `typed` is the password whose stored form is `stored`. Both are trimmed of blanks at
// both ends; a typed text under kMinPasswordLength characters, a blank stored form and any text
// that is not a stored form of this scheme match nothing.
bool checkPassword(std::string_view typed, std::string_view stored);

}  // namespace quvel::shell
