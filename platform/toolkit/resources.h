#pragma once
// The resource context: which module's dialog templates and icons are looked up.

struct ResourceTable;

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

// The current resource context (null: none).
const ResourceTable* CurrentResources();
