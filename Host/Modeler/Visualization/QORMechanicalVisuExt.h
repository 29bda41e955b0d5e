#pragma once
// How bodies, sets, shape features and 3D geometrical elements are shown.

#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIZvuShowManage.h"
#include "Host/Runtime/QORMetaClass.h"

/// Whether a body, a set, a shape feature or a 3D geometrical element is shown, and whether a boolean
/// operation consumes it. Being shown is the object's show property, kept with its graphic properties and
/// so saved with it; being operated is read from the boolean operations that point at the object.
class QORMechanicalVisuExt : public QORIMechanicalVisu {
  QOR_CLASS(QORMechanicalVisuExt);

 public:
  HRESULT VisuOnOff(int shown) override;
  /// 0 when a boolean operation that lives in a part container names this object as the body it consumes:
  /// the father that holds it, or an operation linked to it or to its result.
  int GetVisuStatus() override;
  /// The show property as a whole: 1 when it hides the object (hidden for good and invisible too), 0 when
  /// it shows it or when the object was never given one.
  int GetShowStatus() override;
};

/// Whether a body or a set shows an object of its own, such as the sketch being edited in it: the object
/// is shown when neither the body nor the object itself is hidden.
class QORToolShowManageExt : public QORIZvuShowManage {
  QOR_CLASS(QORToolShowManageExt);

 public:
  int IsToBeShown(const QORBaseUnknown_var& object) override;
};
