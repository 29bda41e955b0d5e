// The topological instances of a part: the cells of its bodies' results and of its shown geometrical
// elements.

#include <memory>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Kivaform/KnowledgeIntegration/QORZvInstanceMFExt.h"
#include "Kivaform/KnowledgeIntegration/QORZvKnqCellAsInstance.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

// Hands a visitor the instances that the base adapter finds and, in a topological context only,
// one instance for each cell found in the part. Two walks, over the results of the part's free
// tools and over the shown elements of its geometrical sets, both end in VisitCells, which turns a
// feature's body into cell instances. They share the B-rep container, which is fetched once at the
// start.
QOR_REGISTER(QORMfInstancesProviderExt)
    .Kind(3)
    .Base("QORKnqBasicAdapter")
    .Extends("MechanicalPart")
    .Component("Kivaform")
    .Answers<QORIInstancesProvider>();

namespace {
/// The status of a geometrical element whose cells are shown.
constexpr int kShownStatus = 0;
}  // namespace

void QORMfInstancesProviderExt::FindInstances(const QORIInstancesVisitor_var& visitor) {
  if (!visitor) return;
  QORKnqBasicAdapter::FindInstances(visitor);
  if (!visitor->IsInContext(QORUnicodeString("TopologicalContext"))) return;
  const auto spec = As<QORISpecObject>(Identity());
  // VisitBodies uses the part interface without testing it, so this check has to come before that
  // call.
  if (!spec || !As<QORIPrtPart>(Identity())) return;
  const auto container = As<QORIPrtContainer>(spec->GetFeatContainer());
  if (!container) return;
  const QORIContainer_var breps = container->GetBRepContainer();
  VisitBodies(visitor, breps);
  VisitGeometricalSets(visitor, breps);
}

void QORMfInstancesProviderExt::VisitBodies(const QORIInstancesVisitor_var& visitor,
                                            const QORIContainer_var& brepContainer) {
  for (const QORISpecObject_var& body : As<QORIPrtPart>(Identity())->GetFreeTools()) {
    const auto solid = As<QORIPrtSolidManagement>(body);
    const QORISpecAttribute_var result = solid ? solid->GetResultOUT() : QORISpecAttribute_var();
    const auto value = result ? As<QORISpecObject>(result->GetObject()) : QORISpecObject_var();
    if (value) VisitCells(value, visitor, brepContainer);
  }
}

void QORMfInstancesProviderExt::VisitGeometricalSets(const QORIInstancesVisitor_var& visitor,
                                                     const QORIContainer_var& brepContainer) {
  const auto descendants = As<QORIDescendants>(Identity());
  if (!descendants) return;
  // The sets come from GetAllChildren but the elements from GetDirectChildren, so an element is
  // reached through its own set and not again through an enclosing one.
  for (const QORISpecObject_var& set : descendants->GetAllChildren(QORIWFSTool::InterfaceName())) {
    const auto children = As<QORIDescendants>(set);
    if (!children) continue;
    for (const QORISpecObject_var& element : children->GetDirectChildren(QORIGeometricalElement::InterfaceName())) {
      const auto visu = As<QORIMechanicalVisu>(element);
      if (visu && visu->GetShowStatus() == kShownStatus) VisitCells(element, visitor, brepContainer);
    }
  }
}

void QORMfInstancesProviderExt::VisitCells(const QORISpecObject_var& feature, const QORIInstancesVisitor_var& visitor,
                                           const QORIContainer_var& brepContainer) {
  if (!feature || !visitor || !brepContainer) return;
  // The list is owned here and freed on return. It counts from 1, so the size test must come
  // before entry 1 is read; an entry that is no QORBody gives an empty handle, and the feature is
  // skipped.
  const std::unique_ptr<QORListValQORBaseUnknown_var> bodies = feature->GetImplementationValue("QORBody");
  const QORBody_var body =
      bodies && bodies->Size() > 0 ? QORBody_var(dynamic_cast<QORBody*>((*bodies)[1].Get())) : QORBody_var();
  if (!body) return;
  const auto ownPath = As<QORIPathAccess>(feature);
  for (QORCell* cell : body->GetAllCells(-1)) {
    const QORCell_var held(cell);
    // A cell that cannot be decoded is not dropped: its instance then takes the path of the
    // feature, and a null path when the feature has none either.
    const QORIBRepAccess_var access = QORBRepDecode(brepContainer, held, body);
    const auto accessPath = access ? As<QORIPathAccess>(access) : QORIPathAccess_var();
    const QORPathElement_var path = accessPath ? accessPath->GetPathElement()
                                    : ownPath  ? ownPath->GetPathElement()
                                               : QORPathElement_var();
    visitor->Visit(As<QORIInstance>(QORMake<QORZvKnqCellAsInstance>(held, path)));
  }
}
