// The places a group may take in the part: any place the receiving set accepts for a group free of the
// rest of its body, an empty tool of the part for a body under the part, and for a linked group the places
// of each top between the last feature it rests on and the first feature that rests on it.

#include <algorithm>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORMfOrderedOperation.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/src/QORZvrReorderStructure.h"

using List = QORListValQORBaseUnknown_var;
using Graph = QORZvrReorderGraphServices;
using QORZvrReorderStructure::ExpandedContentOf;

namespace {

void Split(const List& objects, List& solids, List& others) {
  for (const auto& object : objects) (IsASolid(object) ? solids : others).Append(object);
}

bool IsContextual(const QORBaseUnknown_var& feature) {
  const auto properties = As<QORIShapeFeatureProperties>(feature);
  return properties && properties->IsAContextualFeature() != 0;
}

bool IsPlainSolid(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  return spec && spec->IsSubTypeOf("Solid") && !spec->IsSubTypeOf("MechanicalShapeFeature");
}

/// The places of the allowed list that the head leaves open to the moved solids: nothing before the head's
/// first plain solid or, for a contextual first solid, before its first solid at all, and nothing from the
/// contextual result of the last solid on when the first solid opens the head.
List FilterSolids(const QORBaseUnknown_var& head, const List& solids, const List& allowed) {
  const auto tool = As<QORIMechanicalTool>(head);
  if (solids.IsEmpty() || !tool) return allowed;
  List work = allowed;
  const auto clear = [&work](int from, int to) {
    for (int index = std::max(from, 1); index <= std::min(to, work.Size()); ++index) work[index] = QORBaseUnknown_var();
  };
  const QORBaseUnknown_var first = tool->GetFirstShapeFeature();
  const int firstAt = first ? work.Locate(first) : 0;
  if (IsPlainSolid(first) && firstAt) clear(1, firstAt - 1);
  if (IsContextual(solids[1])) {
    if (first)
      clear(1, firstAt - 1);
    else
      clear(1, work.Size());
  }
  if (first && solids[1] == first) {
    const auto body = As<QORIShapeFeatureBody>(solids[solids.Size()]);
    const QORBaseUnknown_var result = body ? body->GetResultOUT() : QORBaseUnknown_var();
    if (const int resultAt = result && IsContextual(result) ? work.Locate(result) : 0) clear(resultAt, work.Size());
  }
  List kept;
  for (const auto& entry : work)
    if (entry) kept.Append(entry);
  return kept;
}

}  // namespace

/// The four bounds of one top: the last place a moved feature must stay after and the first place that
/// must stay after it, for the moved solids and for the other moved features.
struct QORMfOrderedOperation::Bounds {
  int parentOthers = 0;
  int childOthers = 0;
  int parentSolids = 0;
  int childSolids = 0;
  bool parentFound = false;
  bool childFound = false;
};

HRESULT QORMfOrderedOperation::GetAuthorizedTargets(const List& objects, List& targets) {
  if (objects.IsEmpty() || !As<QORIBasicTool>(Body())) return E_INVALIDARG;
  Group group;
  if (ClassifyGroup(objects, group) != S_OK) return E_FAIL;
  const QORISpecObject_var part = PartOfBody();
  part_ = QORWeakRef<QORBaseUnknown>(part.Get());
  switch (group.kind) {
    case GroupKind::Autonomous:
      AddTargetsOfPart(objects, part, false, targets);
      break;
    case GroupKind::SingleBody:
      AddTargetsOfPart(objects, part, true, targets);
      break;
    case GroupKind::Linked:
      if (const HRESULT linked = AddTargetsOfLinkedGroup(objects, group, part, targets); FAILED(linked)) return linked;
      break;
  }
  // Nothing goes into or after itself, nor below itself.
  List below = objects;
  for (const auto& object : objects) below.Append(QORMfGraphServices::GetAllGraphChildren(object));
  List kept;
  for (const auto& target : targets)
    if (!below.Locate(target)) kept.Append(target);
  targets = kept;
  return targets.IsEmpty() ? S_FALSE : S_OK;
}

void QORMfOrderedOperation::AddTargetsOfPart(const List& objects, const QORISpecObject_var& part, bool emptyTools,
                                             List& targets) {
  const auto descendants = As<QORIDescendants>(part);
  if (!descendants) return;
  const QORListValQORISpecObject_var candidates =
      emptyTools ? descendants->GetDirectChildren("QORIBasicTool") : descendants->GetAllChildren("QORISpecObject");
  for (const auto& candidate : candidates) {
    if (emptyTools) {
      const auto members = As<QORIDescendants>(candidate);
      if (members && !members->GetDirectChildren("QORISpecObject").IsEmpty()) continue;
    }
    if (PassesAggregationTest(candidate, objects, part)) targets.Append(candidate);
  }
}

HRESULT QORMfOrderedOperation::AddTargetsOfLinkedGroup(const List& objects, const Group& group,
                                                       const QORISpecObject_var& part, List& targets) {
  const List content = ExpandedContentOf(Body(), QORHBNavigServices::ContainerBeforeContent);
  if (content.IsEmpty()) return E_INVALIDARG;
  for (const auto& object : objects)
    if (!content.Locate(object)) return E_INVALIDARG;
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(objects[1], root);
  List skipped;
  List full{root};
  full.Append(ExpandedContentOf(root, QORHBNavigServices::ContainerAfterContent, &group.working, &skipped));
  List tops{root};

  List solids;
  List others;
  Split(group.working, solids, others);
  if (!solids.IsEmpty() && others.IsEmpty()) Graph::AddReceivingBodies(group.working, root, full, tops);
  List moved = group.working;
  Graph::AddMovingContent(moved);
  solids.RemoveAll();
  others.RemoveAll();
  Split(moved, solids, others);

  QORListValQORZvrReorderBRepInfo brepRecords;
  QORListValQORZvrReorderParentChildInfo familyRecords;
  for (int rank = 1; rank <= tops.Size(); ++rank) {
    const Bounds bounds = BoundsOfTop(full, tops, rank, moved, skipped, brepRecords, familyRecords);
    const QORBaseUnknown_var& top = tops[rank];
    List allowed{top};
    Graph::GetAllContent(top, allowed);
    allowed = FilterSolids(top, solids, allowed);
    int low = 0;
    int high = 0;
    if (rank == 1) {
      high = std::min(bounds.childOthers, bounds.childSolids) - (bounds.childFound ? 1 : 0);
      low = bounds.parentFound ? std::max({bounds.parentOthers, bounds.parentSolids, 1}) : 1;
    } else {
      const int next = rank < tops.Size() ? full.Locate(tops[rank + 1]) : full.Size() + 1;
      const int end = std::min(bounds.childOthers, bounds.childSolids);
      if (end == next) targets.Append(top);
      low = std::max({full.Locate(top) + 1, bounds.parentOthers, bounds.parentSolids});
      high = end - 1;
    }
    for (int index = std::max(low, 1); index <= std::min(high, full.Size()); ++index)
      if (allowed.Locate(full[index]) && PassesAggregationTest(full[index], objects, part)) targets.Append(full[index]);
  }
  return S_OK;
}

QORMfOrderedOperation::Bounds QORMfOrderedOperation::BoundsOfTop(
    const List& full, const List& tops, int rank, const List& moved, const List& skipped,
    QORListValQORZvrReorderBRepInfo& brepRecords, QORListValQORZvrReorderParentChildInfo& familyRecords) {
  const int head = full.Locate(tops[rank]);
  const int end = rank < tops.Size() ? full.Locate(tops[rank + 1]) - 1 : full.Size();
  Bounds bounds;
  bounds.parentOthers = bounds.parentSolids = rank == 1 ? 0 : head;
  bounds.childOthers = bounds.childSolids = rank == 1 ? full.Size() : end + 1;
  List slice;
  for (int index = head; index <= end; ++index) slice.Append(full[index]);

  // The bound of one moved feature: the largest index of what it rests on, the smallest of what rests on it.
  const auto widen = [&](const List& found, bool parents, int& bound, bool& any) {
    int kept = 0;
    for (const auto& feature : found)
      if (const int index = full.Locate(feature); index > 0)
        kept = kept == 0 ? index : (parents ? std::max(kept, index) : std::min(kept, index));
    if (kept == 0) return;
    bound = any ? (parents ? std::max(bound, kept) : std::min(bound, kept)) : kept;
    any = true;
  };
  bool parentsOthers = false;
  bool childrenOthers = false;
  bool parentsSolids = false;
  bool childrenSolids = false;
  List solids;
  List others;
  Split(moved, solids, others);
  for (const auto& object : others) {
    if (!full.Locate(object)) continue;
    List parents;
    List children;
    QORBaseUnknown_var holder;
    QORBaseUnknown_var first;
    QORBaseUnknown_var secondary;
    Graph::GetParentsBefore(object, moved, slice, 1, skipped, parents, 0, holder, 0, brepRecords, familyRecords);
    Graph::GetChildrenAfter(object, moved, slice, 1, skipped, children, first, 0, secondary, familyRecords);
    widen(parents, true, bounds.parentOthers, parentsOthers);
    widen(children, false, bounds.childOthers, childrenOthers);
  }
  for (const auto& solid : solids) {
    List parents;
    List children;
    Graph::GetSolidParentsBefore(solid, moved, slice, skipped, parents, 0, brepRecords, familyRecords);
    Graph::GetSolidChildrenAfter(solid, moved, slice, skipped, children, brepRecords, familyRecords);
    widen(parents, true, bounds.parentSolids, parentsSolids);
    widen(children, false, bounds.childSolids, childrenSolids);
  }
  bounds.parentFound = parentsOthers || parentsSolids;
  bounds.childFound = childrenOthers || childrenSolids;
  return bounds;
}
