// The objects to move for a selection: the initial master features of its support nodes, or the objects that
// stand behind their keys in a specific element.

#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// Appends the object, or what its move interface moves when it has one and is not the feature itself.
void AppendMovable(const QORBaseUnknown_var& object, const QORISpecObject_var& feature,
                   QORListValQORBaseUnknown_var& objects) {
  const bool isFeature = object && feature && object->Identity() == feature->Identity();
  if (!isFeature && As<QORIMove>(object)) {
    QORListValQORBaseUnknown_var moved;
    if (SUCCEEDED(QORMfGetMovableObjects(object, moved))) objects.Append(moved);
    return;
  }
  objects.Append(object);
}

}  // namespace

int QORMfGNServices::GetMovable(QORReportSelect* selector, const QORListPtrQORBrpObject& nodes,
                                QORListValQORBaseUnknown_var& objects) {
  QORListValQORISpecObject_var features;
  QORListPtrQORBrpObject ancestors;
  GetInitialMasterFeatures(selector, nodes, features, ancestors);
  for (int position = 1; position <= features.Size(); ++position) {
    const QORISpecObject_var& feature = features[position];
    QORBrpObject* node = position <= ancestors.Size() ? ancestors[position] : nullptr;
    const auto specific = As<QORISpecificElement>(feature);
    if (!specific || !specific->IsKeyQueryApplicable() || !node) {
      objects.Append(feature);
      continue;
    }
    QORListValQORBaseUnknown_var ofKey;
    bool known = false;
    specific->GetObjectsOfKey(QOREtiquetteServices::GetKey(feature, node), ofKey, known);
    if (!known) return 0;
    if (ofKey.IsEmpty()) {
      objects.Append(feature);
      continue;
    }
    for (const QORBaseUnknown_var& object : ofKey) AppendMovable(object, feature, objects);
  }
  objects.RemoveDuplicates();
  return objects.Size();
}
