#pragma once
// The job: an ordered, growable sequence of conditions stored contiguously, indexed
// from 0. Elements are whole values; moving one copies the whole record.

#include <vector>

#include "model/grad_cond.h"

class CGradCondArray {
public:
  int GetSize() const { return static_cast<int>(m_conds.size()); }
  // The condition at i, 0 <= i < GetSize().
  GradCond& ElementAt(int i) { return m_conds[static_cast<size_t>(i)]; }
  const GradCond& ElementAt(int i) const { return m_conds[static_cast<size_t>(i)]; }

  // Appends a copy of cond; -> its index.
  int Add(const GradCond& cond);
  // Puts a copy of cond at i (0 <= i <= GetSize()); later conditions move up by one.
  void InsertAt(int i, const GradCond& cond);
  // Removes the condition at i; later conditions move down by one.
  void RemoveAt(int i);
  // Empties the array and releases its storage.
  void RemoveAll();
  // Makes room for n conditions without changing the array.
  void Reserve(int n);
  // Exchanges the contents of two arrays.
  void Swap(CGradCondArray& other) { m_conds.swap(other.m_conds); }

private:
  std::vector<GradCond> m_conds;
};
