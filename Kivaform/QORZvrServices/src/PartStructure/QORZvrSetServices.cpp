// The questions on the part's sets and bodies, and the roads from a feature to the sets, roots and
// federators above it.

#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingCache.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"

HRESULT QORZvrSetServices::GetComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components,
                                         int flag) {
  return QORZvlSetServices::GetComponents(object, components, flag);
}
HRESULT QORZvrSetServices::GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set) {
  return QORZvlSetServices::GetDirectSet(object, set);
}
HRESULT QORZvrSetServices::GetPublicComponents(const QORBaseUnknown_var& object,
                                               QORListValQORBaseUnknown_var& components, const QORIID* iid, int flag) {
  return QORZvlSetServices::GetPublicComponents(object, components, iid, flag);
}
HRESULT QORZvrSetServices::GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                                      const QORBaseUnknown_var& reference) {
  return QORZvlSetServices::GetRootSet(object, root, reference);
}
QORBaseUnknown_var QORZvrSetServices::GetSolidRoot(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::GetSolidRoot(object);
}

HRESULT QORZvrSetServices::IsABody(const QORBaseUnknown_var& object) { return QORZvlSetServices::IsABody(object); }
HRESULT QORZvrSetServices::IsAFederator(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsAFederator(object);
}
HRESULT QORZvrSetServices::IsAGS(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return QORZvlSetServices::IsAGS(object, status);
}
HRESULT QORZvrSetServices::IsAGSOrAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return QORZvlSetServices::IsAGSOrAnOGS(object, status);
}
HRESULT QORZvrSetServices::IsAPrivateSet(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsAPrivateSet(object);
}
HRESULT QORZvrSetServices::IsARootSet(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsARootSet(object);
}
HRESULT QORZvrSetServices::IsASet(const QORBaseUnknown_var& object) { return QORZvlSetServices::IsASet(object); }
HRESULT QORZvrSetServices::IsASolidBody(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsASolidBody(object);
}
HRESULT QORZvrSetServices::IsASolidSet(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsASolidSet(object);
}
HRESULT QORZvrSetServices::IsASurfaceSet(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return QORZvlSetServices::IsASurfaceSet(object, status);
}
HRESULT QORZvrSetServices::IsAggregatedUnderMechanicalPart(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsAggregatedUnderMechanicalPart(object);
}
HRESULT QORZvrSetServices::IsAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return QORZvlSetServices::IsAnOGS(object, status);
}
HRESULT QORZvrSetServices::IsAnOrderedSet(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return QORZvlSetServices::IsAnOrderedSet(object, status);
}
HRESULT QORZvrSetServices::IsInsideAPrivateSet(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsInsideAPrivateSet(object);
}
HRESULT QORZvrSetServices::IsInsideOrderedRoot(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsInsideOrderedRoot(object);
}
HRESULT QORZvrSetServices::IsThePartBody(const QORBaseUnknown_var& object) {
  return QORZvlSetServices::IsThePartBody(object);
}
HRESULT QORZvrSetServices::IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set) {
  return QORZvlSetServices::IsUnderSet(object, set);
}

namespace {
enum class RootStep { Stop, Candidate, Climb };

/// What one object on the way up does to the ordered root: a solid body, the part and an unordered
/// geometrical set end the walk; a hybrid body and an ordered geometrical set are the new candidate.
RootStep OrderedRootStep(const QORISpecObject_var& current) {
  if (current->IsAKindOf("MechanicalTool") || current->IsAKindOf("MechanicalPart")) return RootStep::Stop;
  if (current->IsAKindOf("HybridBody")) return RootStep::Candidate;
  if (current->IsAKindOf("WFSTool")) {
    return QORZvlSetServices::IsAnOGS(current, 0) == S_OK ? RootStep::Candidate : RootStep::Stop;
  }
  return RootStep::Climb;
}

QORBaseUnknown_var WalkToOrderedRoot(const QORBaseUnknown_var& object) {
  QORISpecObject_var candidate;
  for (auto current = As<QORISpecObject>(object); current; current = current->GetFather()) {
    if (!current->GetMetaObject()) return QORBaseUnknown_var();
    const RootStep step = OrderedRootStep(current);
    if (step == RootStep::Stop) break;
    if (step == RootStep::Candidate) candidate = current;
  }
  return candidate;
}

}  // namespace

QORBaseUnknown_var QORZvrSetServices::GetOrderedRoot(const QORBaseUnknown_var& object) {
  if (!object) return QORBaseUnknown_var();
  QORBaseUnknown_var cached;
  if (QORZvrOrderingCache::GetOrderedRoot(object, cached) == S_OK) return cached;
  return WalkToOrderedRoot(object);
}

QORBaseUnknown_var QORZvrSetServices::GetFederator(const QORBaseUnknown_var& object,
                                                   const QORZvrVirtualPositioning* positioning) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return QORBaseUnknown_var();
  const QORBaseUnknown_var candidate = positioning ? positioning->GetVirtualFather(object) : feature->GetFather();
  // A solid body under the part that a boolean operation consumes is federated by that operation.
  if (candidate && candidate->IsAKindOf("MechanicalPart") && object->IsAKindOf("MechanicalTool"))
    if (const auto tool = As<QORIMechanicalTool>(object))
      if (const QORISpecObject_var operation = tool->GetBooleanOperation()) return operation;
  return candidate;
}
