#pragma once
// The safe end of a Mark command, from the moment it holds the marking mutex: however the
// command ends (the run's own end, a device error, a stop, an exception), the run's state
// is cleared, the marking output is switched off, the end pulse is sent only once it is
// off, and the mutex is released.

#include <exception>

#include "seam/host.h"

class CMarkDlg;

class MarkCommandEnd {
public:
  // mutex: the handle the command waited on (null: none).
  MarkCommandEnd(CMarkDlg& dlg, MutexHandle mutex) : m_dlg(dlg), m_mutex(mutex) {}
  // Ends the command if Finish did not: an exception is leaving the command then, and it
  // is the one told.
  ~MarkCommandEnd();
  MarkCommandEnd(const MarkCommandEnd&) = delete;
  MarkCommandEnd& operator=(const MarkCommandEnd&) = delete;

  // The end on the command's own path. Every step runs even when one throws; the first
  // exception is thrown again after the last step.
  void Finish();

private:
  void Steps();
  template <class Fn>
  void Step(Fn fn);

  CMarkDlg& m_dlg;
  MutexHandle m_mutex;
  bool m_bDone = false;
  std::exception_ptr m_error;
};
