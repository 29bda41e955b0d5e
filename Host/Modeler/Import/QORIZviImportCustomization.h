#pragma once
// How a solid with several views lets another part import them: which views it offers, the feature that stands
// for a view in the importing part, and the elements of each view.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviImportCustomization : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviImportCustomization);

 public:
  /// 0 when the view is offered.
  virtual int IsViewAvailable(const QORUnicodeString& view) = 0;
  /// The feature that stands for the view, made in the container.
  virtual QORISpecObject_var CreateViewFeature(const QORUnicodeString& view, const QORIContainer_var& container) = 0;
  /// The elements of the view, appended.
  virtual HRESULT ListViewElements(const QORUnicodeString& view, QORListValQORBaseUnknown_var& elements) = 0;
};
using QORIZviImportCustomization_var = QORHandle<QORIZviImportCustomization>;
