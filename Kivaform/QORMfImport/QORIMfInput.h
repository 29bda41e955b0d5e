#pragma once
// What an input feature offers to the import that reads through it and to the operations that change it:
// its activity, its source and the stamp it keeps of that source.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfInput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfInput);

 public:
  /// Mode 1 activates the input and evaluates it again; any other mode changes nothing. S_OK.
  virtual HRESULT ChangeActivity(int* mode) = 0;
  /// Points the input at a new source.
  virtual void ChangeSource(const QORBaseUnknown_var& source) = 0;
  /// The update stamp by which the input tells that `source` changed; 0 without source.
  virtual int GetSourceUpdateStamp(const QORBaseUnknown_var& source) = 0;
};
using QORIMfInput_var = QORHandle<QORIMfInput>;

/// The marks that only the import code sets on an input.
class QORIMfInputPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfInputPriv);

 public:
  /// 0: the input's activity no longer follows its import's; any other value: it follows it.
  virtual HRESULT SetFollowImportActivity(int& follow) = 0;
  /// 0 not set, 2 set by the activity query, 3 set by the input's update event.
  virtual HRESULT SetUpdateStatus(int status) = 0;
  virtual HRESULT GetUpdateStatus(int& status) = 0;
};
using QORIMfInputPriv_var = QORHandle<QORIMfInputPriv>;

/// The input feature an import reads its source through (its "FromExternalSpecification" link); empty for a
/// null object, one without attributes or an import not linked to an input.
QORISpecObject_var InputOf(const QORBaseUnknown_var& import);
