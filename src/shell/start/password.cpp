/*
 * Makes and checks the stored form of a password. MAHOA draws a salt, derives a key after it and
 * encodes both as text; checkPassword decodes that text, derives a key from the typed entry with
 * the same salt and compares the keys.
 */
#include "shell/start/password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "platform/text/compare.h"

namespace quvel::shell {
namespace {

// 8 + 10 = 18 bytes, which base64 turns into 24 characters; with the tag that makes the 25 of
// kStoredLength.
constexpr int kPackedBytes = kSaltBytes + kKeyBytes;
using Packed = std::array<unsigned char, kPackedBytes>;  // salt, then the derived key

// Characters of a UTF-8 text: every byte that does not continue a sequence.
size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Writes the derived key into `packed` after its salt.
bool deriveKey(std::string_view password, Packed& packed) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), packed.data(),
                             kSaltBytes, kIterations, EVP_sha256(), kKeyBytes,
                             packed.data() + kSaltBytes) == 1;
}

}  // namespace

std::string MAHOA(std::string_view password) {
    const std::string entry(text::trimmed(password));
    // The blank is trimmed to nothing in checkPassword and so fails its length test.
    if (characterCount(entry) < kMinPasswordLength) return " ";
    Packed packed{};
    if (RAND_bytes(packed.data(), kSaltBytes) != 1 || !deriveKey(entry, packed)) return {};
    std::array<unsigned char, kPackedBytes / 3 * 4 + 1> encoded{};  // base64 and its NUL
    const int length = EVP_EncodeBlock(encoded.data(), packed.data(), kPackedBytes);
    return kPasswordTag + std::string(reinterpret_cast<const char*>(encoded.data()), length);
}

bool checkPassword(std::string_view typed, std::string_view stored) {
    const std::string entry(text::trimmed(typed));
    const std::string form(text::trimmed(stored));
    if (characterCount(entry) < kMinPasswordLength) return false;
    // The size is tested first, so form[0] is not read from an empty text.
    if (form.size() != kStoredLength || form[0] != kPasswordTag) return false;

    std::array<unsigned char, kPackedBytes + 3> decoded{};  // room for the decoder's rounding
    const int length =
        EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(form.data() + 1),
                        static_cast<int>(kStoredLength - 1));
    // The decoder gives -1 for characters outside base64; 24 valid ones give 18.
    if (length != kPackedBytes) return false;

    Packed expected{};
    std::copy(decoded.begin(), decoded.begin() + kPackedBytes, expected.begin());
    // The copy brings the stored salt along; deriveKey then overwrites only the key part.
    Packed computed = expected;
    if (!deriveKey(entry, computed)) return false;
    return CRYPTO_memcmp(computed.data() + kSaltBytes, expected.data() + kSaltBytes, kKeyBytes) ==
           0;
}

}  // namespace quvel::shell
