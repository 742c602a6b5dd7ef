/*
 * Edits the job's vector of conditions in place; references taken from ElementAt may dangle after
 * any of these calls, since the storage can move.
 */
#include "model/grad_cond_array.h"

int CGradCondArray::Add(const GradCond& cond) {
  m_conds.push_back(cond);
  return GetSize() - 1;
}

void CGradCondArray::InsertAt(int i, const GradCond& cond) {
  m_conds.insert(m_conds.begin() + i, cond);
}

void CGradCondArray::RemoveAt(int i) { m_conds.erase(m_conds.begin() + i); }

void CGradCondArray::RemoveAll() { std::vector<GradCond>().swap(m_conds); }

void CGradCondArray::Reserve(int n) { m_conds.reserve(static_cast<size_t>(n)); }
