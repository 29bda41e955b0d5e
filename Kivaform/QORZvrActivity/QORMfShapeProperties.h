#pragma once
// The activity of a shape feature: its activity parameter, read and valuated while the feature is held in
// the processed-feature list, and the parking of its plugs as its reactions.

#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Kivaform/QORZvrActivity/QORZvrGeomElt3DMechProperties.h"

class QORMfShapeProperties : public QORZvrGeomElt3DMechProperties, public QORIMechanicalProperties {
  QOR_CLASS(QORMfShapeProperties);

 public:
  QORMfShapeProperties() = default;
  QORMfShapeProperties(const QORMfShapeProperties& other) = default;
  QORMfShapeProperties& operator=(const QORMfShapeProperties& other) = default;

  HRESULT ReactWhenActivated() override;
  HRESULT ReactWhenInActivated() override;
  /// 1 when the feature has an activity parameter that is not true.
  int IsInactive() override;
  void Activate() override;
  void InActivate() override;

 private:
  void Switch(bool active);
};

/// Offers QORIMechanicalProperties on a shape feature that is not a slave, and on nothing else.
extern "C" int QORMfShapePropertiesMfPropertiesPreCond(QORBaseUnknown* object, const QORIID& iid);
