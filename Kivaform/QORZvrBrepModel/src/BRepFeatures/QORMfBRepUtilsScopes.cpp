// The scopes in which B-rep accesses and B-rep features are selected and resolved: the father that shares a
// B-rep feature's scope, a node's default selecting scope, the support of a mono-fond resolution, the element
// type of an access in its feature's body, and the old face look-up through the graph.

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

/// The part's main body, the feature its "MainTool" attribute names; its solid feature, its "ResultOUT".
constexpr const char* kMainBody = "MainTool";

// An absent feature, a missing attribute and one without a value all give an empty result, so
// SolidOfMainBody can feed one lookup straight into the next without a check.
QORISpecObject_var Named(const QORISpecObject_var& feature, const char* attribute) {
  const QORISpecAttribute_var found = feature ? feature->GetAttribute(attribute) : QORISpecAttribute_var();
  return found && found->IsValuated() ? As<QORISpecObject>(found->GetObject()) : QORISpecObject_var();
}

QORISpecObject_var SolidOfMainBody(const QORIPrtPart_var& part) {
  return Named(Named(As<QORISpecObject>(part), kMainBody), MaResultOUT);
}

/// The master feature of the feature that provides the feature's input shape; empty when none.
QORISpecObject_var NextMasterUpTheShapeInputs(const QORISpecObject_var& feature) {
  const auto shape = As<QORIShapeInOutAccess>(feature);
  if (!shape) return {};
  QORISpecObject_var input;
  if (FAILED(shape->GetFeatureInOnCurrentContext(input)) || !input) return {};
  return QORMfProceduralServices::GetMasterFeature(input, 0);
}

bool ListsNode(QORBrpScope* scope, QORBrpObject* node) { return QORMfGNServices::IsInScope(node, scope) > 0; }

}  // namespace

QORISpecObject_var QORMfBRepUtils::GetFatherGeomElemWithSameScope(const QORIMfBRep_var& brep) {
  QORMfAssume(bool(brep), "!!brepSupport");
  const auto spec = As<QORISpecObject>(brep);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  if (!As<QORIGeometricalElement>(father)) return {};
  QORBrpScope* fatherScope = QORMfGNServices::GetScope(father, nullptr, 0);
  QORBrpGraph* graph = fatherScope ? QORMfGNServices::GetGraph(father) : nullptr;
  // The B-rep's scope is looked up in the father's graph, while the father's own scope is asked
  // for with a null graph. Each step depends on the one before, so a missing father scope leaves
  // all three pointers null.
  QORBrpScope* brepScope = graph ? QORMfGNServices::GetScope(spec, graph, 0) : nullptr;
  if (!fatherScope || !graph || !brepScope) return {};
  return QORMfGNServices::Scope1IncluedScope2Nodes(fatherScope, brepScope) ? father : QORISpecObject_var();
}

// Falls back to the node's creating scope, so the result is never null. A different scope is
// chosen only if it lists the node.
QORBrpScope* QORMfBRepUtils::GetDefaultSelectingScope(QORBrpObject* node, const QORIPrtPart_var& part) {
  if (!node) QORMfRaiseNull(L"node");
  QORBrpScope* creating = node->GetScope();
  if (!creating) QORMfRaiseNull(L"creatingScope");
  const QORISpecObject_var solid = SolidOfMainBody(part);
  if (!solid) return creating;
  // Once the solid has a scope, that scope settles the answer either way; the walk below runs only
  // for a solid without one.
  if (QORBrpScope* scope = QORMfGNServices::GetScope(solid, nullptr, 0))
    return scope != creating && ListsNode(scope, node) ? scope : creating;
  QORISpecObject_var current = QORMfProceduralServices::GetMasterFeature(solid, 0);
  // The nearest feature up the inputs that has a scope decides, and those without one are stepped
  // over. If C takes its shape from B and B from A, and B has no scope but A has, A's scope is
  // returned when it lists the node, otherwise the creating scope, with nothing above A tried. The
  // scope of the starting master is not tested.
  while (current) {
    const QORISpecObject_var next = NextMasterUpTheShapeInputs(current);
    if (!next || next == current) break;
    if (QORBrpScope* scope = QORMfGNServices::GetScope(next, nullptr, 0)) {
      if (scope == creating || ListsNode(scope, node)) return scope;
      break;
    }
    current = next;
  }
  return creating;
}

// Gives 1 and fills the support only when, in a mono-fond mode, the access has a selector whose
// derived form cannot be solved in the scope. In the other cases it gives 0 and leaves the
// caller's support as it was; having no derived selector counts as solvable.
int QORMfBRepUtils::GetValidSupportForResolution(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                 const QORBaseUnknown_var&, std::uint32_t mode, QORBrpScope* scope,
                                                 QORISpecObject_var& support) {
  QORMfAssume(bool(access), "!!BRep");
  QORMfAssume(scope != nullptr, "iScopeSupport");
  const auto priv = As<QORIBRepAccessPriv>(access);
  QORMfAssume(bool(priv), "!!BRepPriv");
  if (GetBRepFondType(mode) != MfMonoFondType) return 0;
  QORZvrHandedSelector selector(*priv, priv->GetSelector());
  if (!selector) return 0;
  const QORReportSelect_var derived = QORMfBRepResolve::GetSelector(selector, type);
  const bool solvable = !derived || QORMfBRepResolve::IsSolvable(derived.Get(), scope, mode);
  // Handed back after its last use and ahead of both returns, so the solvable and unsolvable
  // outcomes treat it alike.
  selector.GiveBack();
  if (solvable) return 0;
  support = priv->GetSupportFeature();
  return 1;
}

QORMfBRepAccessElementType QORMfBRepUtils::GetFtrBRepElementType(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                                 const QORBaseUnknown_var& support, std::uint32_t mode,
                                                                 QORBrpScope** scope) {
  QORMfAssume(bool(access), "!!iBA");
  QORMfBRepAccessElementType element = MfUndeterminedElement;
  // The element type is assigned last, so an exception caught below still yields the undetermined
  // type.
  try {
    const QORTopology_var topology = access->GetTopology();
    const auto priv = As<QORIBRepAccessPriv>(access);
    if (!priv) QORMfRaiseNull(L"brepPriv");
    const QORISpecObject_var feature = priv->GetSupportSpec(type, As<QORISpecObject>(support), mode);
    if (!feature) return element;
    QORBrpScope* resolved = QORMfGNServices::GetScope(feature, nullptr, 0);
    // Written even if the body or cell test then fails, and set to null when the feature has no
    // scope, but left untouched when no feature is found, so a caller should initialise its
    // pointer.
    if (scope) *scope = resolved;
    const QORBody_var body = resolved ? QORMfGNServices::GetBody(resolved) : QORBody_var();
    auto* cell = CellOf(topology);
    if (body && cell && body->ContainsCell(cell)) element = QORMfTopoServices::GetBRepAccessElementType(topology, body);
  } catch (const QORThrown& error) {
    error.Flush();
  }
  return element;
}

QORIRSur_var QORMfBRepUtils::OldGetRSur(const QORFace_var& face, const QORIContainer_var& container) {
  QORBrpGraph* graph = GetGraph(container);
  if (!graph || !face) return {};
  QORListPtrQORBrpScope scopes;
  graph->GetSortedScopes(scopes);
  QORListPtrQORBrpObject nodes;
  // Searching stops at the first scope, in sorted order, that yields nodes; the remaining scopes
  // are passed over, so nodes of several scopes are not mixed.
  for (QORBrpScope* scope : scopes)
    if (nodes.IsEmpty()) scope->FindNodesAssociatedToObject(face, nodes);
  if (nodes.IsEmpty()) return {};
  QORBRepAccessFactory* factory = GetInternalBRepAccessFactory(nodes[1]);
  const QORIBRepAccess_var first =
      factory ? factory->DecodeNodeInScope(nodes[1], nodes[1]->GetScope(), MfSelectInitReuse) : QORIBRepAccess_var();
  // A null factory leaves the access empty and stops here, which is why the factory can be used
  // unchecked further down.
  if (!As<QORIRSur>(first) || !As<QORIBRepAccessPriv>(first)) return {};
  QORBrpScope* scope = QORMfGNServices::GetScope(first->GetFeature(), nullptr, 0);
  if (!scope) return {};
  // The first access only served to find the feature; the face is decoded anew in that feature's
  // scope, which may differ from the node's own.
  return As<QORIRSur>(factory->DecodeInScope(QORTopology_var(face.Get()), scope, MfSelectInitNew));
}
