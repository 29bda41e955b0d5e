// The input description of the workbench features that are not shape features: their type, main input and modified
// features.

#include "Workbench/Features/WbInputDescription.h"

#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

// Tells whether a sketch, wireframe or translate feature modifies another feature or creates
// something new. The three answers all rest on Modified, worked out afresh at each call, so a
// feature reported as a creation also fails to give a main input or modified features.
QOR_REGISTER(WbInputDescription)
    .Kind(2)
    .Extends(kSketchType, kPointType, kLineType, kPlaneType, kSurfaceType, kTranslateType)
    .Answers<QORIInputDescription>();

// A translate modifies the feature in its input attribute; the other types take the shape before
// them, which may be null.
QORISpecObject_var WbInputDescription::Modified() {
  const auto feature = As<QORISpecObject>(Identity());
  if (feature->IsSubTypeOf(kTranslateType)) return WbFeatureServices::GetObject(feature, kInput);
  return WbFeatureServices::PreviousShape(feature);
}

HRESULT WbInputDescription::GetFeatureType(FeatureType& type) {
  type = Modified() ? FeatureType_Modification : FeatureType_Creation;
  return S_OK;
}

HRESULT WbInputDescription::GetMainInput(QORBaseUnknown_var& input) {
  const QORISpecObject_var modified = Modified();
  input = modified;
  return modified ? S_OK : E_FAIL;
}

HRESULT WbInputDescription::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  // Emptied before the test, so that a failing call leaves no earlier entries behind.
  features = {};
  const QORISpecObject_var modified = Modified();
  if (!modified) return E_FAIL;
  features.Append(modified);
  return S_OK;
}

}  // namespace Workbench
