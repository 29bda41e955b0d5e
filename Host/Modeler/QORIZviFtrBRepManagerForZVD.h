#pragma once
// The manager of the colour and attribute B-rep features of a part: which feature owns the visual
// properties of a sub-element, and which sub-elements a colour or attribute B-rep feature designates. The
// modeling library brings it under the class name "QOREZvrFtrBRepManagerForZVD".

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviFtrBRepManagerForZVD : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFtrBRepManagerForZVD);

 public:
  /// Keeps the configuration with a reference, releasing the previous one.
  virtual HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) = 0;
  /// The naming nodes that the B-rep feature designates, resolved in as many views as given: S_OK with nodes,
  /// E_FAIL for none, E_INVALIDARG without B-rep feature.
  virtual HRESULT GetNodesOfBRepFeature(const QORIMfBRep_var& feature, QORListPtrQORBrpObject& nodes, int views) = 0;
};
using QORIZviFtrBRepManagerForZVD_var = QORHandle<QORIZviFtrBRepManagerForZVD>;

class QORZviFtrBRepManagerForZVDFactory {
 public:
  /// A new manager for the object (which may be null) and configuration value; E_FAIL and none when no library
  /// brings the manager.
  static HRESULT CreateFtrBRepManagerForZVDFactory(const QORBaseUnknown_var& object, int configuration,
                                                   QORIZviFtrBRepManagerForZVD_var& manager);
};
