#pragma once
// Navigation from a feature to the features that finally stand for it in a view: the specifications it
// starts from, the single final specifications it leads to, and the feature that replaces it step by step.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORISpecNavigator : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecNavigator);

 public:
  /// The specifications that this object starts from in `view`, appended to `specs`.
  virtual HRESULT ListInitialSpecs(const QORUnicodeString& view, QORListValQORBaseUnknown_var& specs) = 0;
  /// The single final specifications that this object leads to in `view`, appended to `specs`.
  virtual HRESULT ListFinalSingleSpecs(const QORUnicodeString& view, QORListValQORBaseUnknown_var& specs) = 0;
  /// One step in `view`: the object to go on from (empty where the walk ends) into `next`, and the feature
  /// that stands for the start so far into `result`, which holds the previous answer on entry.
  virtual HRESULT GetNextStep(const QORUnicodeString& view, QORBaseUnknown_var& next, QORISpecObject_var& result,
                              const QORBaseUnknown_var& context) = 0;
};
using QORISpecNavigator_var = QORHandle<QORISpecNavigator>;
