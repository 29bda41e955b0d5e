// Where a reordered group may go besides its own root: the other top-level branches of the part and the
// bodies that could take its solids, the places of a branch closed to solids, and whether the set that
// would receive the group at a target accepts it.

#include <algorithm>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/src/QORZvrReorderStructure.h"

using List = QORListValQORBaseUnknown_var;

namespace {

constexpr int kSetBeforeContent = 2;

bool CannotOpen(const QORBaseUnknown_var& solid, const QORBaseUnknown_var& set) {
  return QORZvrAggregationServices::CanBeFirstSolidOfASet(solid, set) == S_FALSE;
}

/// The body's direct shape features that are solids, in order.
List SolidShapeFeatures(const QORBaseUnknown_var& body) {
  List solids;
  for (const auto& child : DirectChildren(body, "QORIShapeFeatureBody"))
    if (IsASolid(child)) solids.Append(child);
  return solids;
}

QORBaseUnknown_var FirstShapeFeature(const QORBaseUnknown_var& body) {
  const auto tool = As<QORIMechanicalTool>(body);
  return tool ? tool->GetFirstShapeFeature() : QORBaseUnknown_var();
}

/// The feature a solid's shape-feature-body interface designates: the result it gives out.
QORBaseUnknown_var DesignatedBy(const QORBaseUnknown_var& solid) {
  const auto body = As<QORIShapeFeatureBody>(solid);
  return body ? body->GetResultOUT() : QORBaseUnknown_var();
}

/// A plain solid that is no shape feature.
bool IsPlainSolid(const QORBaseUnknown_var& object) {
  return !IsOfType(object, "MechanicalShapeFeature") && IsOfType(object, "Solid");
}

/// Appends a branch head to the heads and to the list, followed in the list by its content.
void AppendBranch(const QORBaseUnknown_var& head, List& full, List& tops) {
  tops.Append(head);
  full.Append(head);
  full.Append(QORZvrReorderStructure::ExpandedContentOf(head, kSetBeforeContent));
}

bool IsPlaneRefused(const QORBaseUnknown_var& target, QORZviReorderPosition position) {
  const auto part = As<QORIPrtPart>(PartOf(target));
  if (!part) return false;
  const QORListValQORISpecObject_var planes = part->GetReferencePlanes();
  const int plane = planes.Locate(As<QORISpecObject>(target));
  if (!plane) return false;
  return !(position == QORZviReorderAfter && plane == planes.Size());
}

bool Interbranch(unsigned char interbranch) {
  return QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() || interbranch;
}

QORZviRelativePosition RelativeOf(QORZviReorderPosition position) {
  if (position == QORZviReorderAfter) return QORZviPositionAfter;
  if (position == QORZviReorderBefore) return QORZviPositionBefore;
  return QORZviPositionInsideLast;
}

/// Whether the body could take the solids: no boolean operation consumes it, it may be opened by the first of them or
/// holds a solid already, no shape of its own stands in the way, and its rules take every object.
bool CanReceive(const QORBaseUnknown_var& body, const QORBaseUnknown_var& first, const List& objects) {
  if (const auto visu = As<QORIMechanicalVisu>(body); visu && visu->GetVisuStatus() == 0) return false;
  if (CannotOpen(first, body) && SolidShapeFeatures(body).IsEmpty()) return false;
  if (QORZvrSetServices::IsABody(body) == S_OK)
    for (const auto& element : DirectChildren(body, "QORI3DGeometricalElement")) {
      const auto behaviour = As<QORIMf3DBehavior>(element);
      if (behaviour && SUCCEEDED(behaviour->IsAShape()) && !As<QORISketch>(element)) return false;
    }
  if (const auto rules = As<QORIZviAggregationRules>(body))
    for (const auto& object : objects)
      if (rules->CanAggregate(object, 1) != S_OK) return false;
  for (const auto& object : objects) {
    const auto operation = As<QORIPrtBooleanOperation>(object);
    if (operation && QORZvrSpecificationServices::CheckBooleanOperationCyclicity(body, operation->GetBody()) == S_FALSE)
      return false;
  }
  return true;
}

/// A working copy of candidates whose entries are cleared and go at the end.
class Clearing {
 public:
  explicit Clearing(const List& list) : list_(list), cleared_(list.Size() + 1, false) {}
  int Size() const { return list_.Size(); }
  int IndexOf(const QORBaseUnknown_var& object) const { return object ? list_.Locate(object) : 0; }
  const QORBaseUnknown_var& At(int index) const { return list_[index]; }
  void Clear(int from, int to) {
    for (int index = std::max(from, 1); index <= std::min(to, Size()); ++index) cleared_[index] = true;
  }
  List Kept() const {
    List kept;
    for (int index = 1; index <= Size(); ++index)
      if (!cleared_[index]) kept.Append(list_[index]);
    return kept;
  }

 private:
  List list_;
  std::vector<bool> cleared_;
};

/// The bodies a head gathers: itself and the public bodies of its user view.
List GatheredBodies(const QORBaseUnknown_var& head) {
  List bodies{head};
  const auto view = As<QORIUserViewComponents>(head);
  if (!view) return bodies;
  QORListValQORISpecObject_var components;
  view->ListViewComponents("QORIMechanicalTool", components);
  for (const auto& component : components) {
    const auto visible = As<QORISpecVisible>(component);
    int status = -1;
    if (visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && status == 0) bodies.Append(component);
  }
  return bodies;
}

/// Closes the places of one body that the first solid may not take.
void CloseBody(Clearing& work, const QORBaseUnknown_var& body, const QORBaseUnknown_var& first,
               QORZviReorderPosition position) {
  const QORBaseUnknown_var shape = FirstShapeFeature(body);
  const int bodyAt = work.IndexOf(body);
  const int shapeAt = work.IndexOf(shape);
  const auto clearUpToShape = [&] {
    if (bodyAt && shapeAt) work.Clear(bodyAt + 1, position == QORZviReorderBefore ? shapeAt : shapeAt - 1);
  };
  if (IsPlainSolid(shape)) clearUpToShape();
  if (IsPlainSolid(first)) {
    if (const int designated = work.IndexOf(DesignatedBy(first))) {
      work.Clear(position == QORZviReorderBefore ? designated + 1 : designated, work.Size());
      if (position == QORZviReorderInside) work.Clear(1, 1);
    }
  }
  if (!CannotOpen(first, body)) return;
  if (shape) {
    clearUpToShape();
    return;
  }
  for (int index = 1; index <= work.Size(); ++index)
    if (FatherOf(work.At(index)) == body) work.Clear(index, index);
}

/// When the first solid opens its own body, what the last solid gives out must still be able to open the
/// last solid's body.
void CloseAfterLastResult(Clearing& work, const List& solids, QORZviReorderPosition position) {
  const QORBaseUnknown_var first = solids[1];
  const QORBaseUnknown_var firstBody = FatherOf(first);
  if (!firstBody || FirstShapeFeature(firstBody) != first) return;
  const QORBaseUnknown_var last = solids[solids.Size()];
  const QORBaseUnknown_var result = DesignatedBy(last);
  const int resultAt = work.IndexOf(result);
  if (!resultAt || !CannotOpen(result, FatherOf(last))) return;
  int from = resultAt;
  if (position == QORZviReorderBefore && resultAt < work.Size()) from = resultAt + 1;
  work.Clear(from, work.Size());
  work.Clear(1, work.IndexOf(firstBody));
}

/// Whether moving the objects would leave their father body with a first solid that cannot open it.
bool LeavesFatherWithoutFirstSolid(const List& objects) {
  const QORBaseUnknown_var father = FatherOf(objects[1]);
  if (!father || !As<QORIMechanicalTool>(father) || !objects.Locate(FirstShapeFeature(father))) return false;
  for (const auto& solid : SolidShapeFeatures(father))
    if (!objects.Locate(solid)) return CannotOpen(solid, father);
  return false;
}

}  // namespace

bool QORZvrReorderGraphServices::IsAuthorizedTarget(const List& objects, const QORBaseUnknown_var& target,
                                                    QORZviReorderPosition position, unsigned char blockCheck,
                                                    unsigned char interbranch) {
  if (!target || IsPlaneRefused(target, position)) return false;
  QORBaseUnknown_var receiving = target;
  if (position == QORZviReorderAfter || position == QORZviReorderBefore) {
    receiving = FatherOf(target);
    if (!receiving) return false;
  }
  const auto rules = As<QORIZviAggregationRules>(receiving);
  if (!rules) return false;
  const bool moving = Interbranch(interbranch);
  for (const auto& object : objects) {
    const HRESULT accepted = moving ? rules->CanMoveAndAggregate(object, 0) : rules->CanAggregate(object, 1);
    if (accepted != S_OK) return false;
  }
  if (moving && blockCheck &&
      QORZvrOrderingServices::CheckBlockMove(objects, target, RelativeOf(position), 0, nullptr) != 0)
    return false;
  return true;
}

HRESULT QORZvrReorderGraphServices::AddOtherRootBranches(const List& objects, const QORBaseUnknown_var& root,
                                                         List& full, List& tops) {
  if (objects.IsEmpty()) return E_INVALIDARG;
  const QORISpecObject_var part = PartOf(objects[1]);
  if (!part) return E_FAIL;
  for (const auto& tool : DirectChildren(part, "QORIBasicTool")) {
    const auto mechanical = As<QORIMechanicalTool>(tool);
    if (tool == root || (mechanical && mechanical->GetBooleanOperation())) continue;
    AppendBranch(tool, full, tops);
  }
  return full.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QORZvrReorderGraphServices::AddReceivingBodies(const List& objects, const QORBaseUnknown_var& root, List& full,
                                                       List& tops) {
  List solids;
  for (const auto& object : objects)
    if (IsASolid(object)) solids.Append(object);
  if (solids.IsEmpty()) return E_FAIL;
  QORBaseUnknown_var first;
  bool anyOpens = false;
  for (const auto& solid : solids) {
    if (!CannotOpen(solid, QORBaseUnknown_var())) {
      anyOpens = true;
    } else if (!first) {
      first = solid;
    }
  }
  if (!anyOpens) return E_FAIL;
  if (!first) first = solids[solids.Size()];
  if (LeavesFatherWithoutFirstSolid(objects)) return E_FAIL;
  const QORISpecObject_var part = PartOf(objects[1]);
  bool added = false;
  for (const auto& body : DirectChildren(part, "QORIMechanicalTool")) {
    if (body == root || !CanReceive(body, first, objects)) continue;
    AppendBranch(body, full, tops);
    added = true;
  }
  return added ? S_OK : E_FAIL;
}

HRESULT QORZvrReorderGraphServices::FilterSolidCandidates(const QORBaseUnknown_var& head, const List& solids,
                                                          QORZviReorderPosition position, List& candidates) {
  if (solids.IsEmpty() || !As<QORIMechanicalTool>(head)) return S_OK;
  Clearing work(candidates);
  for (const auto& body : GatheredBodies(head)) CloseBody(work, body, solids[1], position);
  CloseAfterLastResult(work, solids, position);
  candidates = work.Kept();
  return S_OK;
}
