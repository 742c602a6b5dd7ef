#include "host/geometry/hpgl_lexer.h"

#include "host/geometry/import_report.h"
#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace {
constexpr char kEsc = '\x1B';

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Separators between commands and parameters: ';' ',' and every control character and
// blank but ESC.
bool IsSep(char c) {
  const auto u = static_cast<unsigned char>(c);
  return c == ';' || c == ',' || (u <= 0x20 && c != kEsc) || u == 0x7F;
}

// Number(s, i, value) -> true when a number starts at i: sign, digits, '.', digits.
bool Number(std::string_view s, size_t& i, double& value) {
  size_t j = i;
  double sign = 1;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) sign = s[j++] == '-' ? -1 : 1;
  double v = 0, scale = 1;
  bool digits = false, point = false;
  for (; j < s.size(); ++j) {
    const char c = s[j];
    if (IsDigit(c)) {
      digits = true;
      if (point) {
        scale /= 10;
        v += (c - '0') * scale;
      } else {
        v = v * 10 + (c - '0');
      }
      if (v > kMaxHpglValue) return false;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  value = sign * v;
  i = j;
  return true;
}

// StartsNumber(s, i): digits, or a sign or point that digits follow.
bool StartsNumber(std::string_view s, size_t i) {
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && s[i] == '.') ++i;
  return i < s.size() && IsDigit(s[i]);
}
}  // namespace

void HpglLexer::Stray() {
  if (m_nStray++ == 0) m_firstStray = m_i;
  ++m_i;
}

int HpglLexer::Fail(const std::string& why) {
  m_error = why;
  return -1;
}

// PCL escapes: ESC and one character 0x30..0x7E; or a parameterized one, ESC, a character
// 0x21..0x2F, perhaps a group character 0x60..0x7E, then values each closed by a
// parameter character, lower case when another follows. W (and X after "&p") carry as
// many data bytes as their value says.
void HpglLexer::SkipEscape() {
  ++m_i;  // ESC
  if (m_i >= m_s.size()) return;
  const char c = m_s[m_i++];
  if (c == '.') {  // device control: ESC . letter [parameters] [:]
    if (m_i < m_s.size()) ++m_i;
    size_t j = m_i;
    while (j < m_s.size() && (IsDigit(m_s[j]) || m_s[j] == ';' || m_s[j] == ' ')) ++j;
    if (j < m_s.size() && m_s[j] == ':') m_i = j + 1;
    return;
  }
  if (c < 0x21 || c > 0x2F) {
    if (c == 'E') m_bPcl = true;  // printer reset: PCL follows
    return;
  }
  char group = 0;
  if (m_i < m_s.size() && m_s[m_i] >= 0x60 && m_s[m_i] <= 0x7E) group = m_s[m_i++];
  while (m_i < m_s.size()) {
    double value = 0;
    if (!Number(m_s, m_i, value)) value = 0;
    if (m_i < m_s.size() && m_s[m_i] == '.') ++m_i;
    if (m_i >= m_s.size()) return;
    const char p = m_s[m_i++];
    if (p < 0x40 || p > 0x7E) return;  // not an escape after all
    const char up = Upper(p);
    if (c == '%' && up == 'B') m_bPcl = false;
    if (c == '%' && (up == 'A' || up == 'X')) m_bPcl = true;
    if (up == 'W' || (c == '&' && group == 'p' && up == 'X')) {
      const size_t n = value > 0 ? static_cast<size_t>(value) : 0;
      m_i += n < m_s.size() - m_i ? n : m_s.size() - m_i;
      m_report.Skip("PCL");
    }
    if (p < 0x60) return;  // upper case ends the escape
  }
}

// A PJL line: job settings, up to the end of the line. "ENTER LANGUAGE = HPGL2" (or HPGL)
// makes the bytes after it HP-GL/2, any other language PCL.
void HpglLexer::SkipPjl() {
  const size_t start = m_i;
  while (m_i < m_s.size() && m_s[m_i] != '\n' && m_s[m_i] != kEsc) ++m_i;
  std::string line;
  for (char c : m_s.substr(start, m_i - start))
    if (c != ' ' && c != '\t' && c != '\r') line += Upper(c);
  const std::string enter = "@PJLENTERLANGUAGE=";
  if (line.compare(0, enter.size(), enter) != 0) return;
  const std::string language = line.substr(enter.size());
  m_bPcl = language != "HPGL2" && language != "HPGL" && language != "HP-GL/2";
  if (m_i < m_s.size() && m_s[m_i] == '\n') ++m_i;
}

bool HpglLexer::AtPjl() const { return m_s.substr(m_i, 4) == "@PJL"; }

// PCL mode: escapes are followed (one of them may go back to HP-GL/2); PJL lines are job
// settings; any other text would be printed and is counted as left out.
void HpglLexer::SkipPcl() {
  bool text = false;
  while (m_i < m_s.size() && m_bPcl) {
    const char c = m_s[m_i];
    if (c == kEsc) {
      SkipEscape();
      text = false;
    } else if (AtPjl()) {
      SkipPjl();
    } else {
      if (!IsSep(c) && !text) m_report.Skip("PCL");
      text = text || !IsSep(c);
      ++m_i;
    }
  }
}

bool HpglLexer::SkipBetween() {
  while (m_i < m_s.size()) {
    if (m_bPcl) {
      SkipPcl();
    } else if (m_s[m_i] == kEsc) {
      SkipEscape();
    } else if (AtPjl()) {
      SkipPjl();
    } else if (IsSep(m_s[m_i])) {
      ++m_i;
    } else {
      return true;
    }
  }
  return false;
}

// Parameters up to the next command: numbers, and quoted strings (skipped).
bool HpglLexer::Params(HpglCommand& cmd) {
  while (m_i < m_s.size() && m_s[m_i] != ';' && m_s[m_i] != kEsc && !IsLetter(m_s[m_i])) {
    const char c = m_s[m_i];
    if (IsSep(c)) {
      ++m_i;
    } else if (c == '"') {
      const size_t close = m_s.find('"', m_i + 1);
      m_i = close == std::string_view::npos ? m_s.size() : close + 1;
    } else if (!StartsNumber(m_s, m_i)) {
      Stray();
    } else {
      double v = 0;
      if (!Number(m_s, m_i, v)) return false;
      cmd.params.push_back(v);
      if (cmd.params.size() > 2 * MaxImportPoints()) return false;
    }
  }
  return true;
}

// The text parameter of the commands that have one.
void HpglLexer::Text(HpglCommand& cmd) {
  const std::string_view name(cmd.name, 2);
  auto upTo = [&](auto isEnd) {
    const size_t start = m_i;
    while (m_i < m_s.size() && !isEnd(m_s[m_i])) ++m_i;
    cmd.text.assign(m_s.substr(start, m_i - start));
  };
  if (name == "LB" || name == "BL" || name == "WD") {
    upTo([&](char c) { return c == m_terminator; });
    if (m_i < m_s.size()) {
      if (m_bTerminatorPrinted) cmd.text += m_terminator;
      ++m_i;
    }
  } else if (name == "PE") {
    upTo([](char c) { return c == ';' || c == kEsc; });
  } else if ((name == "SM" || name == "DT") && m_i < m_s.size() && m_s[m_i] != ';' &&
             m_s[m_i] != kEsc) {
    cmd.text.assign(1, m_s[m_i++]);
  }
}

int HpglLexer::Next(HpglCommand& cmd) {
  cmd.params.clear();
  cmd.text.clear();
  // A byte that begins no command is passed over, as a plotter does.
  for (;;) {
    if (!SkipBetween()) return 0;
    if (IsLetter(m_s[m_i]) && m_i + 1 < m_s.size() && IsLetter(m_s[m_i + 1])) break;
    Stray();
  }
  cmd.name[0] = Upper(m_s[m_i]);
  cmd.name[1] = Upper(m_s[m_i + 1]);
  m_i += 2;
  Text(cmd);
  if (!Params(cmd))
    return Fail(std::string("a parameter of ") + cmd.name + " that is no number in range");
  const std::string_view name(cmd.name, 2);
  if (name == "IN" || name == "DF") {
    m_terminator = '\x03';
    m_bTerminatorPrinted = false;
  }
  if (name == "DT") {
    m_terminator = cmd.text.empty() ? '\x03' : cmd.text[0];
    m_bTerminatorPrinted = !cmd.params.empty() && cmd.params[0] == 0;
  }
  return 1;
}
}  // namespace host::geo
