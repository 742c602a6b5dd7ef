// What the system's own windows cost, outside any code of ours: a bare Win32 program that
// times, in one process,
//   - a captioned window shown and destroyed (twice): without a window manager, Wine waits
//     2 s for one to withdraw a window it hides;
//   - a dialog of the condition editor's size and kinds of control (59: 21 texts, 18 edits
//     of which one is multi-line, 3 drop-down lists, 17 buttons), made from an in-memory
//     template, shown, painted and destroyed (three times);
//   - the system's open-file dialog (Explorer style, one filter, a hook that cancels it as
//     soon as it is ready) opened and cancelled (three times).
// Each line: the steps' wall times in ms. bench/zorat_list_bench.sh runs it beside zorat.exe.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <vector>

namespace {
double NowMs() {
  static LARGE_INTEGER freq = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) * 1000.0 / double(freq.QuadPart);
}

void Pump(HWND dlg) {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
    if (!dlg || !IsDialogMessageW(dlg, &m)) DispatchMessageW(&m);
}

void CaptionedWindow(int run) {
  const double t0 = NowMs();
  HWND h = CreateWindowExW(0, L"#32770", L"Probe", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
  ShowWindow(h, SW_SHOW);
  Pump(nullptr);
  const double t1 = NowMs();
  DestroyWindow(h);
  const double t2 = NowMs();
  std::printf("captioned window %d: shown %.1f, destroyed %.1f\n", run, t1 - t0, t2 - t1);
}

// An in-memory dialog template: DLGTEMPLATE, then each DLGITEMTEMPLATE on a DWORD boundary.
class Template {
public:
  Template(int cx, int cy, WORD count) {
    Dword(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Dword(0);
    Word(count);
    Word(0);
    Word(0);
    Word(WORD(cx));
    Word(WORD(cy));
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(L"Probe");
    Word(8);
    Text(L"MS Sans Serif");
  }
  void Control(WORD atom, DWORD style, DWORD exStyle, int x, int y, int cx, int cy, WORD id, const wchar_t* text) {
    if (m_words.size() % 2) Word(0);
    Dword(WS_CHILD | WS_VISIBLE | style);
    Dword(exStyle);
    for (int v : {x, y, cx, cy}) Word(WORD(v));
    Word(id);
    Word(0xFFFF);
    Word(atom);
    Text(text);
    Word(0);  // no creation data
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
  void Word(WORD w) { m_words.push_back(w); }
  void Dword(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
  }
  void Text(const wchar_t* s) {
    do Word(WORD(*s));
    while (*s++);
  }
  std::vector<WORD> m_words;
};

constexpr WORD kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kCombo = 0x85;

// The controls in rows of a label and its field, as the editor lays them out.
Template EditorShaped() {
  Template t(391, 315, 59);
  WORD id = 100;
  int row = 0;
  auto at = [&](int col) { return std::pair{8 + col * 128, 8 + (row % 18) * 16}; };
  for (int i = 0; i < 17; ++i, ++row) {
    auto [x, y] = at(row / 18);
    t.Control(kStatic, SS_LEFT, 0, x, y + 3, 48, 8, id++, L"Label");
    t.Control(kEdit, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, x + 52, y, 40, 14, id++, L"0.00");
  }
  for (int i = 0; i < 3; ++i, ++row) {
    auto [x, y] = at(row / 18);
    t.Control(kStatic, SS_LEFT, 0, x, y + 3, 48, 8, id++, L"List");
    const DWORD owner = i ? CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0;
    t.Control(kCombo, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | owner, 0, x + 52, y, 60, 150, id++, L"");
  }
  t.Control(kStatic, SS_LEFT, 0, 140, 48, 48, 8, id++, L"Text");
  t.Control(kEdit, WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, WS_EX_CLIENTEDGE, 140, 60, 120,
            40, id++, L"");
  for (int i = 0; i < 17; ++i) {
    const DWORD kind = i < 3 ? BS_GROUPBOX : i < 6 ? BS_AUTORADIOBUTTON : i < 14 ? BS_AUTOCHECKBOX : BS_PUSHBUTTON;
    t.Control(kButton, WS_TABSTOP | kind, 0, 270 + (i % 2) * 60, 150 + (i / 2) * 16, 55, 12, id++, L"Button");
  }
  return t;
}

INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM lp) {
  if (msg != WM_DRAWITEM) return FALSE;
  const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
  FillRect(d->hDC, &d->rcItem, GetSysColorBrush(COLOR_WINDOW));
  return TRUE;
}

void EditorShapedDialog(const Template& t, int run) {
  const double t0 = NowMs();
  HWND h = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr, &QuietProc, 0);
  const double t1 = NowMs();
  ShowWindow(h, SW_SHOW);
  Pump(h);
  const double t2 = NowMs();
  DestroyWindow(h);
  const double t3 = NowMs();
  std::printf("editor-shaped dialog %d: created %.1f, shown and painted %.1f, destroyed %.1f, in all %.1f\n", run,
              t1 - t0, t2 - t1, t3 - t2, t3 - t0);
}

double s_ready = 0;

UINT_PTR CALLBACK CancelWhenReady(HWND hook, UINT msg, WPARAM, LPARAM lp) {
  if (msg != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lp)->code != UINT(CDN_INITDONE)) return 0;
  s_ready = NowMs();
  HWND dlg = GetParent(hook);
  PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDCANCEL)));
  return 0;
}

void OpenFileDialog(int run) {
  std::vector<wchar_t> file(32768, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFilter = L"tavrel files(*.tavrel)\0*.tavrel\0";
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(file.size());
  ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_ENABLEHOOK;
  ofn.lpfnHook = &CancelWhenReady;
  const double t0 = NowMs();
  GetOpenFileNameW(&ofn);
  const double t1 = NowMs();
  std::printf("open-file dialog %d: ready %.1f, closed %.1f\n", run, s_ready - t0, t1 - s_ready);
}
}  // namespace

int main() {
  for (int run = 1; run <= 2; ++run) CaptionedWindow(run);
  const Template editor = EditorShaped();
  for (int run = 1; run <= 3; ++run) EditorShapedDialog(editor, run);
  for (int run = 1; run <= 3; ++run) OpenFileDialog(run);
  return 0;
}
