#pragma once
// A feature made while another one is being created: an early feature. It names the feature whose creation
// made it ("_Creating_Spec") and holds the features it is made of, its components ("_FtrList"). Every
// feature of late type "QOREarlySpecAttr", or of a type below it, answers it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIEarlySpec : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIEarlySpec);

 public:
  /// The number of its components.
  virtual int GetNumberOfComponents() = 0;
  /// Its component at `position`, counted from 1; empty out of range.
  virtual QORISpecObject_var GetComponent(int position) = 0;
  /// Cuts the feature from the feature it was instantiated from; with `withComponents` set, its components
  /// too. Unless `keepCreatingSpec` is set it also forgets the feature whose creation made it, which a copy
  /// cut from its source has no business designating. E_FAIL for a start-up.
  virtual HRESULT ChangeEarlyRef(int withComponents, int keepCreatingSpec) = 0;
};
using QORIEarlySpec_var = QORHandle<QORIEarlySpec>;
