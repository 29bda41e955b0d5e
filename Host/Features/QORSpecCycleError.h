#pragma once
// An update cycle: features that depend on one another, given in cycle order (each member is an input of
// the one before it, and the first is an input of the last).
//
// A looped cycle was found among the inputs before any of its members was built. A cycle that is not
// looped was met during a build: a feature under update was asked to update again from inside its own
// build; its members run from that feature to the one whose build asked.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORError.h"

class QORSpecCycleError : public QORError {
  QOR_CLASS(QORSpecCycleError);

 public:
  QORSpecCycleError();
  QORSpecCycleError(QORListValQORISpecObject_var cycle, bool looped);
  QORError_var CloneSelf() const override;
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;

  const QORListValQORISpecObject_var& GetCycle() const { return cycle_; }
  int IsLooped() const { return looped_ ? 1 : 0; }
  /// Text parameters of the message (the first `count` of `values`).
  void SetParameters(int count, const QORUnicodeString* values) { SetNLSParameters(count, values); }

 private:
  QORListValQORISpecObject_var cycle_;
  bool looped_ = true;
};
