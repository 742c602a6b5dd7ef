#pragma once
// The commands of an HPGL or HP-GL/2 file, one at a time, with what a PCL wrapper and the
// plotter's device-control sequences put around them taken away.

#include <string>
#include <string_view>
#include <vector>

namespace host::geo {
class ImportReport;

struct HpglCommand {
  char name[3] = {};             // two letters, upper case
  std::vector<double> params;    // numeric parameters in order
  std::string text;              // LB and BL text, PE data, the character of SM and DT
};

// HpglLexer: splits bytes into commands. Between commands it passes over separators
// (';', ',', blanks, control characters), ESC '.' device-control sequences, PJL lines
// ("@PJL ENTER LANGUAGE=HPGL2" starts HP-GL/2, another language PCL), and PCL: ESC E,
// ESC % n B (HP-GL/2 follows) and ESC % n A (PCL follows); PCL text and data blocks
// between them are counted in the report as "PCL" skipped. A byte that begins no command
// or parameter is passed over as a plotter does, and counted (StrayBytes). A label (LB,
// BL) runs to the label terminator, which DT sets (ETX by default); PE data runs to ';' or
// ESC.
class HpglLexer {
public:
  HpglLexer(std::string_view bytes, ImportReport& report) : m_s(bytes), m_report(report) {}
  // Next(cmd) -> 1 with the next command in cmd, 0 at the end, -1 for a parameter beyond
  // +-2^30 or too many of them; the reason is then in Error().
  int Next(HpglCommand& cmd);
  const std::string& Error() const { return m_error; }
  // The bytes passed over that began no command or parameter, and the offset of the first.
  size_t StrayBytes() const { return m_nStray; }
  size_t FirstStray() const { return m_firstStray; }

private:
  bool SkipBetween();     // false at the end of the bytes
  void SkipEscape();      // at ESC
  void SkipPcl();         // PCL mode up to the next ESC % n B
  bool AtPjl() const;
  void SkipPjl();         // at "@PJL"
  void Stray();           // passes over the byte at m_i
  bool Params(HpglCommand& cmd);
  void Text(HpglCommand& cmd);
  int Fail(const std::string& why);

  std::string_view m_s;
  ImportReport& m_report;
  size_t m_i = 0;
  char m_terminator = '\x03';
  bool m_bTerminatorPrinted = false;  // DT's mode 0
  bool m_bPcl = false;
  size_t m_nStray = 0, m_firstStray = 0;
  std::string m_error;
};

// The largest parameter and coordinate (plotter or user units) that a file may hold.
constexpr double kMaxHpglValue = 1073741824.0;  // 2^30
}  // namespace host::geo
