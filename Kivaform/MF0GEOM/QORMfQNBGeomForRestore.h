#pragma once
// The restore of a 3D geometrical element after reading: its interfaces are delegated again to the
// geometry of its result.
//
// An extension of the late type "GeometricalElement3D"; its object is the feature it extends.

#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfQNBGeomForRestore : public QORIMfRestore {
  QOR_CLASS(QORMfQNBGeomForRestore);

 public:
  /// The delegation service's answer: 0 when done, 27 when the object is no geometrical element.
  int Restore() override;
};
