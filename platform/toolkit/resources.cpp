/*
 * Finds dialog templates, icons and texts in one current table, which a CResourceScope sets for
 * its lifetime and then puts back, so scopes nest and must end in reverse order.
 */
#include "toolkit/resources.h"

#include "toolkit/dialog_template.h"
#include "toolkit/icon.h"

namespace {
const ResourceTable* s_pCurrent = nullptr;
}

CResourceScope::CResourceScope(const ResourceTable* table) : m_pPrev(s_pCurrent) { s_pCurrent = table; }
CResourceScope::~CResourceScope() { s_pCurrent = m_pPrev; }

const DialogTemplate* FindDialogTemplate(unsigned id) {
  if (!s_pCurrent) return nullptr;
  for (const DialogTemplate* t : s_pCurrent->dialogs)
    if (t && t->id == id) return t;
  return nullptr;
}

const IconResource* FindIconResource(unsigned id) {
  if (!s_pCurrent) return nullptr;
  for (const IconResource* i : s_pCurrent->icons)
    if (i && i->id == id) return i;
  return nullptr;
}

std::u16string ResourceText(std::u16string_view key, std::u16string_view fallback) {
  // Without a table or its text function, the caller's fallback is the result.
  if (!s_pCurrent || !s_pCurrent->text) return std::u16string(fallback);
  return s_pCurrent->text(key, fallback);
}
