// The stack of modal windows and the driver of the session this copy owns, as every copy in
// it reaches them: a window by its copy and handle, a box by its texts.
#include <algorithm>
#include <optional>
#include <vector>

#include "toolkit/own_session.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

namespace {
// Copy and handle together identify a window; a handle is never compared without its copy.
struct Entry {
  const TkCopy* copy;
  void* handle;
};
std::vector<Entry> s_stack;  // outermost first
// True only while s_stack holds a window: Abandon sets it only then, and whatever empties the
// stack clears it, so the next modal window starts afresh.
bool s_abandon = false;

tk::ModalWindow Window(const TkCopy* copy, void* handle, const char* name) { return {copy, handle, name}; }

// Returns 0 without calling sink when there is no answer; an empty text is still an answer and
// returns 1. The UTF-8 text lives only during the sink call, so sink must copy what it keeps.
int GiveText(const std::optional<std::u16string>& text, TkTextSink sink, void* ctx) {
  if (!text) return 0;
  sink(ctx, tk::ToUtf8(*text).c_str());
  return 1;
}
}  // namespace

namespace tk::own {
void ModalEnter(const TkCopy* copy, void* handle) { s_stack.push_back({copy, handle}); }

void ModalLeave(const TkCopy* copy, void* handle) {
  // Searches from the top, so a window entered twice loses its innermost entry first.
  auto it = std::find_if(s_stack.rbegin(), s_stack.rend(),
                         [&](const Entry& e) { return e.copy == copy && e.handle == handle; });
  // A reverse iterator's base is one element further on, hence the step: in A, B, C with B found,
  // it.base() is C and next(it).base() is B. A window not on the stack removes nothing.
  if (it != s_stack.rend()) s_stack.erase(std::next(it).base());
  if (s_stack.empty()) s_abandon = false;
}

void ModalDrop(const TkCopy* copy) {
  // Takes the copy's entries from any depth; those of other copies keep their order.
  std::erase_if(s_stack, [copy](const Entry& e) { return e.copy == copy; });
  if (s_stack.empty()) s_abandon = false;
}

int ModalTop(const TkCopy** copy, void** handle) {
  // Either pointer may be null, so a caller can ask for the depth alone.
  if (copy) *copy = s_stack.empty() ? nullptr : s_stack.back().copy;
  if (handle) *handle = s_stack.empty() ? nullptr : s_stack.back().handle;
  return int(s_stack.size());
}

void Abandon() { s_abandon = !s_stack.empty(); }
int Abandoned() { return s_abandon; }

int HasDriver() { return CurrentSessionDriver() != nullptr; }

void ModalOpened(const TkCopy* copy, void* handle, const char* name) {
  if (SessionDriver* d = CurrentSessionDriver()) d->OnJoinedOpened(Window(copy, handle, name));
}

void ModalClosed(const TkCopy* copy, void* handle, const char* name, intptr_t result) {
  if (SessionDriver* d = CurrentSessionDriver()) d->OnJoinedClosed(Window(copy, handle, name), result);
}

int Step(const TkCopy* copy, void* handle, const char* name) {
  SessionDriver* d = CurrentSessionDriver();
  // Without a driver the answer is 0, the same as a driver that has no more steps.
  return d && d->StepJoined(Window(copy, handle, name));
}

int MessageBox(const char* caption, const char* text, unsigned type) {
  SessionDriver* d = CurrentSessionDriver();
  // 0 stands for no answer, which works because button ids such as IDOK start at 1.
  return d ? d->AnswerMessageBox({nullptr, FromUtf8(text), FromUtf8(caption), type}).value_or(0) : 0;
}

int FileDialog(int open, const char* defExt, const char* fileName, const char* filter, uint32_t flags,
               TkTextSink sink, void* ctx) {
  SessionDriver* d = CurrentSessionDriver();
  if (!d) return 0;
  return GiveText(d->AnswerFileDialog({open != 0, FromUtf8(defExt), FromUtf8(fileName), FromUtf8(filter), flags}),
                  sink, ctx);
}

int InputBox(const char* caption, const char* prompt, int masked, TkTextSink sink, void* ctx) {
  SessionDriver* d = CurrentSessionDriver();
  return d ? GiveText(d->AnswerInputBox({FromUtf8(caption), FromUtf8(prompt), masked != 0}), sink, ctx) : 0;
}
}  // namespace tk::own
