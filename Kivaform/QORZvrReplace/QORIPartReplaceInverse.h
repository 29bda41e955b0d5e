#pragma once
// The elements that point at an element, each with the role (the name of the attribute) under which it
// points. The two versions have the same method; elements answer them differently.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIPartReplaceInverse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartReplaceInverse);

 public:
  /// Appends to both lists in step (entry i of `elements` points under role i); never clears them first.
  virtual HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIPartReplaceInverse_var = QORHandle<QORIPartReplaceInverse>;

class QORIPartReplaceInverse2 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartReplaceInverse2);

 public:
  virtual HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIPartReplaceInverse2_var = QORHandle<QORIPartReplaceInverse2>;
