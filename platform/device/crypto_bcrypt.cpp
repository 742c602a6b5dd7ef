/*
 * Derives keys and draws random bytes through Windows BCrypt, keeping no state between calls and
 * reporting failure as false.
 */
#include <windows.h>
// bcrypt.h needs the types of windows.h first.
#include <bcrypt.h>

#include <climits>

#include "device/crypto.h"

namespace device {
bool Pbkdf2Sha256(std::string_view password, const uint8_t* salt, size_t saltLen,
                  uint32_t iterations, uint8_t* out, size_t outLen) {
  // BCrypt takes ULONG lengths, 32 bits on Windows, so a larger size_t is refused here instead of
  // being cut by the casts below.
  if (password.size() > ULONG_MAX || saltLen > ULONG_MAX || outLen > ULONG_MAX || iterations == 0)
    return false;
  BCRYPT_ALG_HANDLE alg = nullptr;
  // The HMAC flag gives PBKDF2 the keyed hash it is built on; without it the handle is for plain
  // SHA-256.
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                  BCRYPT_ALG_HANDLE_HMAC_FLAG)))
    return false;
  // BCrypt takes non-const buffers but does not write them.
  const NTSTATUS status = BCryptDeriveKeyPBKDF2(
      alg, reinterpret_cast<PUCHAR>(const_cast<char*>(password.data())),
      static_cast<ULONG>(password.size()), const_cast<PUCHAR>(salt), static_cast<ULONG>(saltLen),
      iterations, out, static_cast<ULONG>(outLen), 0);
  // Closed before the status is looked at, so a failed derivation releases the handle too.
  BCryptCloseAlgorithmProvider(alg, 0);
  return BCRYPT_SUCCESS(status);
}

bool RandomBytes(uint8_t* out, size_t n) {
  return n <= ULONG_MAX && BCRYPT_SUCCESS(BCryptGenRandom(nullptr, out, static_cast<ULONG>(n),
                                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}
}  // namespace device
