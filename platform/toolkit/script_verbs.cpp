// The verbs of a session script that act on a window, through the toolkit's user input.
#include "toolkit/script_verbs.h"

#include <map>

#include "toolkit/backend.h"
#include "toolkit/dialog.h"
#include "toolkit/int_text.h"
#include "toolkit/text_fit.h"
#include "toolkit/user_input.h"
#include "toolkit/utf8.h"
#include "toolkit/wnd.h"

namespace tk::script {
namespace {
using Result = WindowActResult;

// Wraps the text that the user input calls return. An empty text means the line was acted, so
// Error("") is the successful result and verbs can pass such a text on unchecked.
Result Error(std::string why) { return {std::move(why), {}, {}}; }

// ID as a whole decimal number; false with why set when it is not one.
bool Id(const Word& w, int& id, std::string& why) {
  if (ParseInteger(w.text, id)) return true;
  why = "a control id is a number, not " + Quote(w.text);
  return false;
}

// A verb on control ID: ID read, then act.
Result OnControl(CWnd& top, const std::vector<Word>& w, std::string (*act)(CWnd&, int)) {
  // act is called just when the id could be read; otherwise why becomes the error and the window
  // is not touched.
  int id = 0;
  std::string why;
  return Error(Id(w[1], id, why) ? act(top, id) : why);
}

// A verb on line N of list ID: ID and N read, then act.
Result OnLine(CWnd& top, const std::vector<Word>& w, std::string (*act)(CWnd&, int, int)) {
  // Checks that N is a number; its range is left to act, which gets it unchanged.
  int id = 0, n = 0;
  std::string why;
  if (!Id(w[1], id, why)) return Error(why);
  if (!ParseInteger(w[2].text, n)) return Error(w[0].text + " takes a line number, not " + Quote(w[2].text));
  return Error(act(top, id, n));
}

Result DoClick(CWnd& top, const std::vector<Word>& w) { return OnControl(top, w, &user::Click); }
Result DoDoubleClick(CWnd& top, const std::vector<Word>& w) { return OnControl(top, w, &user::DoubleClick); }
Result DoSelect(CWnd& top, const std::vector<Word>& w) { return OnLine(top, w, &user::Select); }
Result DoHover(CWnd& top, const std::vector<Word>& w) { return OnLine(top, w, &user::HoverEntry); }

Result DoText(CWnd& top, const std::vector<Word>& w) {
  int id = 0;
  std::string why;
  if (!Id(w[1], id, why)) return Error(why);
  // Quotes are required so that blanks and an empty text can be written: text 5 "" clears the
  // edit.
  if (!w[2].quoted) return Error("text takes a quoted text");
  return Error(user::Type(top, id, FromUtf8(w[2].text)));
}

Result DoTab(CWnd& top, const std::vector<Word>& w) {
  int n = 0;
  if (!ParseInteger(w[1].text, n)) return Error("tab takes a page number, not " + Quote(w[1].text));
  return Error(user::Tab(top, n));
}

Result DoKey(CWnd& top, const std::vector<Word>& w) {
  int vk = 0;
  bool ctrl = false, alt = false;
  if (!ParseKey(w[1].text, vk, ctrl, alt)) return Error("unknown key " + w[1].text);
  return Error(user::Key(top, vk, ctrl, alt));
}

// Keeps two outcomes apart: a bad id or a missing control is an error, which stops the script,
// while a differing text goes into failed, after which the script continues. The whole text must
// match exactly, compared as UTF-8.
Result DoExpect(CWnd& top, const std::vector<Word>& w) {
  int id = 0;
  std::string why;
  if (!Id(w[1], id, why)) return Error(why);
  if (!w[2].quoted) return Error("expect takes a quoted text");
  CWnd* c = user::FindControl(top, id);
  if (!c) return Error("no control " + w[1].text);
  Result r;
  std::string got = ToUtf8(user::ControlText(*c));
  if (got != w[2].text) r.failed.push_back(w[1].text + " is " + Quote(got) + ", expected " + Quote(w[2].text));
  return r;
}

Result DoExpectState(CWnd& top, const std::vector<Word>& w) {
  int id = 0;
  std::string why;
  if (!Id(w[1], id, why)) return Error(why);
  CWnd* c = user::FindControl(top, id);
  if (!c) return Error("no control " + std::to_string(id));
  const std::string& state = w[2].text;
  CWnd* parent = c->GetParent();
  // Button states are asked of the parent by id; a control without a parent counts as unchecked.
  int check = parent ? parent->IsDlgButtonChecked(id) : BST_UNCHECKED;
  std::string now;
  // The asked state picks which property is read, and now becomes the word for its actual value,
  // so one comparison serves all of them. For a disabled control 7, "expect-state 7 enabled" sets
  // now to "disabled" and reports "7 is disabled, expected enabled".
  if (state == "enabled" || state == "disabled") now = c->IsWindowEnabled() ? "enabled" : "disabled";
  else if (state == "visible" || state == "hidden") now = c->IsWindowVisible() ? "visible" : "hidden";
  else if (state == "focused" || state == "unfocused") {
    CWnd* focus = CWnd::GetFocus();
    // Compared by handle, so two CWnd objects for the same window count as equal.
    now = focus && focus->m_hWnd == c->m_hWnd ? "focused" : "unfocused";
  }
  else if (state == "checked" || state == "unchecked" || state == "indeterminate")
    now = check == BST_CHECKED ? "checked" : check == BST_INDETERMINATE ? "indeterminate" : "unchecked";
  else return Error("unknown state " + state);
  Result r;
  if (now != state) r.failed.push_back(std::to_string(id) + " is " + now + ", expected " + state);
  return r;
}

Result DoExpectFit(CWnd& top, const std::vector<Word>&) {
  Result r;
  const std::string bad = TextsThatDoNotFit(top);
  // Turns each line of the report into a failed expect of its own. The loop relies on a '\n' after
  // each entry, the last included: for "a\nb\n" it takes "a" at 0 and "b" at 2, then stops at 4.
  // An empty report means that everything fits.
  for (size_t at = 0, end; at < bad.size(); at = end + 1) {
    end = bad.find('\n', at);
    r.failed.push_back("text does not fit: " + bad.substr(at, end - at));
  }
  return r;
}

Result DoDump(CWnd& top, const std::vector<Word>&) { return {{}, {}, user::Dump(top)}; }

Result DoScreenshot(CWnd& top, const std::vector<Word>& w) {
  if (!backend::Screenshot(top, w[1].text)) return Error("cannot write " + Quote(w[1].text));
  return {};
}
}  // namespace

std::string WindowName(CWnd& wnd) {
  const std::string caption = Quote(ToUtf8(wnd.GetWindowText()));
  // A modal window is a dialog or a property sheet, so one that is not a CDialog is named as a
  // sheet, without a template id.
  if (auto* d = dynamic_cast<CDialog*>(&wnd)) return "dialog " + std::to_string(d->GetTemplateId()) + " " + caption;
  return "sheet " + caption;
}

// Runs in the copy that owns the window, for its own driver or for one in another copy. words must
// hold the verb and its checked arguments, since the functions index them directly. A new window
// verb needs an entry here and a row in the driver's Builtins table.
WindowActResult ActOnWindow(CWnd& top, const std::vector<Word>& words) {
  using Act = Result (*)(CWnd&, const std::vector<Word>&);
  static const std::map<std::string, Act> kVerbs = {
      {"click", &DoClick},   {"dblclick", &DoDoubleClick},       {"select", &DoSelect},
      {"hover", &DoHover},   {"text", &DoText},                  {"tab", &DoTab},
      {"key", &DoKey},       {"expect", &DoExpect},              {"expect-state", &DoExpectState},
      {"expect-fit", &DoExpectFit}, {"dump", &DoDump},           {"screenshot", &DoScreenshot},
  };
  auto it = kVerbs.find(words[0].text);
  if (it == kVerbs.end()) return Error("unknown verb " + Quote(words[0].text));
  return it->second(top, words);
}
}  // namespace tk::script
