#pragma once
// The parameter password, checked on the plug-in's side: the device library only stores it
// (QtcCfg::szParamPassword), and no library of the host or the controller exports a check.

#include <string>

#include "seam/device.h"

// gf_CheckParamPassword(cfg, typed) -> nonzero when typed, converted to upper case, is the
// stored password; with none stored (empty), nonzero. A controller stores the password
// itself, which is compared exactly, letter case included; the simulated controller stores
// a salted, iterated hash ("pbkdf2-sha256$..."), which is compared through the hash. Both in
// constant time. A password set with lower-case letters therefore never matches.
int gf_CheckParamPassword(const QtcCfg& cfg, const std::u16string& typed);
