// ReadHpgl: one command at a time, from the lexer to the plotter.
#include <cmath>
#include <string>
#include <unordered_set>

#include "host/geometry/hpgl_label.h"
#include "host/geometry/hpgl_lexer.h"
#include "host/geometry/hpgl_pe.h"
#include "host/geometry/hpgl_plotter.h"
#include "host/geometry/hpgl_shapes.h"
#include "host/geometry/import_report.h"
#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace {
// Commands that set what a pen plotter's drawing does not depend on here (pens, widths,
// colours, line types, fill types, fonts, paper handling, output to the computer).
const std::unordered_set<std::string_view> kNoDrawing = {
    "AC", "AD", "AF", "AH", "AP", "AS", "BP", "CA", "CC", "CF", "CM", "CO", "CR", "CS", "CT",
    "CV", "DC", "DL", "DP", "DS", "DV", "EC", "ES", "FI", "FN", "FR", "FS", "FT", "GM", "GP",
    "IM", "IV", "KY", "LA", "LM", "MC", "MG", "MT", "NP", "NR", "OA", "OC", "OD", "OE",
    "OF", "OG", "OH", "OI", "OL", "OO", "OP", "OS", "OT", "OW", "PC", "PG", "PW", "QL", "RF",
    "RP", "SA", "SD", "SP", "SS", "ST", "SV", "TD", "TR", "VS", "WD", "WU"};

// The line types 1 to 8 of HP-GL/2 until UL sets them: drawn and left-out lengths in
// percent of the pattern's length.
const std::vector<double> kLineTypes[8] = {{0, 100},
                                           {50, 50},
                                           {70, 30},
                                           {80, 10, 0, 10},
                                           {70, 10, 10, 10},
                                           {50, 10, 10, 10, 10, 10},
                                           {70, 10, 0, 10, 0, 10},
                                           {50, 10, 0, 10, 10, 10, 0, 10}};

class Reader {
public:
  explicit Reader(ImportReport& report) : m_report(report) { ResetLineTypes(); }

  // Command(cmd) -> false when the file is refused (the reason is in the report).
  bool Command(const HpglCommand& cmd) {
    const std::string_view name(cmd.name, 2);
    const std::vector<double>& v = cmd.params;
    int drawn = 0;
    if (name == "PU" || name == "PD" || name == "PA" || name == "PR") {
      drawn = Pen(name, v);
      if (drawn < 0) return Refuse(std::string("an odd number of coordinates in ") + cmd.name);
    } else if (name == "PE") {
      drawn = DrawEncoded(cmd.text, m_plotter, [this] {
        if (!m_symbol.empty()) Symbol();
      });
      if (drawn < 0) return Refuse("a PE value beyond the plotter's range");
    } else if ((drawn = DrawShape(name, v, m_plotter)) >= 0) {
    } else if (name == "LB" || name == "PB") {
      const std::string& text = name == "LB" ? cmd.text : m_buffered;
      if (text.empty()) return true;
      if (!Label(text, m_style)) {
        m_report.Skip(name);
        return true;
      }
      drawn = 1;
    } else if (name == "UC") {
      m_plotter.SetSolid(true);
      drawn = DrawUserCharacter(v, m_style, m_plotter);
      m_plotter.SetSolid(false);
    } else if (name == "FP" || name == "EP") {
      drawn = m_plotter.DrawPolygon(name == "FP") ? 1 : 0;
    } else if (name == "XT" || name == "YT") {
      drawn = Tick(name == "XT");
    } else if (!State(name, cmd)) {
      m_report.Skip(name);
    }
    // What polygon mode keeps is counted when FP or EP draws it.
    if (drawn > 0 && (!m_plotter.InPolygon() || name == "FP" || name == "EP")) m_report.Read(name);
    if (m_plotter.Points() > MaxImportPoints())
      return Refuse("more than " + std::to_string(MaxImportPoints()) + " points");
    return true;
  }

  std::vector<Polyline> Finish() {
    m_labels.Finish(m_report);
    return m_plotter.Take();
  }

private:
  bool Refuse(const std::string& why) {
    m_report.Refuse(why);
    return false;
  }

  // PU, PD, PA, PR: -1 for an odd number of values.
  int Pen(std::string_view name, const std::vector<double>& v) {
    if (v.size() % 2 != 0) return -1;
    if (name == "PU" || name == "PD") m_plotter.SetPen(name == "PD");
    if (name == "PA" || name == "PR") m_bRelative = name == "PR";
    Pt2d user = m_plotter.ToUser(m_plotter.Pos());
    for (size_t i = 0; i < v.size(); i += 2) {
      const Pt2d p(v[i], v[i + 1]);
      user = m_bRelative ? user + p : p;
      if (std::fabs(user.x) > kMaxHpglValue || std::fabs(user.y) > kMaxHpglValue) return -1;
      m_plotter.MoveTo(m_plotter.ToPlotter(user));
      if (!m_symbol.empty()) Symbol();
      if (m_plotter.Points() > MaxImportPoints()) break;  // refused by the caller
    }
    return m_plotter.PenDown() && !v.empty() ? 1 : 0;
  }

  // SM: the character drawn centred on each point the pen goes to.
  void Symbol() {
    const Pt2d at = m_plotter.Pos();
    const bool down = m_plotter.PenDown();
    HpglTextStyle style = m_style;
    style.nOrigin = 5;
    if (Label(m_symbol, style)) m_report.Read("SM");
    else m_report.Skip("SM");
    m_plotter.JumpTo(at);
    m_plotter.SetPen(down);
  }

  // XT and YT: a tick across the pen's place, TL's lengths in percent of P2 - P1.
  int Tick(bool x) {
    const Pt2d at = m_plotter.Pos(), span = m_plotter.P2() - m_plotter.P1();
    const Pt2d unit = x ? Pt2d(0, std::fabs(span.y) / 100) : Pt2d(std::fabs(span.x) / 100, 0);
    m_plotter.Path({at - unit * m_dTickNeg, at + unit * m_dTickPos}, false);
    m_plotter.JumpTo(at);
    return 1;
  }

  // Labels are drawn in solid lines whatever the line type.
  bool Label(const std::string& text, const HpglTextStyle& style) {
    m_plotter.SetSolid(true);
    const bool drawn = m_labels.Draw(text, style, m_plotter);
    m_plotter.SetSolid(false);
    return drawn;
  }

  void ResetLineTypes() {
    for (int i = 0; i < 8; ++i) m_lineTypes[i] = kLineTypes[i];
  }

  // LT [type[, length[, mode]]]: none is solid; 0 a dot at each point; 1 to 8 (negative:
  // adaptive) the pattern of that type, length percent of P1..P2's diagonal (mode 0, 4 by
  // default) or millimetres (mode 1). false for a type there is none of.
  bool LineType(const std::vector<double>& v) {
    if (v.empty()) {
      m_plotter.SetLineType({}, false);
      return true;
    }
    const int type = static_cast<int>(v[0]);
    if (type == 0) {
      m_plotter.SetLineType({}, true);
      return true;
    }
    if (type < -8 || type > 8) return false;
    const double length = v.size() > 1 && v[1] > 0 ? v[1] : 4;
    const Pt2d span = m_plotter.P2() - m_plotter.P1();
    const double unit = v.size() > 2 && v[2] == 1 ? 1 / kPlotterUnit / 100 : std::hypot(span.x, span.y) / 10000;
    DashPattern pattern;
    pattern.bAdaptive = type < 0;
    for (double percent : m_lineTypes[std::abs(type) - 1]) pattern.lengths.push_back(percent * length * unit);
    m_plotter.SetLineType(pattern, false);
    return true;
  }

  // UL [index[, lengths...]]: the pattern of a line type, lengths in proportion; none puts
  // all back, an index alone that one.
  void UserLineType(const std::vector<double>& v) {
    if (v.empty()) return ResetLineTypes();
    const int index = static_cast<int>(std::fabs(v[0]));
    if (index < 1 || index > 8) return;
    std::vector<double> lengths(v.begin() + 1, v.end());
    double sum = 0;
    for (double l : lengths) sum += l >= 0 ? l : 0;
    if (lengths.size() < 2 || !(sum > 0)) {
      m_lineTypes[index - 1] = kLineTypes[index - 1];
      return;
    }
    for (double& l : lengths) l = (l >= 0 ? l : 0) * 100 / sum;
    if (lengths.size() % 2) lengths.push_back(0);
    m_lineTypes[index - 1] = lengths;
  }

  void Defaults() {
    m_style = HpglTextStyle();
    m_symbol.clear();
    m_bRelative = false;
    m_dTickPos = m_dTickNeg = 0.5;
    m_plotter.SetLineType({}, false);
    ResetLineTypes();
  }

  // The commands that only set state; false for one this reader does not know.
  bool State(std::string_view name, const HpglCommand& cmd) {
    const std::vector<double>& v = cmd.params;
    auto at = [&](size_t i, double otherwise) { return i < v.size() ? v[i] : otherwise; };
    if (name == "IN") {
      m_plotter.Reset();
      m_plotter.SetPen(false);
      Defaults();
    } else if (name == "DF") {
      m_plotter.SetScale({});
      m_plotter.SetWindow({});
      m_plotter.PolygonMode(2);
      Defaults();
    } else if (name == "IP") {
      m_plotter.SetP1P2(v);
    } else if (name == "IR") {
      m_plotter.SetP1P2Relative(v);
    } else if (name == "PS") {
      m_plotter.SetPage(v);
    } else if (name == "SC") {
      m_plotter.SetScale(v);
    } else if (name == "IW") {
      m_plotter.SetWindow(v);
    } else if (name == "RO") {
      m_plotter.SetRotation(at(0, 0));
    } else if (name == "PM") {
      m_plotter.PolygonMode(static_cast<int>(at(0, 0)));
    } else if (name == "SI" || name == "SR") {
      m_style.bRelativeSize = name == "SR";
      m_style.dWidth = at(0, name == "SR" ? 0.75 : 0.187);
      m_style.dHeight = at(1, name == "SR" ? 1.5 : 0.269);
    } else if (name == "DI" || name == "DR") {
      m_style.bRelativeDir = name == "DR";
      m_style.dRun = at(0, 1);
      m_style.dRise = at(1, 0);
    } else if (name == "SL") {
      m_style.dSlant = std::fmax(-50.0, std::fmin(50.0, at(0, 0)));  // the tangent, to 89 degrees
    } else if (name == "LO") {
      m_style.nOrigin = static_cast<int>(at(0, 1));
    } else if (name == "SM") {
      m_symbol = cmd.text;
    } else if (name == "BL") {
      m_buffered = cmd.text;
    } else if (name == "TL") {
      m_dTickPos = at(0, 0.5);
      m_dTickNeg = at(1, 0);
    } else if (name == "CP") {
      Pt2d across, down;
      HpglLabels::Cell(m_style, m_plotter, across, down);
      m_plotter.JumpTo(m_plotter.Pos() + across * at(0, 0) - down * at(1, v.empty() ? -1 : 0));
    } else if (name == "LT") {
      return LineType(v);
    } else if (name == "UL") {
      UserLineType(v);
    } else if (name == "DT") {
    } else {
      return kNoDrawing.count(name) != 0;
    }
    return true;
  }

  ImportReport& m_report;
  HpglPlotter m_plotter;
  HpglLabels m_labels;
  HpglTextStyle m_style;
  std::string m_symbol, m_buffered;
  bool m_bRelative = false;
  double m_dTickPos = 0.5, m_dTickNeg = 0.5;
  std::vector<double> m_lineTypes[8];
};
}  // namespace

bool ReadHpgl(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report) {
  HpglLexer lexer(bytes, report);
  Reader reader(report);
  HpglCommand cmd;
  int next = 0;
  while ((next = lexer.Next(cmd)) == 1)
    if (!reader.Command(cmd)) return false;
  if (next < 0) {
    report.Refuse(lexer.Error());
    return false;
  }
  const size_t stray = lexer.StrayBytes();
  if (stray * 2 > bytes.size()) {
    report.Refuse("not HPGL: " + std::to_string(stray) + " of " + std::to_string(bytes.size()) +
                  " bytes begin no command");
    return false;
  }
  if (stray)
    report.Note(std::to_string(stray) + " stray byte" + (stray == 1 ? "" : "s") + " passed over (the first at offset " +
                std::to_string(lexer.FirstStray()) + ")");
  out = reader.Finish();
  return true;
}
}  // namespace host::geo
