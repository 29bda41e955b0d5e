// The decode entry points: each finds the B-rep access factory of the feature, scope or body it is given
// and hands it the decoding. Single decodes give a null access for a missing argument, factory, graph or
// scope; errors of the factory reach the caller, except in the two topology forms, which answer E_FAIL.

#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

#include "Host/Kernel/QORFace.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// Every decode of one cell lets the factory read the element type from the topology.
constexpr QORMfBRepAccessElementType kFromTopology = MfElementFromTopology;

/// Resolutions into lists carry their accesses along modification nodes.
constexpr QORMfNodeReportType kListReportType = MfNodeModification;

// A null element gives a null scope; the support form of QORBRepDecode passes that null on, while
// the feature list form stops at it.
QORBrpScope* ResultOutScopeOf(const QORIGeometricalElement_var& element) {
  return element ? QORMfBRepUtils::GetScopeResultOut(element, 0) : nullptr;
}

/// The scope that the container's naming graph associates with the body, and the factory of that scope.
struct BodyScope {
  QORBrpScope* scope = nullptr;
  QORBRepAccessFactory* factory = nullptr;
  // A scope without a factory counts as not found, so callers need this one test before using both
  // pointers.
  explicit operator bool() const { return scope && factory; }
};

// Goes from container to graph, to scope, to factory, and stops at the first that is missing. It
// leaves the factory's naming context alone; ContainerRoad sets it.
BodyScope ScopeOfBody(const QORIContainer_var& container, const QORBody_var& body) {
  BodyScope found;
  if (!container || !body) return found;
  // The host keeps the graph with the container: it is there, loaded, or not at all.
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(container);
  if (!graph) return found;
  found.scope = graph->FindScopeAssociatedTo(body.Get());
  if (found.scope) found.factory = QORMfBRepUtils::GetInternalBRepAccessFactory(found.scope);
  return found;
}

/// The road of the container forms: the naming context of the factory is the container.
BodyScope ContainerRoad(const QORIContainer_var& container, const QORCell_var& cell, const QORBody_var& body) {
  // A null cell ends here, before the graph is searched or the factory's naming context is
  // changed.
  if (!cell) return {};
  BodyScope found = ScopeOfBody(container, body);
  // The context must be set before the caller decodes. It is set on the factory itself, not on the
  // one decode, and is not put back here.
  if (found) found.factory->SetNamingContext(container);
  return found;
}

/// Runs a topology decode, turning an error of the host's class into E_FAIL.
template <class Decode>
HRESULT DecodeTopology(QORIBRepAccess_var& access, Decode decode) {
  // A decode that throws never reaches the assignment, so access keeps its earlier value; a decode
  // that finds nothing sets it to null. Both cases answer E_FAIL unless the error is rethrown.
  try {
    access = decode();
    return access ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError class become a result code; the others go on to the caller. An
    // absorbed error is flushed before the return, since nobody further up will handle it.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
}

// Finds a factory for the face, then lets the given function ask it for the axis, extremity or
// planar sub-element. The factory found through the face's containers comes first; the one that
// made the access is the fallback.
template <class Characteristic>
QORIBRepAccess_var CharacteristicOf(const QORIRSur_var& face, Characteristic characteristic) {
  if (!face) return {};
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(face);
  // An access knows the factory that made it, which its containers do not tell.
  if (!factory)
    if (auto* root = dynamic_cast<QORBRepAccessRootImpl*>(face.Get())) factory = root->GetFactory();
  // The function is called only with a factory at hand, so the lambdas below can take it by
  // reference.
  return factory ? characteristic(*factory, QORIBRepAccess_var(face.Get())) : QORIBRepAccess_var();
}

}  // namespace

// Only the factory is tested here; the cell is handed to DecodeInFeature as it came. The shorter
// forms for a cell in an element end up in this one.
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, const QORIGeometricalElement_var& element,
                                 QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
  if (!factory) return {};
  return factory->DecodeInFeature(cell, As<QORISpecObject>(element), kFromTopology, decodeType, selectType,
                                  MfSelectInitReuse);
}

QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, const QORIGeometricalElement_var& element) {
  return QORBRepDecode(cell, element, MfDecodeDefault, static_cast<QORMfBRepSelectType>(0));
}

// The container plays no part: the element alone leads to the factory.
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var&, const QORCell_var& cell,
                                 const QORIGeometricalElement_var& element) {
  return QORBRepDecode(cell, element);
}

// Like the form without a domain, but the domain goes to the factory with the cell, and there is
// no decode type to choose.
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, const QORTopology_var& domain,
                                 const QORIGeometricalElement_var& element, QORMfBRepSelectType selectType) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
  if (!factory) return {};
  return factory->DecodeInFeatureWithDomain(cell, domain, As<QORISpecObject>(element), kFromTopology, selectType,
                                            MfSelectInitReuse);
}

// The container is not used. The object is first asked for its geometrical element, which then
// leads to the factory.
QORIBRepAccess_var QORBRepDecodeInScope(QORIContainer*, QORCell* cell, QORBaseUnknown* object) {
  const auto element = As<QORIGeometricalElement>(object);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
  if (!factory) return {};
  // Selection type 1 is passed here, where the short form of QORBRepDecode passes 0, so the two
  // calls are not interchangeable.
  return factory->DecodeInFeature(QORCell_var(cell), As<QORISpecObject>(element), kFromTopology, MfDecodeDefault,
                                  static_cast<QORMfBRepSelectType>(1), MfSelectInitReuse);
}

QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, QORBrpScope* scope, QORMfBRepDecodeType decodeType,
                                 QORMfBRepSelectType selectType) {
  // Unlike the element forms, this one tests the cell itself before it looks for a factory.
  if (!cell || !scope) return {};
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) return {};
  return factory->DecodeInScope(cell, scope, kFromTopology, decodeType, selectType, MfSelectInitReuse);
}

QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, QORBrpScope* scope) {
  return QORBRepDecode(cell, scope, MfDecodeDefault, static_cast<QORMfBRepSelectType>(0));
}

// Starts from a naming node instead of a cell: the factory gets an empty cell and an undetermined
// element type, because there is no topology to read the type from.
QORIBRepAccess_var QORBRepDecode(QORBrpObject* node, QORBrpScope* scope) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) return {};
  return factory->DecodeNodeInScope(node, scope, QORCell_var(), MfUndeterminedElement, MfSelectInitReuseForDecode);
}

// Works in the scope that the container's graph associates with the body, and leaves the container
// as the factory's naming context.
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var& container, const QORCell_var& cell, const QORBody_var& body,
                                 QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType) {
  const BodyScope found = ContainerRoad(container, cell, body);
  if (!found) return {};
  return found.factory->DecodeInScope(cell, found.scope, kFromTopology, decodeType, selectType, MfSelectInitReuse);
}

QORIBRepAccess_var QORBRepDecode(const QORIContainer_var& container, const QORCell_var& cell,
                                 const QORTopology_var& domain, const QORBody_var& body,
                                 QORMfBRepSelectType selectType) {
  // Only the cell, container and body are tested on this road; the domain goes to the factory as
  // it is.
  const BodyScope found = ContainerRoad(container, cell, body);
  if (!found) return {};
  return found.factory->DecodeInScopeWithDomain(cell, domain, found.scope, kFromTopology, selectType,
                                                MfSelectInitReuse);
}

// For callers that hold no container: it is looked up from the body, then the container form does
// the rest, including setting the naming context.
QORIBRepAccess_var QORBRepDecodeCellInBody(const QORCell_var& cell, const QORBody_var& body) {
  if (!body) return {};
  const QORIContainer_var container = QORMfBRepUtils::GetBRepContainer(body);
  return QORBRepDecode(container, cell, body, MfDecodeDefault, static_cast<QORMfBRepSelectType>(0));
}

// The container given is ignored in favour of the one found from the body, so passing another
// container does not change the result.
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var&, const QORCell_var& cell, const QORBody_var& body) {
  return QORBRepDecodeCellInBody(cell, body);
}

HRESULT QORBRepDecodeTopologyInBody(QORIBRepAccess_var& access, const QORTopology_var& topology,
                                    const QORBody_var& body) {
  // Missing arguments are answered before the decode starts, and access is then left as it was.
  if (!topology || !body) return E_INVALIDARG;
  return DecodeTopology(access, [&] {
    // The container lookup sits inside the guarded function so that its errors become E_FAIL too.
    const QORIContainer_var container = QORMfBRepUtils::GetBRepContainer(body);
    // ScopeOfBody is called directly, not through ContainerRoad: this decode does not touch the
    // factory's naming context.
    const BodyScope found = ScopeOfBody(container, body);
    // A null access is how the lambda reports a missing scope or factory; DecodeTopology turns it
    // into E_FAIL.
    if (!found) return QORIBRepAccess_var();
    return found.factory->DecodeInScope(topology, found.scope, kFromTopology, MfDecodeDefault,
                                        static_cast<QORMfBRepSelectType>(0), MfSelectInitReuseForDecode);
  });
}

// Same result codes as the body form, but the factory comes from the element and the selection is
// made with MfSelectInitReuse instead of MfSelectInitReuseForDecode.
HRESULT QORBRepDecodeTopologyInGeomElt(QORIBRepAccess_var& access, const QORTopology_var& topology,
                                       const QORIGeometricalElement_var& element) {
  if (!topology || !element) return E_INVALIDARG;
  return DecodeTopology(access, [&] {
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
    if (!factory) return QORIBRepAccess_var();
    return factory->DecodeInFeature(topology, As<QORISpecObject>(element), kFromTopology, MfDecodeDefault,
                                    static_cast<QORMfBRepSelectType>(0), MfSelectInitReuse);
  });
}

// Does not go through a factory here; the raw pointers are wrapped in handles for OldGetRSur.
QORIRSur_var QORBRepDecode(QORIContainer* container, QORFace* face) {
  return QORMfBRepUtils::OldGetRSur(QORFace_var(face), QORIContainer_var(container));
}

// Gives an empty list when the element is null or has no scope. Errors of the label's resolution
// are not caught.
QORListValQORBaseUnknown_var QORBRepDecode(const QORUnicodeString& label, const QORIGeometricalElement_var& element) {
  QORListValQORBaseUnknown_var accesses;
  QORBrpScope* scope = element ? QORMfGNServices::GetScope(As<QORISpecObject>(element), nullptr, 0) : nullptr;
  if (scope) QORMfBRepResolve::ResolveMechanicalExtendedLabel(label, scope, MfSelectInitReuseForDecode, accesses);
  return accesses;
}

// The label's footprint depends on its dimension: for a vertex or an edge it is the first feature
// in procedural order, otherwise features[1]. The accesses are then carried into the element's
// result scope.
QORListValQORBaseUnknown_var QORBRepDecode(const QORListValQORISpecObject_var& features,
                                           const QORListValQORUnicodeString& keywords,
                                           const QORListValQORISpecObject_var& profiles,
                                           const QORIGeometricalElement_var& element) {
  QORListValQORBaseUnknown_var accesses;
  QORBrpScope* scope = ResultOutScopeOf(element);
  if (scope)
    QORMfBRepResolve::ResolveBRep(features, keywords, profiles, scope, kListReportType, MfSelectInitReuseForDecode,
                                  BRepAccessVersion_CURRENT, accesses);
  return accesses;
}

// Finds the cells that the supports share, one dimension below theirs: supports of dimension 2
// need dimension 1, while 2 or more raises an error. The supports must lie in one scope and have
// one dimension. Accesses are appended to the caller's list.
void QORBRepDecode(const QORListValQORBaseUnknown_var& supports, const QORIGeometricalElement_var& element,
                   int dimension, QORListValQORBaseUnknown_var& accesses) {
  // The scope may be null here, and the common cells are then not carried into a feature but
  // returned as decoded in the supports' scope.
  QORMfBRepResolve::ResolveBRep(supports, ResultOutScopeOf(element), dimension, MfSelectInitReuseForDecode,
                                BRepAccessVersion_CURRENT, accesses);
}

// The null scope keeps the accesses in the supports' own scope.
void QORBRepDecode(const QORListValQORBaseUnknown_var& supports, int dimension,
                   QORListValQORBaseUnknown_var& accesses) {
  QORMfBRepResolve::ResolveBRep(supports, nullptr, dimension, MfSelectInitReuseForDecode, BRepAccessVersion_CURRENT,
                                accesses);
}

// The cell is not tested here and goes to the factory as given, as in the extremity and planar
// sub-element forms below.
QORIBRepAccess_var QORBRepDecodeAxis(const QORCell_var& cell, const QORIGeometricalElement_var& element) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
  return factory ? factory->DecodeAxisInFeature(cell, As<QORISpecObject>(element), MfSelectInitReuse)
                 : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepDecodeExtremity(const QORCell_var& cell, const QORIGeometricalElement_var& element) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
  return factory ? factory->DecodeExtremityInFeature(cell, As<QORISpecObject>(element), MfSelectInitReuse)
                 : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepDecodePlanarSubElement(const QORCell_var& cell, const QORIGeometricalElement_var& element) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(element);
  return factory ? factory->DecodePlanarSubElementInFeature(cell, As<QORISpecObject>(element), MfSelectInitReuse)
                 : QORIBRepAccess_var();
}

// Starts from a face access instead of a cell and element; a null face or a face without a factory
// gives a null access.
QORIBRepAccess_var QORBRepDecodeAxis(const QORIRSur_var& face) {
  return CharacteristicOf(face, [](QORBRepAccessFactory& factory, const QORIBRepAccess_var& support) {
    return factory.GetCharacteristicAxis(support);
  });
}

QORIBRepAccess_var QORBRepDecodeExtremity(const QORIRSur_var& face) {
  return CharacteristicOf(face, [](QORBRepAccessFactory& factory, const QORIBRepAccess_var& support) {
    return factory.GetCharacteristicExtremity(support);
  });
}

QORIBRepAccess_var QORBRepDecodePlanarSubElement(const QORIRSur_var& face) {
  return CharacteristicOf(face, [](QORBRepAccessFactory& factory, const QORIBRepAccess_var& support) {
    return factory.GetCharacteristicPlanarSubElement(support);
  });
}

QORListValQORBaseUnknown_var QORBRepDecode(const QORISpecObject_var& feature, const QORUnicodeString& keyword) {
  QORListValQORBaseUnknown_var accesses;
  // A shape feature is no geometrical element: its scope is the one the naming services give it.
  const auto element = As<QORIGeometricalElement>(feature);
  // A geometrical element answers with its own scope, which can differ from what the naming
  // services would give.
  QORBrpScope* scope = element ? element->GetScope() : QORMfGNServices::GetScope(feature, nullptr, 0);
  if (!scope) return accesses;
  // The feature is also the footprint of its label. When its scope from the naming services is
  // this same scope, the accesses are resolved there directly; otherwise they are carried over
  // along modification nodes.
  QORMfBRepResolve::ResolveBRep(feature, keyword, scope, MfNodeModification, MfSelectInitReuseForDecode,
                                BRepAccessVersion_CURRENT, accesses);
  return accesses;
}
