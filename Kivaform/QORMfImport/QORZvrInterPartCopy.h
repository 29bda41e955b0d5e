#pragma once
// Copies an element into the part of a target as an import feature, with or without a link to its source.
//
//   QORZvrInterPartCopy copy(source, target);
//   copy.SetLinkMode(0);
//   if (copy.Run() >= 0) copy.GetResult(created);

#include "Host/Features/QORISpecObject.h"

class QORZvrInterPartCopy {
 public:
  QORZvrInterPartCopy(const QORISpecObject_var& source, const QORISpecObject_var& target);
  QORZvrInterPartCopy(const QORZvrInterPartCopy&) = delete;
  QORZvrInterPartCopy& operator=(const QORZvrInterPartCopy&) = delete;
  ~QORZvrInterPartCopy();

  /// 0 copies without link: the copy is isolated from its source.
  void SetLinkMode(int mode);
  /// A negative value on failure.
  int Run();
  /// The feature that the copy created; E_FAIL before a successful run.
  HRESULT GetResult(QORISpecObject_var& created) const;

 private:
  QORISpecObject_var source_;
  QORISpecObject_var target_;
  int linkMode_ = 1;
  QORISpecObject_var result_;
};
