#pragma once
// The state of one analysis run, shared by the analysers of the features of one container: which
// features were analysed, which belong to the run's root, which are public.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfAnalysisManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfAnalysisManager);

 public:
  virtual void SetAnalysisCounter(int counter) = 0;
  /// 0 when no run is open.
  virtual int GetAnalysisCounter() = 0;
  virtual void MarkAsAnalysed(QORBaseUnknown* object) = 0;
  virtual bool IsAnalysed(QORBaseUnknown* object) = 0;
  virtual void ResetAnalysedMarks() = 0;
  virtual void GetAnalysisRoot(QORISpecObject_var& root) = 0;
  virtual void SetAnalysisRoot(QORBaseUnknown_var& root) = 0;
  /// True for an element that belongs to the root and is reported as neither its parent nor its child.
  virtual bool IsRootComponent(QORBaseUnknown* object) = 0;
  virtual bool IsPublicFeature(QORBaseUnknown* object) = 0;
  virtual void ClearAllMarks() = 0;
};
using QORIMfAnalysisManager_var = QORHandle<QORIMfAnalysisManager>;
