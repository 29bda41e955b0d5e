// How the parent-child analysis reads use cells of live shapes and their sets: the ignored attributes,
// the visible child of public components and the components seen as intermediate features.

#include "Kivaform/QORZvrPrtCont/QOREZvrLiveParentChildDescriptor.h"

#include "Host/Features/QORISpecObject.h"

// Tells the parent-child analysis how to treat live-shape use cells and their sets. Sub-use-cell
// sets are singled out twice: one of their attributes is kept in the analysis, and they are handed
// back as intermediate whatever the direction.
QOR_REGISTER(QOREZvrLiveParentChildDescriptor)
    .Kind(4)
    .Extends("MechanicalLiveShapeSubUseCellSet", "MechanicalLiveShapeUseCellSet", "MechanicalLiveShapeUseCell")
    .Answers<QORIZvrParentChildDescriptor>();

namespace {

constexpr const char* kSubUseCellSet = "MechanicalLiveShapeSubUseCellSet";

bool IsSubUseCellSet(const QORISpecObject_var& object) { return object && object->IsSubTypeOf(kSubUseCellSet); }

}  // namespace

int QOREZvrLiveParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  // For a sub-use-cell set the answer 0 keeps this attribute from being ignored; any other key, a
  // null one included, is left to the adapter.
  if (key && IsSubUseCellSet(As<QORISpecObject>(Identity())) && key->GetName() == "_FtrList") return 0;
  return QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(key);
}

HRESULT QOREZvrLiveParentChildDescriptor::UseVisibleChildForPublicComponentRecognition(unsigned char&) { return S_OK; }

HRESULT QOREZvrLiveParentChildDescriptor::ViewComponentAsIntermediateFeature(int direction,
                                                                             QORBaseUnknown_var component,
                                                                             QORBaseUnknown_var& intermediate,
                                                                             unsigned char& view) {
  view = 1;
  const auto specification = As<QORISpecObject>(component);
  // Only this case leaves `intermediate` untouched. A component that gives no QORISpecObject falls
  // through and is handed back with S_FALSE.
  if (specification && !IsSubUseCellSet(specification) && direction == QORMfViewDirection::TowardsChildren) return S_OK;
  intermediate = component;
  return S_FALSE;
}
