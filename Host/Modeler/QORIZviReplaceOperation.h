#pragma once
// The public replace operation of the modeler: an element, given by its path, is replaced by another in the
// features that point to it, in all of them or in those of one feature. A library that implements it
// registers the creatable class "QOREZviReplaceOperation".

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORPathElement.h"

class QORIZviReplaceOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviReplaceOperation);

 public:
  /// Forgets the elements and the restriction of an earlier run.
  virtual HRESULT Reset() = 0;
  /// The element to replace; `mode` 0 replaces it wherever it is pointed at.
  virtual HRESULT SetElementToReplace(const QORPathElement* element, int mode) = 0;
  /// The replacing element; `accepted` tells whether it may replace the element, `compatible` whether its
  /// type fits the pointings.
  virtual HRESULT SetReplacingElement(const QORPathElement* element, bool& accepted, bool& compatible) = 0;
  /// Only the pointings that belong to `feature` are replaced.
  virtual HRESULT RestrictToPointingsOf(const QORBaseUnknown_var& feature) = 0;
  /// Runs the replace: S_OK when every pointing was replaced.
  virtual HRESULT Run() = 0;
  /// Lets go of the replace engine that the operation holds.
  virtual HRESULT ReleaseReplaceEngine() = 0;
};
using QORIZviReplaceOperation_var = QORHandle<QORIZviReplaceOperation>;
