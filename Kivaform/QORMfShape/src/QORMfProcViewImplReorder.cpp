// Moving a shape feature inside its body: it is taken out of the chain and inserted again at the new
// destination. And how far up it may go: the last of the features that its inputs need.

#include <algorithm>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIMfShapeCCP.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfShape/QORMfProcViewImpl.h"

namespace {
constexpr const char* kSource = "Kivaform/QORMfShape/src/QORMfProcViewImplReorder";

/// The mark a feature carries between its extraction and its insertion, so that the body's first shape
/// feature is not taken from it.
constexpr const char* kReorderInProgress = "ReorderInProgress";

/// A feature that an undo or a removal took out of its document has no chain to leave or to enter: the
/// reorder is refused, as the reorder command refuses it, before anything moves.
void RefuseOutOfDocument(const QORISpecObject_var& feature, int line) {
  if (!feature || feature->GetFeatContainer()) return;
  const auto refusal = QORMake<QORMfError>(QORMfErrorId::Plain, "NotInPart", "QORZvrReorderError");
  refusal->SetNLSParameters({AliasOf(feature)});
  QORMfRaise(QORRaiseSite::ErrorTrace, kSource, line, *refusal);
}

void AddOnce(QORListValQORISpecObject_var& list, const QORISpecObject_var& feature) {
  if (feature && !Holds(list, feature)) list.Append(feature);
}

QORIPrtProceduralView_var ViewOf(const QORISpecObject_var& feature) {
  const auto view = As<QORIPrtProceduralView>(feature);
  if (!view) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIPrtProceduralView");
  return view;
}

void Mark(const QORISpecObject_var& feature) {
  if (const auto properties = As<QORIProperty>(feature)) properties->SetProperty(kReorderInProgress, {}, 0);
}

void Unmark(const QORISpecObject_var& feature) {
  if (const auto properties = As<QORIProperty>(feature)) properties->RemoveProperty(kReorderInProgress);
}

/// Where the feature now stands: after the child listed before it, or at the top of its father.
QORISpecObject_var PreviousSiblingOrFather(const QORISpecObject_var& feature) {
  const QORISpecObject_var father = feature->GetFather();
  const auto children = As<QORIDescendants>(father);
  if (!children) return {};
  const int position = children->GetPosition(feature);
  return position > 1 ? children->GetChildAtPosition(position - 1) : father;
}

/// The feature that a destination picked in the tree stands for, when the feature knows one.
QORISpecObject_var EffectiveTarget(const QORISpecObject_var& feature, const QORISpecObject_var& destination) {
  const auto ccp = As<QORIMfShapeCCP>(feature);
  const auto path = As<QORIPathAccess>(destination);
  if (!ccp || !path) return destination;
  const QORPathElement_var element = path->GetPathElement();
  if (!element) return destination;
  const QORISpecObject_var mapped = ccp->GetFeatureFromPath(element.Get());
  return mapped ? mapped : destination;
}

/// The specifications that a B-rep feature's resolution needs, its support included unless the support
/// is the chain attribute of its shape body.
QORListValQORISpecObject_var NeededBy(const QORIMfBRep_var& brep) {
  QORListValQORISpecObject_var needed;
  brep->ListNecessaryFeatures(needed);
  if (As<QORIMfBRepPriv>(brep) && !brep->IsSupportOnShapeInOut())
    if (const QORISpecObject_var support = brep->GetSupport()) needed.Append(support);
  return needed;
}

bool HoldsOneOf(const QORISpecObject_var& set, const QORListValQORISpecObject_var& needed) {
  for (const auto& entry : needed)
    if (entry && SameObject(entry->GetFather(), set)) return true;
  return false;
}

/// Walks up the chain from the feature's previous shape while the B-rep feature still resolves and no
/// geometrical set holding one of its inputs is met; selects the shape just after the stopping place.
void WalkForBRep(const QORIMfBRep_var& brep, const QORIShapeFeatureBody_var& start, const QORISpecObject_var& father,
                 QORListValQORISpecObject_var& selected) {
  const QORListValQORISpecObject_var needed = NeededBy(brep);
  const bool anyView = std::any_of(needed.begin(), needed.end(),
                                   [](const QORISpecObject_var& entry) { return As<QORIPrtProceduralView>(entry); });
  if (!anyView || !start) return;
  QORIShapeFeatureBody_var current = start;
  QORIShapeFeatureBody_var next = current->GetNextShape();
  QORListValQORISpecObject_var irrelevant;
  bool limitReached = false;
  while (current && !Holds(selected, next)) {
    const QORISpecObject_var spec = As<QORISpecObject>(current);
    if (As<QORIWFSTool>(current)) {
      if (HoldsOneOf(spec, needed)) {
        limitReached = true;
        break;
      }
      irrelevant.Append(spec);
    } else if (!brep->IsSolvable(spec)) {
      limitReached = true;
      break;
    }
    current = current->GetPreviousShape();
    next = current ? current->GetNextShape() : QORIShapeFeatureBody_var();
  }
  if (limitReached) {
    QORIShapeFeatureBody_var candidate = next;
    while (candidate && Holds(irrelevant, candidate)) candidate = candidate->GetNextShape();
    AddOnce(selected, As<QORISpecObject>(candidate));
    return;
  }
  if (!current && !next && father) AddOnce(selected, father);
}

/// A solid that starts the father body bounds the feature too.
void SelectStartingSolid(const QORISpecObject_var& father, QORListValQORISpecObject_var& selected) {
  const auto tool = As<QORIMechanicalTool>(father);
  if (!tool) return;
  const QORISpecObject_var first = tool->GetFirstShapeFeature();
  if (first && first->IsSubTypeOf(MfSolidGeom) && !first->IsSubTypeOf(MfShapeFeature)) AddOnce(selected, first);
}
}  // namespace

void QORMfProcViewImpl::Reorder(const QORISpecObject_var& destination) {
  const QORISpecObject_var feature = Feature();
  const QORIPrtProceduralView_var view = ViewOf(feature);
  RefuseOutOfDocument(feature, __LINE__);
  RefuseOutOfDocument(destination, __LINE__);
  const QORISpecObject_var formerPlace = PreviousSiblingOrFather(feature);
  view->ExtractFromProceduralView();
  Mark(feature);
  try {
    view->InsertInProceduralView(EffectiveTarget(feature, destination));
  } catch (...) {
    // A refused destination must not leave the feature out of its chain: it goes back where it was.
    Unmark(feature);
    if (formerPlace) view->InsertInProceduralView(formerPlace);
    throw;
  }
  Unmark(feature);
}

void QORMfProcViewImpl::GetLimitPositionsForReorder(QORListValQORISpecObject_var& limits) {
  const QORISpecObject_var feature = Feature();
  const auto shape = As<QORIShapeFeatureBody>(feature);
  if (!shape) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIShapeFeatureBody");
  const QORISpecObject_var father = feature->GetFather();
  const QORIShapeFeatureBody_var start = shape->GetPreviousShape();

  QORListValQORISpecObject_var impacted, selected;
  GetImpactedSpecifications(impacted);
  for (const auto& specification : impacted) {
    if (As<QORIShapeFeatureBody>(specification))
      AddOnce(selected, specification);
    else if (const auto brep = As<QORIMfBRep>(specification))
      WalkForBRep(brep, start, father, selected);
  }
  SelectStartingSolid(father, selected);

  if (selected.Size() == 1) {
    limits.Append(selected[1]);
    return;
  }
  QORListValQORBaseUnknown_var candidates;
  for (const auto& entry : selected) candidates.Append(entry);
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  if (!mechanical) return;
  if (const auto last = mechanical->GetLastParents("QORISpecObject", candidates))
    for (const auto& entry : *last) limits.Append(entry);
}
