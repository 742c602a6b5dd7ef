#pragma once
// The host's string class, as a field of a host object holds a text (CEntText::m_strText):
// the host's own zero-terminated UTF-16 copy, which only the host allocates, replaces and
// frees, so that no string of the plug-in's runtime lives inside a host object. A text
// ends at its first zero unit, as the host's text type does.

#include <string_view>

class CHostString {
public:
  CHostString() = default;
  ~CHostString();  // the host frees its copy
  CHostString(const CHostString&) = delete;
  CHostString& operator=(const CHostString&) = delete;

  // Assign(text): the host's copy of text, up to its first zero unit, replaces the old one;
  // a host out of memory keeps the old one.
  void Assign(std::u16string_view text);
  CHostString& operator=(std::u16string_view text) {
    Assign(text);
    return *this;
  }

  // The text, for the host's own code (the plug-in only assigns): valid until the next
  // Assign.
  std::u16string_view view() const { return m_pszText ? std::u16string_view(m_pszText) : std::u16string_view(); }
  operator std::u16string_view() const { return view(); }
  bool operator==(std::u16string_view text) const { return view() == text; }

private:
  char16_t* m_pszText = nullptr;
};
