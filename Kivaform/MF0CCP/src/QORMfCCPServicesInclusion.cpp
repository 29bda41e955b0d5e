// What a paste may include where: the inclusion of a pasted object in a target, shape bodies in sets,
// user features copied as results, and the deletes that an aggregated geometry refuses.

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrInWorkObjectServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

// Answers whether an object may be pasted, copied or deleted, without changing the model.
// CanInclude is the main question: it works out the real destination from the target and the
// position, lets that destination's aggregation rules decide first, and falls back on where the
// object lies and what kind it is. Its answers have three values: S_OK for a full yes, S_FALSE for
// no objection, and E_FAIL for a refusal. Callers that test for S_OK therefore treat S_FALSE as a
// no, as the placement code does before it puts an element beside a set.
constexpr QORZviSetStatus kAnySet = 0;
constexpr QORZviSetStatus kPrivateSet = 2;
/// The paste positions: after the target in its father, or inside it.
constexpr int kAfterTarget = 1;
// With this position the target is itself the destination, while kAfterTarget makes its father the
// destination.
constexpr int kInsideTarget = 2;

// A null feature, or one that keeps no properties, carries no volume.
bool CarriesVolume(const QORISpecObject_var& feature) {
  const auto properties = feature ? As<QORIProperty>(feature) : QORIProperty_var();
  return properties && properties->HasProperty("volume");
}

/// A target that cannot be worked in and is the last child of its father lets nothing be pasted after it.
bool IsLastChildOutOfWork(const QORISpecObject_var& target, const QORISpecObject_var& father) {
  // Starts at 1 so that a target counts as workable unless the service says otherwise.
  unsigned char can = 1;
  QORZvrInWorkObjectServices::CanBeInWorkObject(target, can);
  const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (can || !children) return false;
  // Positions count from 1, so the last child's position equals the number of children: with three
  // children, position 3 gives true and position 2 gives false.
  return children->GetPosition(target) == children->GetDirectChildren(QORISpecObject::InterfaceName()).Size();
}

/// A solid that lies in the main body of its part, or in a body directly under the part.
bool LiesInThePartsSolidBody(const QORISpecObject_var& object) {
  const QORISpecObject_var body = object->GetFather();
  const QORISpecObject_var part = body ? body->GetFather() : QORISpecObject_var();
  // Two levels are checked: the direct father must be a solid body and the father of that body
  // must be the part. A solid nested deeper fails here.
  if (QORZvrSetServices::IsASolidBody(body) != S_OK || !part || !As<QORIPrtPart>(part)) return false;
  const auto container = As<QORIPrtContainer>(object->GetFeatContainer());
  const QORISpecObject_var ownPart = container ? container->GetPart() : QORISpecObject_var();
  const auto prtPart = ownPart ? As<QORIPrtPart>(ownPart) : QORIPrtPart_var();
  if (!prtPart) return false;
  // Either match is enough: the body is the main tool of the part that owns the object's
  // container, or that part is the one directly above the body.
  return prtPart->GetMainTool() == body || ownPart == part;
}

/// The last rule: an object of a functional body or set raises no objection; anything else is refused.
HRESULT ByFunctionalFather(const QORISpecObject_var& object) {
  const QORISpecObject_var father = object->GetFather();
  return father && (father->IsSubTypeOf("FunctionalBody") || father->IsSubTypeOf("RootFunctionalSet")) ? S_FALSE
                                                                                                       : E_FAIL;
}

// Decides by the kind of object once the aggregation rules have not agreed. It yields S_FALSE or
// E_FAIL, not S_OK. Solids are judged by where they lie now, shapes by whether the destination is
// a solid body, and objects without 3D behaviour by being annotations. What matches none of these
// goes on to ByFunctionalFather.
HRESULT ByKind(const QORISpecObject_var& destination, const QORISpecObject_var& object) {
  const auto behaviour = As<QORIMf3DBehavior>(object);
  if (!behaviour) return QORZvrTypeServices::IsAnAnnotation(object) == S_OK ? S_FALSE : ByFunctionalFather(object);
  if (behaviour->IsASolid() == S_OK) return LiesInThePartsSolidBody(object) ? S_FALSE : ByFunctionalFather(object);
  if (behaviour->IsAShape() == S_OK && QORZvrSetServices::IsASolidBody(destination) == S_OK) return S_FALSE;
  return ByFunctionalFather(object);
}

}  // namespace

// Only user features can be turned down, and of those only the ones whose result is a solid. A
// user feature without 3D behaviour is accepted.
unsigned char QORMfCCPServices::CanBeCopiedARorARWL(const QORISpecObject_var& feature) {
  if (!feature) return 0;
  if (QORZviUdfServices::IsAUserFeature(feature) != S_OK) return 1;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  return behaviour && behaviour->IsASolid() == S_OK ? 0 : 1;
}

HRESULT QORMfCCPServices::CanInclude(const QORISpecObject_var& target, const QORISpecObject_var& object, int position) {
  if (!target || !object) return E_FAIL;
  QORISpecObject_var destination = target;
  if (position == kAfterTarget) {
    destination = target->GetFather();
    if (IsLastChildOutOfWork(target, destination)) return E_FAIL;
  }
  // Asked before the aggregation rules, so a knowledge element gets S_FALSE even when the
  // destination has no such rules.
  if (QORZvrTypeServices::IsAKnowledgeElement(object) == S_OK) return S_FALSE;
  const auto rules = destination ? As<QORIZviAggregationRules>(destination) : QORIZviAggregationRules_var();
  // This also covers a target without a father when pasting after it, since the destination is
  // then null.
  if (!rules) return E_FAIL;
  if (rules->CanAggregate(object, 1) == S_OK) return S_OK;
  if (QORMfGraphServices::IsUnderPart(object)) {
    // An axis system pasted inside an ordered set is the one case under a part that is raised from
    // S_FALSE to S_OK. Testing the target is enough because it is the destination for this
    // position.
    const bool axisIntoOrderedSet = As<QORIMf3DAxisSystem>(object) && position == kInsideTarget &&
                                    QORZvrSetServices::IsAnOrderedSet(target, kAnySet) == S_OK;
    return axisIntoOrderedSet ? S_OK : S_FALSE;
  }
  return ByKind(destination, object);
}

// Returns 1 when allowed and 0 when not. A private set refuses whatever the feature is. A body
// refuses a volume only in the QORPrtCont format, so the same volume in another format gives 1.
int QORMfCCPServices::IsShapeBodyAllowedForPaste(const QORISpecObject_var& feature, const QORISpecObject_var& set,
                                                 const QORIContainer_var&, const QORFormat* format) {
  if (QORZvrSetServices::IsAGSOrAnOGS(set, kPrivateSet) == S_OK) return 0;
  if (QORFormatIs(format, "QORPrtCont") && QORZvrSetServices::IsABody(set) == S_OK && CarriesVolume(feature)) return 0;
  return 1;
}

// Refusal is the default: it returns 1 when the geometry has no 3D behaviour or the object offers
// no structure analysis.
unsigned char QORMfCCPServices::RefuseDeleteOnAggregatedGeom(const QORISpecObject_var& geometry,
                                                             const QORBaseUnknown_var& object) {
  const auto datum = geometry ? As<QORIMf3DBehavior>(geometry) : QORIMf3DBehavior_var();
  const auto analysis = object ? As<QORIStructureAnalyse>(object) : QORIStructureAnalyse_var();
  if (!datum || !SUCCEEDED(datum->IsADatum()) || !analysis) return 1;
  QORListValQORBaseUnknown_var related;
  analysis->AnalyseDirectParents(QORBaseUnknown::InterfaceName(), related);
  // Geometry among the object's direct parents is still in use by it, so the delete is refused.
  return related.Locate(geometry) ? 1 : 0;
}
