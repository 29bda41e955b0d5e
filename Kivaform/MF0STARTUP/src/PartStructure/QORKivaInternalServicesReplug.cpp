// The key shape features of a list and the features that a replug works on.

#include "Host/Features/QORIDescendants.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

namespace {

/// A solid shape feature that no other feature drives. A shape body holder without 3D behaviour raises.
bool IsKeyShapeFeature(const QORBaseUnknown_var& element) {
  if (!As<QORIShapeFeatureBody>(element)) return false;
  if (FAILED(As<QORIMf3DBehavior>(element)->IsASolid())) return false;
  const QORISlaveGeometry_var slave = As<QORISlaveGeometry>(element);
  return !slave || slave->IsSlave() == 0;
}

void AppendGeometricalDescendants(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& significant) {
  const QORHandle<QORIDescendants> descendants = As<QORIDescendants>(element);
  if (!descendants) return;
  const QORListValQORISpecObject_var children = descendants->GetAllChildren(QORI3DGeometricalElement::InterfaceName());
  for (int i = 1; i <= children.Size(); ++i) significant.Append(children[i]);
}

}  // namespace

HRESULT QORKivaInternalServices::FindKeyShapeFeatures(const QORListValQORBaseUnknown_var& features,
                                                      QORISpecObject_var& first, QORISpecObject_var& firstInput,
                                                      QORISpecObject_var& last, QORISpecObject_var& lastNext) {
  int firstAt = 0;
  for (int i = 1; i <= features.Size() && !firstAt; ++i)
    if (IsKeyShapeFeature(features[i])) firstAt = i;
  if (!firstAt) return E_FAIL;
  first = As<QORISpecObject>(features[firstAt]);
  firstInput = As<QORISpecObject>(As<QORIShapeFeatureBody>(features[firstAt])->GetPreviousShape());
  int lastAt = 0;
  for (int i = features.Size(); i >= firstAt && !lastAt; --i)
    if (IsKeyShapeFeature(features[i])) lastAt = i;
  last = As<QORISpecObject>(features[lastAt]);
  lastNext = As<QORISpecObject>(As<QORIShapeFeatureBody>(features[lastAt])->GetNextShape());
  return first.Get() == last.Get() ? S_FALSE : S_OK;
}

void QORKivaInternalServices::GetSignificantFeaturesForReplug(const QORListValQORBaseUnknown_var& features,
                                                              QORListValQORBaseUnknown_var& significant) {
  for (int i = 1; i <= features.Size(); ++i) {
    const QORBaseUnknown_var& element = features[i];
    if (As<QORI3DGeometricalElement>(element) || As<QORIKnqRelation>(element)) {
      significant.Append(element);
      if (!As<QORISketch>(element)) AppendGeometricalDescendants(element, significant);
    } else if (QORZvlSetServices::IsAnOrderedSet(element, 0) == S_OK) {
      AppendGeometricalDescendants(element, significant);
    }
  }
}
