/*
 * Draws random ids and tokens and hashes secrets, all through libsodium, which the constructor has
 * to start first. A token is long and random, so a fast hash without salt will do, and equal
 * tokens give equal hashes. Passwords can be guessed, so they get a slow salted hash, with a
 * semaphore limiting how many run together.
 */
#include "cloud/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace hm::cloud {
namespace {

template <std::size_t Size>
std::string Hex(const std::array<unsigned char, Size>& bytes) {
    // Two digits for each byte and one place for the terminating zero: 12 bytes take 25 characters
    // and yield 24 digits.
    char text[Size * 2 + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), Size);
}

template <std::size_t Size>
std::string RandomHex() {
    std::array<unsigned char, Size> bytes;
    randombytes_buf(bytes.data(), Size);
    return Hex(bytes);
}

}  // namespace

Secrets::Secrets() {
    // A repeated start returns 1, not an error, so several Secrets may exist.
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

std::string Secrets::NewUserId() const {
    return RandomHex<12>();
}

std::string Secrets::NewToken() const {
    return RandomHex<32>();
}

std::string Secrets::HashToken(std::string_view token) const {
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string Secrets::HashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    // A fifth caller waits here, which holds the memory for hashing to 4 times 64 MB. Nothing
    // between acquire and release may throw or return, or the slot is lost for good.
    hashSlots_.acquire();
    const int result = crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    hashSlots_.release();
    if (result != 0) throw std::runtime_error("not enough memory to hash a password");
    return hash;
}

// The stored text carries its own salt and cost limits, so hashes made earlier still match after
// the limits in HashPassword change.
bool Secrets::PasswordMatches(const std::string& hash, std::string_view password) {
    hashSlots_.acquire();
    const int result = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size());
    hashSlots_.release();
    return result == 0;
}

}  // namespace hm::cloud
