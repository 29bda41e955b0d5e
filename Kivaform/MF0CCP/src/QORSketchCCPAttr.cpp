// The display of a sketch pasted as a specification: hidden when one shape feature builds on it, shown
// otherwise.

#include "Kivaform/MF0CCP/QORSketchCCPAttr.h"

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORMfAnalyse/QORZvSpecRelations.h"

QOR_REGISTER(QORSketchCCPAttr).Kind(3).Component("Kivaform").Extends("Sketch").Answers<QORIMuiCCPGraphicAttribute>();

namespace {

/// The number of shape features whose inputs point at the sketch.
int ShapeFeaturesOn(const QORISpecObject_var& sketch) {
  if (!sketch) return 0;
  const auto pointing =
      QORZvSpecRelations(sketch.Get()).GetPointingElements(QORIShapeFeatureBody::IID(), QORZvInputLinks);
  return pointing ? pointing->Size() : 0;
}

}  // namespace

HRESULT QORSketchCCPAttr::ApplyGraphicAttribute() {
  const auto properties = As<QORIVisProperties>(this);
  if (!properties) return 0;
  // In the show property 1 hides: a sketch that its one shape feature uses is hidden.
  const QORShowAttribut show = ShapeFeaturesOn(As<QORISpecObject>(this)) == 1 ? QORNoShowAttr : QORShowAttr;
  QORVisPropertiesValues values;
  values.SetShow(show);
  properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType, 0, 0);
  return 0;
}
