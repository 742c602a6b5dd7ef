#pragma once
// The resource context: which module's dialog templates and icons are looked up.
//
// A module lists its resources in one table, e.g.
//   const DialogTemplate* const s_dialogs[] = {&kMarkDlgTemplate, &kCondEditTemplate};
//   const IconResource* const s_icons[] = {&kIconMoveTop, &kIconMoveUp};
//   const ResourceTable s_table{s_dialogs, s_icons};

#include <span>

struct DialogTemplate;
struct IconResource;

struct ResourceTable {
  std::span<const DialogTemplate* const> dialogs;
  std::span<const IconResource* const> icons;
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
