#pragma once
// What a body or a geometrical set is asked about its content: the results it holds in a view, the features
// it contains, and the bodies and components that its boolean operations bring in.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIBodyRequest : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBodyRequest);

 public:
  /// Appends the features whose results the body holds in `view`.
  virtual HRESULT GetResultsInView(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) = 0;
};
using QORIBodyRequest_var = QORHandle<QORIBodyRequest>;

class QORIZviUseBodyContent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBodyContent);

 public:
  /// Appends the features of the body, its sub-bodies and sets left out.
  virtual HRESULT ListBodyContent(QORListValQORBaseUnknown_var& content) = 0;
};
using QORIZviUseBodyContent_var = QORHandle<QORIZviUseBodyContent>;

class QORIUserViewComponents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUserViewComponents);

 public:
  /// Appends the components that answer the interface, seen through the body's boolean operations.
  virtual void ListViewComponents(const char* interfaceName, QORListValQORISpecObject_var& list) = 0;
  /// Appends the bodies that the body's boolean operations bring in, at every level.
  virtual void ListOperatedBodies(QORListValQORISpecObject_var& list) = 0;
};
using QORIUserViewComponents_var = QORHandle<QORIUserViewComponents>;
