#pragma once
// The document view: the host document's entities drawn to fit the view, curves as lines,
// other entities by their boxes.

#include <windows.h>

namespace zorat {
// Registers the view's window class; false when it cannot.
bool RegisterDocumentView(HINSTANCE instance);
constexpr const wchar_t* kDocumentViewClass = L"ZoratDocumentView";
}  // namespace zorat
