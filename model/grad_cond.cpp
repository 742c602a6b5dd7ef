#include "model/grad_cond.h"

#include <algorithm>

#include "toolkit/utf16.h"

void SetCondText(CondText& buf, std::u16string_view text) {
  // A NUL ends the text, as it would in the buffer; nothing after it is kept.
  text = text.substr(0, text.find(u'\0'));
  size_t n = std::min<size_t>(text.size(), kCondTextMax);
  // Keep a surrogate pair whole: a high surrogate whose partner falls beyond the cut goes.
  if (n < text.size() && n > 0 && tk::IsHighSurrogate(text[n - 1])) --n;
  std::copy_n(text.data(), n, buf);
  std::fill(buf + n, buf + kCondTextSize, u'\0');
}

std::u16string_view GetCondText(const CondText& buf) {
  return std::u16string_view(buf, std::find(buf, buf + kCondTextMax, u'\0') - buf);
}
