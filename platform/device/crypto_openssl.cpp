/*
 * Derives keys and draws random bytes through OpenSSL's libcrypto, where only a result of 1 counts
 * as success.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

#include "device/crypto.h"

namespace device {
bool Pbkdf2Sha256(std::string_view password, const uint8_t* salt, size_t saltLen,
                  uint32_t iterations, uint8_t* out, size_t outLen) {
  // OpenSSL takes these as int; the uint32_t iterations need the bound too, or the cast could turn
  // them negative.
  if (password.size() > INT_MAX || saltLen > INT_MAX || outLen > INT_MAX || iterations == 0 ||
      iterations > INT_MAX)
    return false;
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt,
                           static_cast<int>(saltLen), static_cast<int>(iterations), EVP_sha256(),
                           static_cast<int>(outLen), out) == 1;
}

bool RandomBytes(uint8_t* out, size_t n) {
  return n <= INT_MAX && RAND_bytes(out, static_cast<int>(n)) == 1;
}
}  // namespace device
