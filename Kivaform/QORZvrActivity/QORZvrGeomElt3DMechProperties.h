#pragma once
// The reactions of a 3D geometrical element to a change of its activity: none of its own. The base of the
// reactions of shape features and solids.

#include "Host/Modeler/Update/QORIMechanicalActivity.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrGeomElt3DMechProperties : public QORIMechanicalActivity {
  QOR_CLASS(QORZvrGeomElt3DMechProperties);

 public:
  QORZvrGeomElt3DMechProperties() = default;
  QORZvrGeomElt3DMechProperties(const QORZvrGeomElt3DMechProperties& other) = default;
  HRESULT ReactWhenActivated() override;
  HRESULT ReactWhenInActivated() override;
};
