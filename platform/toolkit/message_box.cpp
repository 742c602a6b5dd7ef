// The default caption of message boxes.
#include "toolkit/message_box.h"

namespace tk {
std::u16string DefaultCaption() { return u"Tavrel"; }
}  // namespace tk
