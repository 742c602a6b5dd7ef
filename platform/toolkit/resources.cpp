#include "toolkit/resources.h"

namespace {
const ResourceTable* s_pCurrent = nullptr;
}

CResourceScope::CResourceScope(const ResourceTable* table) : m_pPrev(s_pCurrent) { s_pCurrent = table; }
CResourceScope::~CResourceScope() { s_pCurrent = m_pPrev; }
const ResourceTable* CurrentResources() { return s_pCurrent; }
