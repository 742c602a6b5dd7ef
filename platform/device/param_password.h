#pragma once
// The stored form of the parameter password: "pbkdf2-sha256$ITERATIONS$SALT$HASH", salt
// and hash in lower-case hex. The hash is PBKDF2-HMAC-SHA256 of the password's UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace device {
constexpr uint32_t kPasswordIterations = 100000;
constexpr size_t kPasswordSaltBytes = 16;
constexpr size_t kPasswordHashBytes = 32;

// MakePasswordForm(password, salt, saltLen, iterations, form) -> true when form holds the
// stored form of password.
bool MakePasswordForm(std::u16string_view password, const uint8_t* salt, size_t saltLen,
                      uint32_t iterations, std::u16string& form);
// IsValidPasswordForm(form) -> true for the empty form and for a well-formed stored form
// (iterations 1000..1000000, salt 8..16 bytes, hash 32 bytes), so that checking a
// password read from a file takes bounded time.
bool IsValidPasswordForm(std::u16string_view form);
// PasswordUpper(text) -> text with its lower-case letters made capitals (ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic).
std::u16string PasswordUpper(std::u16string_view text);
}  // namespace device

// gf_SetParamPassword(cfg, password) -> nonzero when szParamPassword now holds the salted,
// iterated hash of password (exactly as given, letter case kept), as the simulated
// controller stores it; an empty password clears it. 0 when the platform's crypto failed
// (cfg unchanged).
struct QtcCfg;
int gf_SetParamPassword(QtcCfg& cfg, const std::u16string& password);
