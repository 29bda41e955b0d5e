// The shape properties of a pad, pocket or revolution: the sketches it prefers.

#include "Workbench/Features/WbShapeProperties.h"

#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbShapeProperties)
    .Kind(2)
    .Extends(kPadType, kPocketType, kRevolutionType)
    .Answers<QORIShapeFeatureProperties>();

HRESULT WbShapeProperties::GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var& sketches) {
  sketches.RemoveAll();
  const QORISpecObject_var profile = WbFeatureServices::GetObject(As<QORISpecObject>(Identity()), kProfile);
  // An extrusion's profile is a surface, no sketch.
  if (profile && profile->IsSubTypeOf(kSketchType))
    if (const auto sketch = As<QORIZviMechanicalFeature>(profile)) sketches.Append(sketch);
  return S_OK;
}

}  // namespace Workbench
