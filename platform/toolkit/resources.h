#pragma once
// The resource context: which module's dialog templates and icons are looked up.
//
// A module lists its resources in one table, e.g.
//   const DialogTemplate* const s_dialogs[] = {&kMarkDlgTemplate, &kCondEditTemplate};
//   const IconResource* const s_icons[] = {&kIconMoveTop, &kIconMoveUp};
//   const ResourceTable s_table{s_dialogs, s_icons, &ModuleText};

#include <span>
#include <string>
#include <string_view>

struct DialogTemplate;
struct IconResource;

struct ResourceTable {
  std::span<const DialogTemplate* const> dialogs;
  std::span<const IconResource* const> icons;
  // The module's text for key in the user's language, or fallback; null: always fallback.
  std::u16string (*text)(std::u16string_view key, std::u16string_view fallback);
};

// Makes table the current resource context for the scope's life, then restores the
// previous one.
class CResourceScope {
public:
  explicit CResourceScope(const ResourceTable* table);
  ~CResourceScope();
  CResourceScope(const CResourceScope&) = delete;
  CResourceScope& operator=(const CResourceScope&) = delete;

private:
  const ResourceTable* m_pPrev;
};

// Lookups in the current resource context; null when absent.
const DialogTemplate* FindDialogTemplate(unsigned id);
const IconResource* FindIconResource(unsigned id);
// A text the toolkit shows for the module (the data exchange's messages), by key.
std::u16string ResourceText(std::u16string_view key, std::u16string_view fallback);
