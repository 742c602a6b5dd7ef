#pragma once
// Decimal text of integers for names built like "COND%d" or "markcfg%d".

#include <string>
#include <string_view>

// prefix followed by the decimal digits of n ("%s%d").
std::u16string Numbered(std::u16string_view prefix, int n);
