#pragma once
// The elements that point at an element, each with the role (the name of the attribute) under which it
// points. The two versions have the same method; elements answer them differently.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIPartReplaceInverse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartReplaceInverse);

 public:
  static constexpr const char* kIdentifier = "{0235E568-88B1-11D4-9077-0004AC96D98C}";

  /// Appends to both lists in step (entry i of `elements` points under role i); never clears them first.
  virtual HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIPartReplaceInverse_var = QORHandle<QORIPartReplaceInverse>;

class QORIPartReplaceInverse2 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartReplaceInverse2);

 public:
  static constexpr const char* kIdentifier = "{647F1FB1-7D88-45EB-82BF-F51BBF69A715}";

  virtual HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIPartReplaceInverse2_var = QORHandle<QORIPartReplaceInverse2>;
