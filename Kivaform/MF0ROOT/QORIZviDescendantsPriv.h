#pragma once
// The insertions of trusted callers under the part or its properties feature: the father's aggregation
// rules are not consulted; the document test, unique roles, notifications and renaming are as for the
// public children interfaces. The default family is "_FtrList"; a named family is found or made.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

class QORIZviDescendantsPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDescendantsPriv);

 public:
  virtual HRESULT AddChild(const QORISpecObject_var& child, int position) = 0;
  virtual HRESULT AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) = 0;
  virtual HRESULT Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) = 0;
  virtual HRESULT Prepend(const QORISpecObject_var& child) = 0;
  virtual HRESULT Append(const QORISpecObject_var& child, const QORUnicodeString& family) = 0;
  virtual HRESULT Append(const QORISpecObject_var& child) = 0;
};
using QORIZviDescendantsPriv_var = QORHandle<QORIZviDescendantsPriv>;
