#pragma once
// The part's reference planes: the restore of the delegation of their interfaces, and their geometry, both
// taken from the bodies associated with the plane's naming scope.

#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvlRefPlaneForRestore : public QORIMfRestore {
  QOR_CLASS(QOREZvlRefPlaneForRestore);

 public:
  /// Delegates the plane's interfaces again to the surfaces of its bodies; 0.
  int Restore() override;
};

class QOREZvlRefPlaneMfGeom : public QORIMfGeom {
  QOR_CLASS(QOREZvlRefPlaneMfGeom);

 public:
  /// Appends the geometries of the bodies associated with the plane's scope.
  void GetQORGeometry(QORListValQORBaseUnknown_var& geometries) override;
  /// The first of them; empty when the plane has none.
  QORGeometry_var GetQORGeometry() override;
};
