// Running a session script: the script is the session driver, acting for the user on the
// top-most window and answering every box, and it keeps the transcript.
#include "toolkit/script.h"

#include <map>
#include <optional>

#include "toolkit/clock.h"
#include "toolkit/int_text.h"
#include "toolkit/own_session.h"
#include "toolkit/script_line.h"
#include "toolkit/script_verbs.h"
#include "toolkit/session.h"
#include "toolkit/user_input.h"
#include "toolkit/utf8.h"
#include "toolkit/wnd.h"

namespace tk {
namespace {
using script::Word;

// The most timer periods one line lets pass: each is a run of the handlers.
constexpr int kMaxTicks = 100000;

// A verb added by another library. Next runs handler as soon as it reads the line, with no window
// involved, while usage feeds the verb lists in ScriptVerbUsages and in the unknown-verb message.
struct Registered {
  ScriptVerb handler;
  std::vector<ScriptVerbUsage> usage;
};

// The map is a function-local static, built on first call, so a library may register a verb from
// its own static initialiser whatever the initialisation order. Being sorted by key, it also gives
// ScriptVerbUsages its order by name.
std::map<std::string, Registered>& Verbs() {
  static std::map<std::string, Registered> s_verbs;
  return s_verbs;
}

std::string Q16(std::u16string_view t) { return script::Quote(ToUtf8(t)); }

using script::WindowName;

// The window a line acts on: one of this copy's, or one of a copy that joined the session,
// which acts the line itself.
struct Target {
  // Set for a window of this copy, and then OnWindow acts on it directly; when null, copy and
  // handle must be set, as the line is handed to that copy.
  CWnd* local;
  const TkCopy* copy;
  void* handle;
};

// Names the four common button ids; another result stays a number, so a dialog that ends with 7001
// is logged as "-> 7001".
std::string ResultName(intptr_t r) {
  switch (r) {
    case IDOK: return "ok";
    case IDCANCEL: return "cancel";
    case IDYES: return "yes";
    case IDNO: return "no";
    default: return std::to_string(r);
  }
}

// The buttons and the icon of a message box, as the transcript shows them.
std::string BoxKind(unsigned type) {
  // The button bits and the icon bits of type are masked out and read separately: MB_YESNO |
  // MB_ICONQUESTION gives "yes no, question", and a box without an icon gives the buttons alone.
  std::string kind;
  switch (type & MB_TYPEMASK) {
    case MB_OK: kind = "ok"; break;
    case MB_OKCANCEL: kind = "ok cancel"; break;
    case MB_YESNO: kind = "yes no"; break;
    case MB_YESNOCANCEL: kind = "yes no cancel"; break;
    default: kind = "buttons " + std::to_string(type & MB_TYPEMASK); break;
  }
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return kind + ", error";
    case MB_ICONQUESTION: return kind + ", question";
    case MB_ICONWARNING: return kind + ", warning";
    case MB_ICONINFORMATION: return kind + ", information";
    default: return kind;
  }
}

class ScriptDriver : public SessionDriver {
public:
  // Cuts the script at each '\n' and keeps copies of the lines. The condition is <= so that the
  // piece after the last newline counts too: "a\n" gives "a" and "", and an empty script gives one
  // blank line, which Next skips.
  explicit ScriptDriver(std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t nl = text.find('\n', start);
      if (nl == std::string_view::npos) nl = text.size();
      m_lines.emplace_back(text.substr(start, nl - start));
      start = nl + 1;
    }
  }

  void OnModalOpened(CWnd& wnd) override { Log("open " + WindowName(wnd)); }
  void OnModalClosed(CWnd& wnd, intptr_t result) override { Closed(WindowName(wnd), result); }
  // Both step callbacks end in StepOn and differ in the Target alone: here the window object
  // itself, in StepJoined the owning copy and its handle.
  bool Step(CWnd& wnd) override { return StepOn({&wnd, nullptr, nullptr}, WindowName(wnd)); }
  void OnJoinedOpened(const ModalWindow& wnd) override { Log("open " + wnd.name); }
  void OnJoinedClosed(const ModalWindow& wnd, intptr_t result) override { Closed(wnd.name, result); }
  bool StepJoined(const ModalWindow& wnd) override { return StepOn({nullptr, wnd.copy, wnd.handle}, wnd.name); }

  void Closed(const std::string& name, intptr_t result) { Log("close " + name + " -> " + ResultName(result)); }

  // Plays one script line on the top-most window. False tells the backend that the user is done,
  // which ends the open modal windows; so after the first failure the session unwinds without
  // reading further lines.
  bool StepOn(const Target& top, const std::string& name) {
    if (m_failed) return false;
    std::vector<Word> words;
    if (!Next(words)) {
      // Next also returns false after a line it could not split or a registered verb that failed.
      // Fail ignores a second call, so that earlier reason is kept and this text is recorded just
      // when the lines ran out.
      Fail("the script ended while " + name + " is open");
      return false;
    }
    // Logged before acting, so that whatever the line sets off, such as a dialog opening or a box
    // shown, follows it in the transcript. Next has already moved m_pos on, hence the - 1.
    Log("> " + m_lines[m_pos - 1]);
    std::string why = Act(top, words, m_lines[m_pos - 1]);
    if (!why.empty()) {
      Fail(At() + why);
      return false;
    }
    return true;
  }

  // Called while a handler waits for its box, so the answer is the next script line, read here and
  // not through StepOn. An empty result means unanswered, and the reason has then been recorded
  // with Fail.
  std::optional<int> AnswerMessageBox(const MessageBoxInfo& box) override {
    std::string name = "message box " + Q16(box.caption) + ": " + Q16(box.text);
    Log(name + " [" + BoxKind(box.type) + "]");
    std::vector<Word> words;
    if (!Answer("answer", name, words)) return std::nullopt;
    if (words.size() != 2) return Refuse("answer takes ok, cancel, yes or no");
    static const std::map<std::string, int> kAnswers = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
    auto it = kAnswers.find(words[1].text);
    // The answer is a bare word: a quoted "ok" is refused like an unknown one.
    if (it == kAnswers.end() || words[1].quoted) return Refuse("answer takes ok, cancel, yes or no");
    // A button the box does not show cannot be pressed: "answer cancel" on an MB_YESNO box fails
    // the script.
    if (!HasButton(box.type & MB_TYPEMASK, it->second)) return Refuse("the box has no button " + words[1].text);
    return it->second;
  }

  std::optional<std::u16string> AnswerFileDialog(const FileDialogInfo& dlg) override {
    std::string name = std::string(dlg.bOpen ? "open" : "save") + " file dialog " + Q16(dlg.filter);
    Log(name);
    std::vector<Word> words;
    if (!Answer("file", name, words)) return std::nullopt;
    if (words.size() != 2) return Refuse("file takes a path or cancel");
    // The quotes decide: a bare cancel closes the dialog without a path, while "cancel" in quotes
    // is a file of that name. Other paths may be written either way.
    if (!words[1].quoted && words[1].text == "cancel") return std::nullopt;
    return FromUtf8(words[1].text);
  }

  std::optional<std::u16string> AnswerInputBox(const InputBoxInfo& box) override {
    std::string name = "input box " + Q16(box.caption) + ": " + Q16(box.prompt);
    Log(name);
    std::vector<Word> words;
    // Must be set before Answer, which writes the line to the transcript and needs to know whether
    // to replace the typed text with "(typed)".
    m_masked = box.bMasked;
    if (!Answer("password", name, words)) return std::nullopt;
    // Unlike a file path, the text has to be quoted, so a bare word other than cancel is refused
    // and not taken as the password.
    if (words.size() != 2 || (!words[1].quoted && words[1].text != "cancel"))
      return Refuse("password takes a quoted text or cancel");
    if (!words[1].quoted) return std::nullopt;
    return FromUtf8(words[1].text);
  }

  // What is left once the session has returned: only blank lines and comments may be.
  void Finish() {
    // Next still runs registered verbs here, so such lines may follow the last window; the first
    // line with another verb fails the script. Lines kept by meanwhile and not yet acted fail it
    // too, since no wait is left for them.
    std::vector<Word> words;
    if (!m_failed && Next(words)) Fail(At() + "no window is open for this line");
    if (!m_failed && !m_meanwhile.empty())
      Fail("line " + std::to_string(m_meanwhile.front().lineNo) + ": meanwhile: the program never waited");
  }

  // The program waits inside a handler: the first line kept by meanwhile acts now.
  void OnWait() {
    // The copy is null when no modal window is open; the kept line then stays queued for a later
    // wait.
    const ModalWindow top = TopModalWindow();
    if (m_failed || m_bTicking || m_meanwhile.empty() || !top.copy) return;
    // Taken out of the queue before it acts: acting may make the program wait again and re-enter
    // this method, which would otherwise act the same line twice.
    const Meanwhile line = std::move(m_meanwhile.front());
    m_meanwhile.erase(m_meanwhile.begin());
    std::string text = m_lines[static_cast<size_t>(line.lineNo) - 1];
    // Cuts the text through the 9 letters of the verb: "meanwhile click 5" leaves " click 5",
    // logged as "> (now) click 5". The rest is also the line that a joined copy is given to act.
    text.erase(0, text.find("meanwhile") + 9);
    Log("> (now)" + text);
    const Target target{top.copy == copy::Self() ? TopModal() : nullptr, top.copy, top.handle};
    // The failure names the line's own number, not At(), because the script has read on since the
    // line was kept.
    if (std::string why = Act(target, line.words, text); !why.empty())
      Fail("line " + std::to_string(line.lineNo) + ": " + why);
  }

  // Failed expects do not stop the script but still make the result not ok.
  ScriptResult Result() const { return {!m_failed && m_expectFailures == 0, m_transcript, m_error}; }

private:
  // Reads on to the next line that needs a window or a box, skipping blank lines and comments.
  // Registered verbs are run on the way, so they may stand between a click and the answer to its
  // box. False means the end of the script or a failure; callers tell them apart by m_failed.
  bool Next(std::vector<Word>& words) {
    while (m_pos < m_lines.size()) {
      // After the increment m_pos is the 1-based number of the line just read and the index of the
      // following one, so the current text is m_lines[m_pos - 1].
      m_lineNo = int(++m_pos);
      std::string why;
      if (!script::SplitLine(m_lines[m_pos - 1], words, why)) {
        Fail(At() + why);
        return false;
      }
      if (words.empty()) continue;
      // Looked up ahead of the built-in verbs, so a registered verb with a built-in's name takes
      // its place. The handler gets plain texts and cannot tell a quoted argument from a bare one.
      if (auto it = Verbs().find(words[0].text); it != Verbs().end()) {
        Log("> " + m_lines[m_pos - 1]);
        std::vector<std::string> args;
        for (size_t i = 1; i < words.size(); ++i) args.push_back(words[i].text);
        if (std::string e = it->second.handler(args); !e.empty()) {
          Fail(At() + e);
          return false;
        }
        continue;
      }
      return true;
    }
    return false;
  }

  // Reads the line that answers box name; it must be a verb line.
  bool Answer(const std::string& verb, const std::string& name, std::vector<Word>& words) {
    // After a failure each further box goes unanswered at once, without using up lines.
    if (m_failed) return false;
    if (!Next(words)) {
      if (!m_failed) Fail(name + " is not answered: the script ended");
      return false;
    }
    // The line has been consumed by now, but that does not matter: a wrong verb fails the script,
    // and no later line is read.
    if (words[0].text != verb) {
      Fail(At() + name + " is not answered (this line is not \"" + verb + "\")");
      return false;
    }
    // A password typed into a masked box stays out of the transcript.
    bool masked = verb == "password" && words.size() == 2 && words[1].quoted && m_masked;
    Log("> " + (masked ? verb + " (typed)" : m_lines[m_pos - 1]));
    return true;
  }

  // Returns nullopt_t, which converts to each optional type that the Answer... methods return, so
  // they can fail and leave in one statement.
  std::nullopt_t Refuse(const std::string& why) {
    Fail(At() + why);
    return std::nullopt;
  }

  // type holds the button bits alone, already masked by the caller. Button sets not listed here
  // accept ok and cancel.
  static bool HasButton(unsigned type, int id) {
    switch (type) {
      case MB_OK: return id == IDOK;
      case MB_OKCANCEL: return id == IDOK || id == IDCANCEL;
      case MB_YESNO: return id == IDYES || id == IDNO;
      case MB_YESNOCANCEL: return id == IDYES || id == IDNO || id == IDCANCEL;
      default: return id == IDOK || id == IDCANCEL;
    }
  }

  // The toolkit's own verbs: what each line does to the top-most window.
  struct Builtin {
    // One row of the verb table. The argument counts leave out the verb itself, and Act checks
    // them before calling act, so the handlers may index w up to minArgs without a test.
    const char* name;
    size_t minArgs, maxArgs;
    std::string (ScriptDriver::*act)(const Target& top, const std::vector<Word>& w, const std::string& line);
    ScriptVerbUsage usage;
  };
  // Act finds verbs here and BuiltinUsages takes the guide's texts from here. A row that uses
  // OnWindow also needs an entry of the same name in ActOnWindow's table, which does the work; the
  // rows with NoBox exist to give a clear error, as boxes read their answers through Answer.
  static const std::vector<Builtin>& Builtins() {
    static const std::vector<Builtin> verbs = {
        {"click", 1, 1, &ScriptDriver::OnWindow,
         {"click ID", "clicks control ID: a button (an auto check box or radio button changes its state first, a "
                      "three-state one cycles through its third state), a drop list opens or closes, an edit takes "
                      "the focus with the caret after its text"}},
        {"dblclick", 1, 1, &ScriptDriver::OnWindow,
         {"dblclick ID", "double-clicks: a list box on its selected line (`LBN_DBLCLK`), a button twice"}},
        {"select", 2, 2, &ScriptDriver::OnWindow,
         {"select ID N", "picks line N (from 0) of a list box or drop list, opening and closing the drop list"}},
        {"hover", 2, 2, &ScriptDriver::OnWindow,
         {"hover ID N", "moves the pointer over line N (from 0) of the open drop list ID, which is in sight, and makes it "
                        "the list's selection, as the system does (the font list's preview shows that line's font); "
                        "a session starts with the pointer off every window"}},
        {"text", 2, 2, &ScriptDriver::OnWindow,
         {"text ID \"TEXT\"", "replaces the whole text of an edit, as typing it would (one change notification)"}},
        {"tab", 1, 1, &ScriptDriver::OnWindow, {"tab N", "opens page N (from 0) of the property sheet"}},
        {"key", 1, 1, &ScriptDriver::OnWindow,
         {"key [ctrl+][alt+]NAME", "presses a key bound for the focused control: a letter or digit, `F1` to `F12`, "
                                   "`LEFT RIGHT UP DOWN PGUP PGDN ENTER ESC TAB SPACE`; the dialog's key pre-filter "
                                   "sees it first"}},
        {"tick", 0, 1, &ScriptDriver::DoTick,
         {"tick [N]", "lets N (default 1) periods of the shortest running window timer pass"}},
        {"meanwhile", 1, 16, &ScriptDriver::DoMeanwhile,
         {"meanwhile LINE", "LINE (one of these lines) is acted at the next wait of the program, as while Mark runs "
                            "the device waits, on the window top-most then; each such line at a wait of its own, in "
                            "order; one never acted fails the script"}},
        {"answer", 1, 1, &ScriptDriver::NoBox, {"answer ok|cancel|yes|no", "presses a button of the open message box"}},
        {"file", 1, 1, &ScriptDriver::NoBox,
         {"file PATH|cancel", "chooses PATH in the open file dialog (a default extension is added to a name without "
                              "one), or cancels it"}},
        {"password", 1, 1, &ScriptDriver::NoBox,
         {"password \"TEXT\"|cancel", "types TEXT into the open input box and presses OK, or cancels it"}},
        {"expect", 2, 2, &ScriptDriver::OnWindow,
         {"expect ID \"TEXT\"", "checks the text of control ID (for a list: its selected line)"}},
        {"expect-state", 2, 2, &ScriptDriver::OnWindow,
         {"expect-state ID STATE", "checks `enabled`, `disabled`, `visible`, `hidden`, `checked`, `unchecked`, "
                                   "`indeterminate`, `focused` (it has the keyboard focus) or `unfocused`"}},
        {"expect-fit", 0, 0, &ScriptDriver::OnWindow,
         {"expect-fit", "checks that the text of every shown control fits its rectangle in the control's font (a "
                        "button's inside its frame, a multi-line one's in the lines its painting makes, a check box's "
                        "beside its box, a static's within its lines, an open drop list's entries within its list); each one that does not is a failed `expect`"}},
        {"dump", 0, 0, &ScriptDriver::OnWindow, {"dump", "writes every control of the top-most window into the transcript"}},
        {"screenshot", 1, 1, &ScriptDriver::OnWindow,
         {"screenshot PATH", "writes the picture of the top-most window to PATH: PNG, or PPM when PATH ends in `.ppm`"}},
    };
    return verbs;
  }

  // Finds the verb and checks its argument count; gives an empty text when the line was acted,
  // else the reason. For a line kept by meanwhile this check comes when it acts, not when it is
  // read.
  std::string Act(const Target& top, const std::vector<Word>& w, const std::string& line) {
    const std::string& verb = w[0].text;
    for (const Builtin& b : Builtins()) {
      if (verb != b.name) continue;
      if (w.size() - 1 < b.minArgs || w.size() - 1 > b.maxArgs) return "usage: " + b.usage.usage;
      return (this->*b.act)(top, w, line);
    }
    std::string names;
    for (const ScriptVerbUsage& u : ScriptVerbUsages()) {
      const std::string name = u.usage.substr(0, u.usage.find(' '));
      // Verbs with several forms have several usages, so a name is added once. The space and the
      // comma around it make the search match whole names: " expect," is not found in "
      // expect-state,".
      if (names.find(" " + name + ",") == std::string::npos) names += " " + name + ",";
    }
    names.pop_back();
    return "unknown verb " + script::Quote(verb) + "; the verbs are:" + names;
  }

  // Without an argument one period passes. With a shortest period of 50 and "tick 3", Wait gets
  // 150.
  std::string DoTick(const Target&, const std::vector<Word>& w, const std::string&) {
    int n = 1;
    if (w.size() == 2 && (!ParseInteger(w[1].text, n) || n < 1 || n > kMaxTicks))
      return "tick takes 1 to " + std::to_string(kMaxTicks) + " periods";
    unsigned period = ShortestTimerPeriod();
    if (period == 0) return "no timer is running";
    m_bTicking = true;  // the script's own wait is not the program's
    // Multiplied in 64 bits, since a long period times up to kMaxTicks can exceed 32 bits.
    Wait(int64_t(period) * n);
    m_bTicking = false;
    return {};
  }
  std::string DoMeanwhile(const Target&, const std::vector<Word>& w, const std::string&) {
    // A nested meanwhile is refused, as the kept line has to do something at the wait it is taken
    // for.
    if (w[1].text == "meanwhile") return "meanwhile takes a line that acts now";
    // The words after the verb are kept with the number of this line, by which OnWait finds its
    // text again.
    m_meanwhile.push_back({std::vector<Word>(w.begin() + 1, w.end()), m_lineNo});
    return {};
  }
  std::string NoBox(const Target&, const std::vector<Word>& w, const std::string&) {
    return "no box is open for \"" + w[0].text + "\"";
  }
  // Has the window's own copy act the line and brings the outcome into this driver: failed expects
  // are counted, a dump goes to the transcript as it is, and an error is returned to fail the
  // script. A joined copy gets the raw line, splits it itself and reports through Collect.
  std::string OnWindow(const Target& top, const std::vector<Word>& w, const std::string& line) {
    script::WindowActResult r;
    if (top.local)
      r = script::ActOnWindow(*top.local, w);
    else
      top.copy->act(top.handle, line.c_str(), &Collect, &r);
    for (const std::string& what : r.failed) ExpectFailed(what);
    if (!r.dump.empty()) Log(r.dump, false);
    return r.error;
  }
  // What a joined copy's line made, as its own acting gives it.
  static void Collect(void* ctx, int kind, const char* text) {
    // ctx is the result that OnWindow passed along. Failed expects and dump pieces add up over
    // several calls, while a later error replaces an earlier one.
    auto& r = *static_cast<script::WindowActResult*>(ctx);
    if (kind == TK_ACT_ERROR) r.error = text;
    else if (kind == TK_ACT_EXPECT_FAILED) r.failed.push_back(text);
    else if (kind == TK_ACT_DUMP) r.dump += text;
  }
public:
  static std::vector<ScriptVerbUsage> BuiltinUsages() {
    std::vector<ScriptVerbUsage> out;
    for (const Builtin& b : Builtins()) out.push_back(b.usage);
    return out;
  }

private:
  // Leaves m_failed alone, so the script goes on and one run can show several mismatches. Each is
  // logged, but m_error keeps the first problem.
  void ExpectFailed(const std::string& what) {
    ++m_expectFailures;
    std::string msg = At() + "expect failed: " + what;
    Log(msg);
    if (m_error.empty()) m_error = msg;
  }

  std::string At() const { return "line " + std::to_string(m_lineNo) + ": "; }

  // Stops the script: StepOn and Answer refuse to go on once m_failed is set. Later calls are
  // ignored, so errors that follow from the first one do not hide it.
  void Fail(const std::string& why) {
    if (m_failed) return;
    m_failed = true;
    if (m_error.empty()) m_error = why;
    Log("error: " + why);
  }

  void Log(const std::string& line, bool newline = true) {
    m_transcript += line;
    if (newline) m_transcript += '\n';
  }

  struct Meanwhile {
    std::vector<Word> words;
    int lineNo;
  };
  std::vector<Meanwhile> m_meanwhile;  // lines kept for the program's next waits
  bool m_bTicking = false;

  std::vector<std::string> m_lines;
  // Index of the next line to read; it just moves forward, shared by steps and box answers, so a
  // box shown during a click takes the line after that click.
  size_t m_pos = 0;
  int m_lineNo = 0;
  bool m_failed = false;
  bool m_masked = false;  // the box being answered hides what is typed
  int m_expectFailures = 0;
  std::string m_transcript;
  std::string m_error;
};
}  // namespace

ScriptResult RunScript(std::string_view script, const std::function<void()>& session) {
  ScriptDriver driver(script);
  SessionDriver* prev = SetSessionDriver(&driver);
  // Hovering depends on where the pointer was left, so each run starts with it off the windows.
  user::ParkPointer();
  {
    // Gone however session ends: the hook refers to this driver.
    struct WaitHookScope {
      explicit WaitHookScope(ScriptDriver& d) { SetWaitHook([&d] { d.OnWait(); }); }
      ~WaitHookScope() { SetWaitHook(nullptr); }
    } hook(driver);
    session();
  }
  // Runs while this driver is still installed, because Next may run registered verbs, and a box
  // shown by one of them should be answered from this script.
  driver.Finish();
  SetSessionDriver(prev);
  return driver.Result();
}

// Registering a name again replaces the earlier handler and its usages.
void RegisterScriptVerb(const std::string& name, ScriptVerb handler, std::vector<ScriptVerbUsage> usage) {
  Verbs()[name] = {std::move(handler), std::move(usage)};
}

std::vector<ScriptVerbUsage> ScriptVerbUsages() {
  std::vector<ScriptVerbUsage> out = ScriptDriver::BuiltinUsages();
  for (const auto& [name, verb] : Verbs()) {
    // A verb registered without usages is listed by its bare name, so that the unknown-verb
    // message still offers it.
    if (verb.usage.empty()) out.push_back({name, ""});
    out.insert(out.end(), verb.usage.begin(), verb.usage.end());
  }
  return out;
}
}  // namespace tk
