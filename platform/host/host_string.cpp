// The host's string class: its copy is made with the host's own runtime.
#include <string_view>

#include "seam/host_string.h"

CHostString::~CHostString() { delete[] m_pszText; }

void CHostString::Assign(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  auto* copy = new char16_t[text.size() + 1];  // before the old one goes: text may be it
  text.copy(copy, text.size());
  copy[text.size()] = u'\0';
  delete[] m_pszText;
  m_pszText = copy;
}
