#pragma once
// The instantiation of a user-defined feature template: where the copy goes, which inputs the template
// takes and what replaces each, the copy made in a part, and the copy of each object of the template.
// Answered by extensions of the late type of the template object.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORIUdfInstantiate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfInstantiate);

 public:
  /// Where the copy goes: the path of an object and "After", "Inside" or empty.
  virtual HRESULT SetDestinationPath(const QORPathElement_var& path, const QORUnicodeString& position) = 0;
  /// The inputs of the template and their roles, in step; both lists are replaced by the answer.
  virtual HRESULT GetOldInputs(QORListValQORISpecObject_var& inputs, QORListValQORUnicodeString& roles) = 0;
  /// The replacement of the input at `index` (from 1), null while none was given.
  virtual HRESULT GetNewInput(int index, QORBaseUnknown_var& input) = 0;
  virtual HRESULT SetNewInput(int index, const QORPathElement_var& path) = 0;
  virtual HRESULT Instantiate(const QORISpecObject_var& part) = 0;
  /// The copy of an object of the template; null when it has none.
  virtual QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& object) = 0;
  /// Ends the instantiation.
  virtual HRESULT EndInstantiate() = 0;
};
using QORIUdfInstantiate_var = QORHandle<QORIUdfInstantiate>;

/// Present when the instantiation runs for a user, who sees the part updated afterwards.
class QORIUdfUIInstantiate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfUIInstantiate);
};
using QORIUdfUIInstantiate_var = QORHandle<QORIUdfUIInstantiate>;
