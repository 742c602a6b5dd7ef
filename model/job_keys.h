#pragma once
// The keys of a condition's section in a job file, in the order they are written, each with
// the field of GradCond it holds and the kind of its value. Reading and writing a job file
// and every other form of a job (tavrel's CSV and JSON) go through this one table.

#include <span>
#include <string_view>

#include "model/grad_cond.h"

enum class JobKeyKind {
  Int,    // an int field
  Real,   // a double field
  Text,   // a CondText field, one line
  Lines,  // a CondText field of lines: "TEXTLINENUM" and one key "TEXT<n>" per line
};

struct JobKey {
  std::u16string_view key;  // for Lines, the name of the text ("TEXT")
  JobKeyKind kind;
  // The field in cond: an int*, double* or CondText* by kind.
  void* (*field)(GradCond& cond);

  int& Int(GradCond& c) const { return *static_cast<int*>(field(c)); }
  double& Real(GradCond& c) const { return *static_cast<double*>(field(c)); }
  CondText& Text(GradCond& c) const { return *static_cast<CondText*>(field(c)); }
  int Int(const GradCond& c) const { return Int(const_cast<GradCond&>(c)); }
  double Real(const GradCond& c) const { return Real(const_cast<GradCond&>(c)); }
  const CondText& Text(const GradCond& c) const { return Text(const_cast<GradCond&>(c)); }
};

// Every key of a condition's section.
std::span<const JobKey> JobKeys();
