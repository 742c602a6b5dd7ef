// A whole session as a user types it: add a condition in the editor, mark one part, save
// the job under a name, quit. Checked through the transcript, the device trace and the
// files written.

#include "tests/ui/mark_dlg_fixture.h"

#include <string>
#include <vector>

#include "device/sim_device.h"
#include "model/job_file.h"
#include "toolkit/script.h"
#include "toolkit/script_line.h"
#include "toolkit/utf8.h"

TEST_F(MarkDlgTest, ScriptedSessionAddsMarksSavesAndQuits) {
  const std::u16string jobPath = (m_dir / "ring.tavrel").u16string();
  const std::string script =
      "click 17085\n"        // Add: the editor opens on a new line
      "text 17032 \"15\"\n"  // longitude
      "text 17033 \"5\"\n"   // latitude
      "click 1\n"
      "expect 17087 \"(15.00,5.00) Line:(0.00,0.00),(0.00,5.00)\"\n"
      "click 17009\n"  // Mark: one part
      "expect 17005 \"1\"\n"
      "expect 17021 \"Ready\"\n"
      "click 17127\n"  // Save as
      "file " + tk::script::Quote(tk::ToUtf8(jobPath)) + "\n"
      "key F5\n";

  const tk::ScriptResult result = tk::RunScript(script, [&] { EXPECT_EQ(IDOK, Open()); });
  EXPECT_TRUE(result.ok) << result.error << "\n" << result.transcript;

  // The condition's angles in pulses (10 a degree), then back to where the run started.
  std::vector<std::string> moves;
  int marks = 0;
  for (const device::TraceEntry& e : CQtcDevSim(dev).Trace()) {
    if (e.op == "AxisMoveToGoal") moves.push_back(e.args[0] + ":" + e.args[1]);
    if (e.op == "MarkEntArray") ++marks;
  }
  EXPECT_EQ((std::vector<std::string>{"0:150", "1:50", "0:0", "1:0"}), moves);
  EXPECT_EQ(1, marks);

  CGradCondArray saved;
  ASSERT_TRUE(ReadJobFile(jobPath, saved));
  ASSERT_EQ(1, saved.GetSize());
  EXPECT_EQ(15.0, saved.ElementAt(0).m_dLongitude);
  EXPECT_EQ(1, dlg->m_nPartCount);

  CQIniFile ini(SettingsPath());
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(jobPath, ini.GetValue(u"LASTGRADFILE", u"NAME"));
}
