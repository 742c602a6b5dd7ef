// The default caption of message boxes.
#include "toolkit/message_box.h"

namespace {
std::u16string& Caption() {
  static std::u16string s_caption = u"Tavrel";
  return s_caption;
}
}  // namespace

namespace tk {
void SetDefaultCaption(std::u16string_view caption) { Caption() = std::u16string(caption); }
std::u16string DefaultCaption() { return Caption(); }
}  // namespace tk
