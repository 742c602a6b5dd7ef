// The parameter password: kept by the simulated controller as a salted PBKDF2-HMAC-SHA256
// hash, by a real controller as itself; checked by upper-casing what was typed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "device/crypto.h"
#include "device/param_password.h"
#include "seam/device.h"
#include "seam/param_password.h"

namespace {
// Two lower-case digits per byte, high half first: 0xA3 becomes "a3". The expected strings below
// are written the same way.
std::string Hex(const uint8_t* p, size_t n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += kDigits[p[i] >> 4];
    s += kDigits[p[i] & 15];
  }
  return s;
}

// Makes a string up to the first zero unit, so the tests compare contents and not array addresses.
std::u16string Stored(const QtcCfg& cfg) { return cfg.szParamPassword; }

QtcCfg WithPassword(const std::u16string& password) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  // EXPECT and not ASSERT, because an ASSERT cannot return from a function that has a result.
  // After a failure the caller still gets cfg.
  EXPECT_TRUE(gf_SetParamPassword(cfg, password));
  return cfg;
}

TEST(DevicePasswordTest, Pbkdf2MatchesTheStandardVector) {
  // RFC 7914, section 11: PBKDF2-HMAC-SHA256, P = "passwd", S = "salt", c = 1, 64 bytes.
  uint8_t out[64];
  const uint8_t salt[] = {'s', 'a', 'l', 't'};
  // 64 bytes are two SHA-256 blocks of 32, so the step from one output block to the next is
  // checked as well.
  ASSERT_TRUE(device::Pbkdf2Sha256("passwd", salt, sizeof salt, 1, out, sizeof out));
  EXPECT_EQ(Hex(out, sizeof out),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST(DevicePasswordTest, StoredFormNamesSchemeIterationsSaltAndHash) {
  // A fixed salt, the bytes 0 to 15, makes the whole form predictable.
  uint8_t salt[16];
  for (int i = 0; i < 16; ++i) salt[i] = static_cast<uint8_t>(i);
  std::u16string form;
  ASSERT_TRUE(device::MakePasswordForm(u"SECRET", salt, sizeof salt, 1000, form));
  // The fields are split by '$': the 16 salt bytes take 32 hex digits and the 32 hash bytes 64.
  EXPECT_EQ(form,
            u"pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
            u"936392bc1f3630f6efbd5eb7c4cb251b8b32fc53e10d8145ed1c016975620c7d");
  EXPECT_TRUE(device::IsValidPasswordForm(form));
}

TEST(DevicePasswordTest, TypedTextIsUpperCasedBeforeTheCompare) {
  const QtcCfg cfg = WithPassword(u"OPEN\u00c4\u0416");  // A-umlaut, Cyrillic Zhe
  // The password must not be readable in the stored text.
  EXPECT_EQ(Stored(cfg).find(u"OPEN"), std::u16string::npos);
  const struct {
    std::u16string typed;
    bool ok;
  } cases[] = {
      {u"OPEN\u00c4\u0416", true}, {u"open\u00e4\u0436", true},   {u"OpEn\u00e4\u0416", true},
      {u"OPEN\u00c4", false},      {u"OPEN\u00c4\u0416 ", false}, {u"", false},
  };
  // Case is ignored beyond ASCII too, but a missing letter, a trailing space or an empty entry
  // fails.
  for (const auto& c : cases) EXPECT_EQ(gf_CheckParamPassword(cfg, c.typed), c.ok ? 1 : 0);
}

TEST(DevicePasswordTest, PasswordWithLowerCaseNeverMatches) {
  // The password is hashed as given, while the entry "Open" becomes "OPEN" before hashing, so the
  // two hashes differ.
  const QtcCfg cfg = WithPassword(u"Open");
  for (const char16_t* typed : {u"Open", u"open", u"OPEN"})
    EXPECT_EQ(gf_CheckParamPassword(cfg, typed), 0);
}

TEST(DevicePasswordTest, EachSettingHasItsOwnSalt) {
  // With a shared salt, equal passwords would give equal stored forms.
  EXPECT_NE(Stored(WithPassword(u"SAME")), Stored(WithPassword(u"SAME")));
}

TEST(DevicePasswordTest, EmptyPasswordClearsIt) {
  QtcCfg cfg = WithPassword(u"SECRET");
  ASSERT_TRUE(gf_SetParamPassword(cfg, u""));
  EXPECT_EQ(Stored(cfg), u"");
  // With no password stored, whatever is typed passes.
  EXPECT_EQ(gf_CheckParamPassword(cfg, u"anything"), 1);
}

TEST(DevicePasswordTest, DamagedStoredFormMatchesNothing) {
  QtcCfg cfg = WithPassword(u"SECRET");
  cfg.szParamPassword[30] = u'$';  // inside the salt
  // A damaged form must not be taken for "no password", so the empty entry fails as well.
  for (const char16_t* typed : {u"SECRET", u"secret", u""}) EXPECT_EQ(gf_CheckParamPassword(cfg, typed), 0);
}

// A controller stores the password itself: the upper-cased entry must be it exactly.
TEST(DevicePasswordTest, PasswordStoredAsItselfIsComparedAsStored) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  const char16_t plain[] = u"SECRET";
  // Written directly, since gf_SetParamPassword would store a hash. The size includes the
  // terminating zero.
  std::memcpy(cfg.szParamPassword, plain, sizeof plain);
  const struct {
    const char16_t* typed;
    bool ok;
  } cases[] = {{u"SECRET", true}, {u"secret", true}, {u"SECRE", false}, {u"SECRETS", false}, {u"", false}};
  for (const auto& c : cases) EXPECT_EQ(gf_CheckParamPassword(cfg, c.typed), c.ok ? 1 : 0) << int(c.typed[0]);
  const char16_t lower[] = u"Secret";
  std::memcpy(cfg.szParamPassword, lower, sizeof lower);
  // The entry is upper-cased to "SECRET", which is not the stored "Secret".
  EXPECT_EQ(gf_CheckParamPassword(cfg, u"Secret"), 0);
}
}  // namespace
