#include <string>

#include "seam/host_entity.h"

CEntSerialText::CEntSerialText() : CEntText(ENT_REGEN) {
  m_bVarContent = 1;
  m_strText = FormatNumber();
}

std::u16string CEntSerialText::FormatNumber() const {
  const int digits = m_nDigits < 0 ? 0 : m_nDigits > 18 ? 18 : m_nDigits;
  // Magnitude as unsigned, so that the most negative number has one too.
  const bool negative = m_nCurrent < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(m_nCurrent)
                                : static_cast<uint64_t>(m_nCurrent);
  std::string text = std::to_string(magnitude);
  if (text.size() < static_cast<size_t>(digits)) text.insert(0, digits - text.size(), '0');
  if (negative) text.insert(0, 1, '-');
  return std::u16string(text.begin(), text.end());
}

void CEntSerialText::RebuildContent(int, int) {
  // Wraps around at the ends of the range instead of overflowing.
  m_nCurrent = static_cast<int64_t>(static_cast<uint64_t>(m_nCurrent) +
                                    static_cast<uint64_t>(m_nStep));
  m_strText = FormatNumber();
  RebuildAllCurve(0, 1);
}
