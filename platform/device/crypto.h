#pragma once
// The platform's cryptography, as the device library needs it: PBKDF2-HMAC-SHA256 and
// random bytes (OpenSSL's libcrypto on Linux, BCrypt on Windows).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace device {
// Pbkdf2Sha256(password, salt, saltLen, iterations, out, outLen) -> true when out holds
// outLen bytes of PBKDF2-HMAC-SHA256 of password over salt with that many iterations.
bool Pbkdf2Sha256(std::string_view password, const uint8_t* salt, size_t saltLen,
                  uint32_t iterations, uint8_t* out, size_t outLen);
// RandomBytes(out, n) -> true when out holds n bytes from the system's secure generator.
bool RandomBytes(uint8_t* out, size_t n);
}  // namespace device
