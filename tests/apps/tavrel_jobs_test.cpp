// Jobs made without the dialog: tavrel export, import and add, end to end.

#include "apps/tavrel/job_rows.h"
#include "model/job_file.h"
#include "tests/apps/tavrel_cli_fixture.h"
#include "toolkit/utf8.h"

namespace {
// The path starts at the source tree, so a fixture is found whatever folder the test runs in.
fs::path Fixture(const std::string& name) { return fs::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / name; }
}  // namespace

// Each job goes through export to rows and through import back to a job, once per format. The rows
// file is named relative to m_dir, and the import finds it there.
TEST_F(TavrelCli, ExportedAndImportedAJobIsTheSameFile) {
  const std::vector<fs::path> jobs = {Example("globe.tavrel"), Example("dial.tavrel"),
                                      Example("hatched_texts.tavrel"), Example("dxf_drawing.tavrel"),
                                      Fixture("legacy_ansi.tavrel"), Fixture("legacy_utf16.tavrel"),
                                      Fixture("legacy_utf8.tavrel")};
  for (const fs::path& job : jobs) {
    for (const char* format : {"csv", "json"}) {
      SCOPED_TRACE(job.filename().string() + " as " + format);
      const CliResult out = Tavrel({"export", job.string(), "--format", format});
      ASSERT_EQ(0, out.status) << out.err;
      WriteBytes(m_dir / (std::string("rows.") + format), out.out);
      const CliResult in = Tavrel({"import", std::string("rows.") + format, "-o", "back.tavrel"});
      ASSERT_EQ(0, in.status) << in.err;
      // The job as the plug-in saves it, its vector files named by full paths (a relative one
      // taken in the current folder): the same bytes.
      CGradCondArray conds;
      // The job is read and written again to get the bytes to compare with, because the legacy
      // fixtures need not be stored in the form WriteJobFile gives. The test therefore asks that
      // the rows lose nothing the job model holds, not that the input file comes back unchanged.
      ASSERT_TRUE(ReadJobFile(tk::FromUtf8(job.string()), conds));
      for (int i = 0; i < conds.GetSize(); ++i) {
        CondText& file = conds.ElementAt(i).m_strVectorFile;
        // Import turns a relative vector file into a full path and plain reading does not, so the
        // expected job gets the same change by hand. A further example job with another relative
        // vector file would need its name handled here too.
        if (conds.ElementAt(i).m_nType == kCondVectorFile && GetCondText(file) == u"compass.dxf")
          SetCondText(file, tk::FromUtf8((m_dir / "compass.dxf").string()));
      }
      ASSERT_TRUE(WriteJobFile(tk::FromUtf8((m_dir / "saved.tavrel").string()), conds));
      EXPECT_EQ(ReadBytes(m_dir / "saved.tavrel"), ReadBytes(m_dir / "back.tavrel"));
    }
  }
}

TEST_F(TavrelCli, ABadRowIsRefusedWithItsPlaceAndNothingIsWritten) {
  struct Case {
    const char* name;
    const char* text;
    const char* says;
  };
  for (const Case& c : {
           Case{"bad.csv", "TYPE,LONGITUDE,LATITUDE\n0,10,20\n0,ten,20\n", "line 3, column 2 (LONGITUDE): a number expected"},
           Case{"bad.csv", "TYPE,LONGITUDE\n0,10\n1.5,20\n", "line 3, column 1 (TYPE): an integer expected"},
           Case{"bad.csv", "TYPE,LONGTUDE\n0,1\n", "line 1, column 2: no column LONGTUDE (did you mean LONGITUDE?)"},
           Case{"bad.csv", "TYPE,TEXT\n1,\"open\n", "line 2, column 2: the quoted field is not closed"},
           Case{"bad.csv", "TYPE,LONGITUDE\n0,1,2\n", "line 2, column 3: 3 fields where the header names 2"},
           Case{"bad.json", "[{\"TYPE\": 0},\n {\"TYPE\": \"one\"}]", "line 2, column 11 (TYPE): an integer expected, not \"one\""},
           Case{"bad.json", "[{\"TYPE\": 0", "line 1, column 12: ',' or '}' expected"},
       }) {
    SCOPED_TRACE(c.says);
    WriteBytes(m_dir / c.name, c.text);
    const CliResult r = Tavrel({"import", c.name, "-o", "made.tavrel"});
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("nothing was written")) << r.err;
    EXPECT_FALSE(fs::exists(m_dir / "made.tavrel"));
  }
  // A job there already is left as it was by rows that went well before a bad one.
  WriteBytes(m_dir / "made.tavrel", "as it was");
  // Two good rows come before the bad one, so an import that wrote rows as it read them would
  // already have changed made.tavrel. The loop below also checks that no temporary file stays
  // behind after a refusal.
  WriteBytes(m_dir / "bad.csv", "TYPE\n0\n0\nx\n");
  EXPECT_EQ(2, Tavrel({"import", "bad.csv", "-o", "made.tavrel"}).status);
  EXPECT_EQ("as it was", ReadBytes(m_dir / "made.tavrel"));
  for (const fs::directory_entry& e : fs::directory_iterator(m_dir))
    EXPECT_EQ(std::string::npos, e.path().filename().string().find(".tmp")) << e.path();
  // The job may not replace the file it is made from.
  WriteBytes(m_dir / "rows.csv", "TYPE\n0\n");
  // Input and output are the same file here. The rows are valid, so only the check on the two
  // paths can stop the import from replacing its own source.
  const CliResult over = Tavrel({"import", "rows.csv", "-o", "rows.csv"});
  EXPECT_EQ(2, over.status);
  EXPECT_NE(std::string::npos, over.err.find("is the file imported")) << over.err;
  EXPECT_EQ("TYPE\n0\n", ReadBytes(m_dir / "rows.csv"));
}

TEST_F(TavrelCli, ADialOfTicksFromAUsersCsvMarks) {
  // The columns are in an order of their own and most fields are left out, as a user's table would
  // have it. The 36 ticks stand 10 degrees apart, every third one 4 long and the others 2: the
  // last has i = 35, and 35 % 3 is 2, so it lies at 350 and ends at (0.00,2.00), as the list must
  // show.
  std::string csv = "LONGITUDE,LATITUDE,ENDY,TYPE,TEXT,FONTNAME\n";
  for (int i = 0; i < 36; ++i) csv += std::to_string(i * 10) + ",0," + (i % 3 ? "2" : "4") + ",0,,\n";
  // The quoted text holds a real line break, which must not end the row. The list shows it as the
  // two characters \n, so the condition still takes one line there. With this text the job has the
  // 37 conditions that mark reports.
  csv += "0,10,0,1,\"zero\nline two\",Roman Simplex\n";
  WriteBytes(m_dir / "ticks.csv", csv);
  ASSERT_EQ(0, Tavrel({"import", "ticks.csv", "-o", "dial.tavrel"}).status);
  const CliResult list = Tavrel({"list", "dial.tavrel"});
  EXPECT_NE(std::string::npos, list.out.find("(350.00,0.00) Line:(0.00,0.00),(0.00,2.00)\n")) << list.out;
  EXPECT_NE(std::string::npos, list.out.find("Text: zero\\nline two")) << list.out;
  EXPECT_EQ(0, Tavrel({"check", "dial.tavrel"}).status);
  const CliResult mark = Tavrel({"mark", "dial.tavrel"});
  EXPECT_NE(std::string::npos, mark.out.find("conditions: 37 marked, 0 skipped")) << mark.out;
}

// --width is a line's width for a line and the character width for a text.
TEST_F(TavrelCli, AddGivesTheWidthToTheFieldOfItsKind) {
  ASSERT_EQ(0, Tavrel({"add", "w.tavrel", "line", "--width", "0.5"}).status);
  ASSERT_EQ(0, Tavrel({"add", "w.tavrel", "text", "--text", "A", "--width", "1.5"}).status);
  CGradCondArray conds;
  ASSERT_TRUE(ReadJobFile(tk::FromUtf8((m_dir / "w.tavrel").string()), conds));
  // A default-built condition gives the values for the fields that were not named. Comparing the
  // other width of each condition with it catches an add that sets both widths at once.
  const GradCond fresh;
  EXPECT_EQ(0.5, conds.ElementAt(0).m_dLineWidth);
  EXPECT_EQ(fresh.m_dTextWidth, conds.ElementAt(0).m_dTextWidth);
  EXPECT_EQ(fresh.m_dLineWidth, conds.ElementAt(1).m_dLineWidth);
  EXPECT_EQ(1.5, conds.ElementAt(1).m_dTextWidth);
}

TEST_F(TavrelCli, AddMakesEachKindWithTheEditorsDefaults) {
  // A small DXF with a single LINE from (0,0) to (3,0), so that the file condition names a drawing
  // that exists when check runs at the end.
  WriteBytes(m_dir / "drawing.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n0\n0\nENDSEC\n0\nEOF\n");
  struct Step {
    std::vector<std::string> words;
    std::string line;
  };
  // The steps build on one another in the same job. The first creates it, the second appends, and
  // the third inserts at position 1, which is why it reports 1/3 and why the list then shows the
  // line as 2 and the text as 3.
  for (const Step& s : {
           Step{{"add", "new.tavrel", "line", "--at", "10,20", "--to", "0,4"}, "added 1/1  (10.00,20.00) Line:(0.00,0.00),(0.00,4.00)"},
           Step{{"add", "new.tavrel", "text", "--text", "N\\nS", "--height", "3", "--align", "left"}, "added 2/2  (0.00,0.00) Text: N\\nS"},
           Step{{"add", "new.tavrel", "file", "--file", "drawing.dxf", "--at", "5,5", "--index", "1"}, "added 1/3  (5.00,5.00) File: " + (m_dir / "drawing.dxf").string()},
       }) {
    const CliResult r = Tavrel(s.words);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.out.find(s.line)) << r.out;
  }
  const CliResult list = Tavrel({"list", "new.tavrel"});
  EXPECT_EQ("1  (5.00,5.00) File: " + (m_dir / "drawing.dxf").string() +
                "\n2  (10.00,20.00) Line:(0.00,0.00),(0.00,4.00)\n3  (0.00,0.00) Text: N\\nS\n",
            list.out);
  // The fields not given are the editor's: a condition made in the dialog, but for the font,
  // the home's first when it has no Arial, so that the text is written in the font it names.
  CGradCondArray conds;
  // Positions count from 0 here and from 1 in the list, so the text, third in the list, is element
  // 2.
  ASSERT_TRUE(ReadJobFile(tk::FromUtf8((m_dir / "new.tavrel").string()), conds));
  const GradCond fresh;
  EXPECT_EQ(u"Roman Simplex", std::u16string(GetCondText(conds.ElementAt(2).m_strFontName)));
  EXPECT_EQ(fresh.m_dTextWidth, conds.ElementAt(2).m_dTextWidth);
  EXPECT_EQ(0, conds.ElementAt(2).m_nAlignType);
  EXPECT_EQ(0, Tavrel({"check", "new.tavrel"}).status);
  // In turn: a kind that does not exist, a text without its words, an option that does not belong
  // to a line, a position far past the three conditions, and a point with only one coordinate.
  // Each must end with status 2.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"add", "new.tavrel", "circle"}, {"add", "new.tavrel", "text"}, {"add", "new.tavrel", "line", "--font", "X"},
           {"add", "new.tavrel", "line", "--index", "9"}, {"add", "new.tavrel", "line", "--at", "1"}}) {
    SCOPED_TRACE(bad[2]);
    EXPECT_EQ(2, Tavrel(bad).status);
  }
  EXPECT_EQ(list.out, Tavrel({"list", "new.tavrel"}).out);  // a refused add changes nothing
}

namespace {
// Encodes text as UTF-16 in either byte order, with or without a byte order mark. The letter K,
// 0x004B, becomes 4B 00 in little endian and 00 4B in big endian. The two bytes are appended as a
// braced string of two characters, since a C string would end at the zero byte.
std::string Utf16(const std::string& utf8, bool bigEndian, bool bom) {
  std::string out = bom ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char16_t u : tk::FromUtf8(utf8)) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}
}  // namespace

TEST_F(TavrelCli, RowsAreReadAsSpreadsheetsAndPeopleWriteThem) {
  // Each file gives one line at 10.5,-2 and one text "A" 3 high in Roman Simplex; every field
  // not given is the editor's default.
  const std::string expected = "1  (10.50,-2.00) Line:(0.00,0.00),(0.00,5.00)\n2  (20.00,0.00) Text: A\n";
  // Semicolons separate the fields here, which leaves the comma free as the decimal sign: 10,5
  // means 10.5. The header varies its case and carries units in brackets, and the 20 has spaces
  // around it; none of this may change the result.
  const std::string semicolons = "Kind;Longitude (deg);LATITUDE;Text;Height [mm];font name\n"
                                 "line;10,5;-2;;;\n"
                                 "text; 20 ;;A;3;Roman Simplex\n";
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The tab file has a first row with three of its six fields, and the missing ones count as not
  // given, whereas a row with too many fields is refused. The UTF-16 file without a mark must be
  // recognised from its bytes alone. In the JSON a null means not given, a number may be quoted,
  // and the kind may be a word or a number.
  for (const Case& c : {
           Case{"semicolons.csv", semicolons},
           Case{"tabs.csv", "kind\tlongitude\tlatitude\ttext\theight\tfont\nline\t10,5\t-2\n1\t20\t0\tA\t3\tRoman Simplex\n"},
           Case{"keys.csv", "\xEF\xBB\xBFTYPE,LONGITUDE,LATITUDE,TEXT,TEXTHEIGHT,FONTNAME\r\n0,10.5,-2,,,\r\n1,20,,A,3,Roman Simplex\r\n"},
           Case{"le.csv", Utf16(semicolons, false, true)},
           Case{"be.csv", Utf16(semicolons, true, true)},
           Case{"nobom.csv", Utf16(semicolons, false, false)},
           Case{"friendly.json", "\xEF\xBB\xBF[{\"kind\": \"line\", \"Longitude\": 10.5, \"latitude\": -2, \"font\": null},\n"
                                 " {\"kind\": 1, \"longitude\": \"20\", \"text\": \"A\", \"height\": 3, \"font\": \"Roman Simplex\"}]"},
       }) {
    SCOPED_TRACE(c.name);
    WriteBytes(m_dir / c.name, c.bytes);
    const CliResult r = Tavrel({"import", c.name, "-o", "job.tavrel"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(expected, Tavrel({"list", "job.tavrel"}).out);
    const CliResult rows = Tavrel({"export", "job.tavrel", "--format", "json"});
    // The line gave no height and keeps the default 4, while the text has its 3, so a height that
    // slipped into the wrong row would show. The font appears in both rows although the line named
    // none.
    EXPECT_NE(std::string::npos, rows.out.find("\"FONTNAME\": \"Roman Simplex\", \"TEXTHEIGHT\": 4")) << rows.out;
    EXPECT_NE(std::string::npos, rows.out.find("\"FONTNAME\": \"Roman Simplex\", \"TEXTHEIGHT\": 3")) << rows.out;
  }

  // A column that names no field is refused with the list of those there are, or left out.
  WriteBytes(m_dir / "extra.csv", "longitude,customer\n1,2\n");
  const CliResult refused = Tavrel({"import", "extra.csv", "-o", "extra.tavrel"});
  EXPECT_EQ(2, refused.status);
  EXPECT_NE(std::string::npos, refused.err.find("no column customer; the columns are kind, pen, longitude")) << refused.err;
  const CliResult kept = Tavrel({"import", "extra.csv", "-o", "extra.tavrel", "--ignore-unknown"});
  EXPECT_EQ(0, kept.status) << kept.err;
  EXPECT_NE(std::string::npos, kept.err.find("left out the columns customer")) << kept.err;

  // A pipeline: rows from standard input, rows to a file.
  const CliResult piped = Tavrel({"import", "-", "-o", "piped.tavrel"}, "[{\"longitude\": 7}]");
  ASSERT_EQ(0, piped.status) << piped.err;
  ASSERT_EQ(0, Tavrel({"export", "piped.tavrel", "-o", "piped.csv"}).status);
  EXPECT_EQ(0u, ReadBytes(m_dir / "piped.csv").find("TYPE,PEN,LONGITUDE,"));
  // Read against the header, the row is type 0, pen 0, longitude 7 and latitude 0; only the
  // longitude was given.
  EXPECT_NE(std::string::npos, ReadBytes(m_dir / "piped.csv").find("\n0,0,7,0,"));
}

TEST_F(TavrelCli, ImportRefusesMoreConditionsThanAJobHoldsBeforeBuildingThem) {
  std::string csv = "longitude\n";
  // The loop includes its upper bound, so it writes one row more than the limit, 200001 in all;
  // the header is not counted. The JSON loop does the same with empty objects, which are
  // conditions made of defaults.
  for (int i = 0; i <= kMaxJobConds; ++i) csv += "1\n";
  std::string json = "[";
  for (int i = 0; i <= kMaxJobConds; ++i) json += i ? ",{}" : "{}";
  json += "]";
  for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"big.csv", csv}, {"big.json", json}}) {
    SCOPED_TRACE(name);
    WriteBytes(m_dir / name, bytes);
    const CliResult r = Tavrel({"import", name, "-o", "big.tavrel"});
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("it holds 200001 conditions, more than the 200000 a job may hold")) << r.err;
    EXPECT_FALSE(fs::exists(m_dir / "big.tavrel"));
  }
}

TEST_F(TavrelCli, VectorFilesAreStoredAsFullPathsAndAMissingOneIsSaid) {
  fs::create_directories(m_dir / "ncw");
  WriteBytes(m_dir / "ncw" / "logo.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n0\n0\nENDSEC\n0\nEOF\n");
  fs::create_directories(m_dir / "jobs");
  // The job lies in jobs and the drawing in ncw beside it, so the relative name leads to the
  // drawing only when taken from the current folder, not from the job's own. Storing the full path
  // keeps the two apart from then on.
  const CliResult added = Tavrel({"add", "jobs/job.tavrel", "file", "--file", "ncw/logo.dxf"});
  ASSERT_EQ(0, added.status) << added.err;
  EXPECT_EQ("", added.err);
  EXPECT_NE(std::string::npos, Tavrel({"list", "jobs/job.tavrel"}).out.find("File: " + (m_dir / "ncw" / "logo.dxf").string()));
  EXPECT_EQ(0, Tavrel({"check", "jobs/job.tavrel"}).status);

  // Without --strict a missing drawing only brings a warning: the status is 0 and the condition is
  // added, which check relies on further down.
  const CliResult missing = Tavrel({"add", "jobs/job.tavrel", "file", "--file", "ncw/log.dxf"});
  EXPECT_EQ(0, missing.status);
  EXPECT_NE(std::string::npos, missing.err.find("the vector file " + (m_dir / "ncw" / "log.dxf").string() + " is not there"))
      << missing.err;
  // Taken after the add that only warned, so these bytes include its condition. With --strict all
  // three commands must leave them as they are, though import ends with status 1 and add and set
  // with 2.
  const std::string before = ReadBytes(m_dir / "jobs" / "job.tavrel");
  EXPECT_EQ(2, Tavrel({"add", "jobs/job.tavrel", "file", "--file", "ncw/log.dxf", "--strict"}).status);
  EXPECT_EQ(2, Tavrel({"set", "jobs/job.tavrel", "1", "file=nothere.dxf", "--strict"}).status);
  WriteBytes(m_dir / "rows.csv", "kind,file\nfile,ncw/gone.dxf\n");
  EXPECT_EQ(1, Tavrel({"import", "rows.csv", "-o", "jobs/job.tavrel", "--strict"}).status);
  EXPECT_EQ(before, ReadBytes(m_dir / "jobs" / "job.tavrel"));
  // check names where it looked.
  const CliResult check = Tavrel({"check", "jobs/job.tavrel"});
  EXPECT_NE(std::string::npos, check.out.find((m_dir / "ncw" / "log.dxf").string() + " is not there")) << check.out;
}

// Commands that write one job at the same time take turns: eight adds at once, each reading
// the job only once it holds the job's lock, all land, round after round.
TEST_F(TavrelCli, ConcurrentAddsToOneJobAllLand) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    // Removing the job makes every round start with none, so the adds also compete to create it.
    fs::remove(m_dir / "c.tavrel");
    // The adds append to err.txt because all eight share it in every round; it is read once at the
    // end and must be empty. A plain wait returns 0 whatever the adds returned, so it is the list,
    // with the longitudes 10 to 80, that shows each one landed.
    std::string cmd = "cd " + Quote(m_dir.string()) + " && for i in 1 2 3 4 5 6 7 8; do " + Quote(TAVREL_EXE) +
                      " add c.tavrel line --at $((i*10)),0 >/dev/null 2>>err.txt & done; wait";
    ASSERT_EQ(0, std::system(cmd.c_str()));
    const CliResult list = Tavrel({"list", "c.tavrel"});
    for (int i = 1; i <= 8; ++i)
      EXPECT_NE(std::string::npos, list.out.find("(" + std::to_string(i * 10) + ".00,0.00) Line:")) << list.out;
  }
  EXPECT_EQ("", ReadBytes(m_dir / "err.txt"));
}

// A UTF-8 BOM, as editors and spreadsheets write it, is read before a CSV and a JSON alike.
TEST_F(TavrelCli, AByteOrderMarkIsReadBeforeCsvAndJsonAlike) {
  // A mark that was not skipped would become part of the first column name, and LONGITUDE would
  // not be found. When changing the CSV text, note that a hex escape takes in every hex digit
  // after it, so a header starting with A to F needs the string literal split after the mark.
  for (const auto& [name, text] : {std::pair<const char*, const char*>{"rows.csv", "\xEF\xBB\xBFLONGITUDE\n15\n"},
                                   {"rows.json", "\xEF\xBB\xBF[{\"LONGITUDE\": 15}]"}}) {
    SCOPED_TRACE(name);
    WriteBytes(m_dir / name, text);
    const CliResult r = Tavrel({"import", name, "-o", "made.tavrel"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, Tavrel({"list", "made.tavrel"}).out.find("(15.00,0.00) Line:"));
  }
}
