#pragma once
// Makes the visu group of a geometrical set: a named group of features that is shown or hidden as one.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIVisuGroup : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuGroup);

 public:
  /// A new group of that name holding the features, active, which becomes the set's visu group.
  virtual HRESULT CreateVisuGroup(const QORUnicodeString& name, const QORListValQORISpecObject_var& features) = 0;
};
using QORIVisuGroup_var = QORHandle<QORIVisuGroup>;
