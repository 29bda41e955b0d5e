// The factory of B-rep accesses: its naming context and manager, the accesses of faces, edges, vertices
// and volumes and of their characteristic sub-elements, and the decoding of accesses in a feature or a scope.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORAxisImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORBorderFVertexImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBorderREdgeImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDimensionTables.h"
#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORFVertexImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORREdgeImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORRSurImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORVolumeImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORWireFVertexImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORWireREdgeImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// DecodeNodeInScope leaves its refusals here: 5001 for a null node, 5003 for a null scope, 5021
// for a kind that stays undetermined. The caller gets null in the three cases, so the code is what
// tells them apart.
constexpr QORTrail kFactoryTrail{"QORBRepAccessFactory"};

// These three kinds are built by BuildSubElement from the cell alone, without a list of naming
// nodes. Decode rows that ask for a characteristic element match no other kind.
bool IsCharacteristic(QORMfBRepAccessElementType type) {
  return type == MfAxisElement || type == MfExtremityElement || type == MfPlanarSubElementElement;
}

// Reuse is the default: a mode other than the two listed here lets a registered access be given
// back. A new initialisation mode that must produce a fresh object has to be added to this test,
// which FindRegistered and SearchBRep both rely on.
bool IsReuseInitMode(QORMfBRepSelectInitMode mode) {
  return mode != MfSelectInitNew && mode != MfSelectInitNewForDelegation;
}

/// The text of a refused element type: the topology's tag and the scope's key, or "NULL".
QORUnicodeString InvalidTypeText(const QORTopology_var& topology, QORBrpScope* scope) {
  // Both arguments may be null, since a call can be refused before either was found. A topology
  // with tag 12 and no scope gives "(topo : 12, scope : *NULL)" at the end of the text.
  const std::wstring tag = topology ? std::to_wstring(static_cast<int>(topology->GetTag())) : L"NULL";
  const std::wstring key = scope ? std::to_wstring(static_cast<int>(scope->GetKey())) : L"NULL";
  const std::wstring text = L"Invalide BRep Element Type  (topo : " + tag + L", scope : *" + key + L")";
  return QORUnicodeString(text.c_str());
}

// The file and line reported are those of this function, whichever caller refused the type.
// Because it does not return, code after a call to it can count on a buildable type.
[[noreturn]] void RaiseInvalidType(const QORTopology_var& topology, QORBrpScope* scope) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, __FILE__, __LINE__, InvalidTypeText(topology, scope));
}

// The line comes in as an argument so that the trace points at the decode that failed and not at
// this helper. Nothing is written unless the error level of the dump is on.
void TraceDecodeFailure(int line) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Error)) return;
  QORMfTrace::trace << QORMfTraceManip::comError << "Decodage KO" << QORMfTraceManip::endl;
  QORMfTrace::trace << QORMfTraceManip::comError << "(" << __FILE__ << " @" << line << ")" << QORMfTraceManip::endl;
}

/// Runs a decode; an error object is flushed and the decode answers what it had.
template <class Decode>
QORIBRepAccess_var GuardedDecode(int line, Decode&& decode) {
  // The result is declared outside the try block, so a value assigned before the throw survives it
  // and is returned. Exceptions of other types than QORThrown are not caught and pass to the
  // caller.
  QORIBRepAccess_var result;
  try {
    decode(result);
  } catch (const QORThrown& thrown) {
    TraceDecodeFailure(line);
    thrown.Flush();
  }
  return result;
}

using QORDimensionTables::DecodeRow;
namespace Decodes = QORDimensionTables::Decodes;
namespace DecodesInDomain = QORDimensionTables::DecodesInDomain;

/// Whether what a decode row asks of the topology and of the element type given holds.
bool AsksHold(const QORDimensionTables::DecodeRow& row, bool cell, bool domain, QORMfBRepAccessElementType type) {
  using QORDimensionTables::AskedUse;
  // The topology is tested before the requested use, so a row meant for a domain is refused for a
  // cell whatever the type. The type examined is the one the caller asked for, not the element the
  // row would build. A row for an axis on an edge also needs the global switch; with it off, the
  // row does not match.
  if (!QORDimensionTables::TopologyHolds(row.topology, cell, domain)) return false;
  switch (row.asked) {
    case AskedUse::Characteristic:
      return IsCharacteristic(type);
    case AskedUse::AxisOnEdge:
      return type == MfAxisElement && QORMfBRepFLAGS::ZVR_ACTIVE_AXISONEDGE();
    case AskedUse::AnyType:
      break;
  }
  return true;
}

/// Builds the access of a decode row: its first step, and its other when the first gives none.
QORIBRepAccess_var BuildRow(QORBRepAccessFactory& factory, const QORDimensionTables::DecodeRow& row,
                            const QORTopology_var& topology, QORBrpScope* scope, QORMfBRepAccessElementType type,
                            QORMfBRepSelectType selectType, QORMfBRepSelectInitMode mode) {
  using QORDimensionTables::BuiltType;
  // Turns one step of a row into an element code and builds it. A step marked None answers null
  // without calling the factory, which is how a row states that it has no alternative.
  const auto build = [&](const QORDimensionTables::DecodeStep& step) -> QORIBRepAccess_var {
    QORMfBRepAccessElementType code = step.element;
    switch (step.built) {
      case BuiltType::None:
        return {};
      case BuiltType::Asked:
        code = type;
        break;
      // The step's own element is the starting value and becomes the wire kind when the cell is a
      // wire cell in the body of the scope. A dimension without an entry in the cell kinds keeps
      // the starting value.
      case BuiltType::WireOrFixed:
        if (const auto* kinds = QORDimensionTables::CellKindsOf(row.dimension);
            kinds && kinds->isWire(As<QORCell>(topology), QORMfGNServices::GetBody(scope)) != 0)
          code = kinds->wire;
        break;
      case BuiltType::Fixed:
        break;
    }
    // The select type decides more than the selection: GetBRep looks for neighbours of a lost
    // element only under MfSelectDefault. A step that does not take the caller's value passes
    // MfSelectRelimited and so gives null in that case.
    const QORMfBRepSelectType select =
        step.select == QORDimensionTables::SelectUse::Caller ? selectType : MfSelectRelimited;
    return factory.GetBRep(topology, scope, nullptr, code, select, mode, BRepAccessVersion_CURRENT);
  };
  // The second step runs when the first returns null. An error that escapes the first step leaves
  // this function at once, and the second is not tried.
  QORIBRepAccess_var built = build(row.first);
  return built ? built : build(row.otherwise);
}

/// Constructs a concrete access and completes it; null when construction gave nothing.
template <class Class, class Interface>
QORIBRepAccess_var Construct(const QORBaseUnknown_var& context, const QORTopology_var& topology,
                             QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                             QORMfBRepSelectInitMode mode, double version) {
  // InitializeAccess is a separate step because it needs the finished object: during construction,
  // virtual calls would not yet reach the most derived class. The typed handle holds the object
  // until the returned handle has been made from it.
  const QORHandle<Interface> typed = QORMake<Class>(context, topology, selector, scope, nodes, mode, version);
  if (!typed) return {};
  if (const auto priv = As<QORIBRepAccessPriv>(typed)) priv->InitializeAccess();
  return QORIBRepAccess_var(typed.Get());
}

}  // namespace

// Each factory starts with a manager of its own, so an access registered with one factory is not
// found through another. The context goes through SetNamingContext, which filters it, and may
// therefore end up empty.
QORBRepAccessFactory::QORBRepAccessFactory(const QORBaseUnknown_var& namingContext)
    : manager_(std::make_unique<QORBRepAccessManager>()) {
  SetNamingContext(namingContext);
}

QORBRepAccessFactory::~QORBRepAccessFactory() {
  // The manager goes while the naming context is still set, so an access released with it can
  // still ask the factory for that context. Swapping the two lines would take this away.
  DeleteBRepAccessManager();
  ResetNamingContext();
}

// Starts again with an empty registry. The old manager is released before the new one exists, so
// the two are not alive together. The factory keeps ownership: the returned pointer is good until
// the next call that creates or deletes the manager, or until the factory goes.
QORBRepAccessManager* QORBRepAccessFactory::CreateBRepAccessManager() {
  DeleteBRepAccessManager();
  manager_ = std::make_unique<QORBRepAccessManager>();
  return manager_.get();
}

// The factory stays usable afterwards. FindRegistered and SearchBRep test the member and report
// nothing found, so requests build new accesses until CreateBRepAccessManager is called.
void QORBRepAccessFactory::DeleteBRepAccessManager() {
  // The accesses the manager releases may ask for it while it goes: reset empties the member first, so they
  // find none.
  manager_.reset();
}

void QORBRepAccessFactory::SetNamingContext(const QORBaseUnknown_var& namingContext) {
  // The B-rep container that serves as naming context is a container rather than a specification object
  // here; both are kept.
  const bool kept = As<QORISpecObject>(namingContext) || As<QORIContainer>(namingContext);
  // The reference is weak, so the factory does not keep the context alive. An object that is
  // neither of the two accepted kinds, or null, clears the former context instead of leaving it in
  // place.
  namingContext_ = kept ? QORWeakRef<QORBaseUnknown>(namingContext.Get()) : QORWeakRef<QORBaseUnknown>();
}

// The answer is null when no accepted context was set, and also once the context has gone away.
// The builders read the same reference for each access they construct and pass on what they find,
// null included.
QORBaseUnknown_var QORBRepAccessFactory::GetNamingContext() const { return namingContext_.Get(); }

void QORBRepAccessFactory::ResetNamingContext() { namingContext_ = {}; }

// Decoders.

QORIBRepAccess_var QORBRepAccessFactory::DecodeInScope(const QORTopology_var& topology, QORBrpScope* scope,
                                                       QORMfBRepAccessElementType type, QORMfBRepDecodeType decodeType,
                                                       QORMfBRepSelectType selectType, QORMfBRepSelectInitMode mode) {
  // Missing input and a scope that is no longer live answer null here, ahead of the guard, so
  // nothing is traced for them.
  if (!topology || !scope || !scope->IsLive()) return {};
  // A topology that is a cell is not tested as a domain, so the two flags exclude each other. Both
  // can be false, and then just the rows that accept such a topology can match.
  const bool cell = static_cast<bool>(As<QORCell>(topology));
  const bool domain = !cell && As<QORDomain>(topology);
  const int dimension = QORZvlTopoServices::GetTopoDimension(topology);
  return GuardedDecode(__LINE__, [&](QORIBRepAccess_var& result) {
    // The registry is asked first, but only for the default decode type; other decode types go
    // straight to the table. The return leaves the lambda alone, and the access found is then
    // handed back by GuardedDecode. Both the answer and the handle are tested, because the search
    // may report success without filling the handle.
    if (decodeType == MfDecodeDefault && SearchBRep(topology, dimension, scope, type, mode, result) && result) return;
    const auto holds = [&](const DecodeRow& row) { return AsksHold(row, cell, domain, type); };
    // The row is chosen by decode type and dimension, then by what it asks of the topology and the
    // type. A combination without a row leaves the result null, which is an ordinary answer and
    // not an error.
    if (const DecodeRow* row = QORDimensionTables::DecodeRowOf(Decodes::kRows, decodeType, dimension, holds))
      result = BuildRow(*this, *row, topology, scope, type, selectType, mode);
  });
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeInScope(const QORTopology_var& topology, QORBrpScope* scope,
                                                       QORMfBRepSelectInitMode mode) {
  // With MfElementFromTopology the search picks the kinds to try from the dimension, and with
  // MfSelectDefault an edge or vertex that has lost its naming may be answered by a neighbour.
  // Callers that need the exact element must pass another select type to the long form.
  return DecodeInScope(topology, scope, MfElementFromTopology, MfDecodeDefault, MfSelectDefault, mode);
}

namespace {

/// The scope a feature decodes in: its own for the select types that ask for it, else its result's.
QORBrpScope* ScopeOfFeature(const QORISpecObject_var& feature, QORMfBRepSelectType selectType) {
  // Two select types name the scope of the feature itself. The rest, MfSelectDefault included,
  // decode in the scope of its result, so the same topology can be looked up in different scopes
  // depending on this argument.
  if (selectType == MfSelectInFeature || selectType == MfSelectInFeatureFunctional)
    return QORMfGNServices::GetScope(feature, nullptr, 0);
  return QORMfBRepUtils::GetScopeResultOut(feature, 0);
}

QORBrpScope* ResultScopeOf(const QORISpecObject_var& feature) { return QORMfBRepUtils::GetScopeResultOut(feature, 0); }

}  // namespace

QORIBRepAccess_var QORBRepAccessFactory::DecodeInFeature(const QORTopology_var& topology,
                                                         const QORISpecObject_var& feature,
                                                         QORMfBRepAccessElementType type,
                                                         QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType,
                                                         QORMfBRepSelectInitMode mode) {
  // The select type acts twice: it chooses the scope here, and then goes on to the row that builds
  // the access. A feature without a suitable scope gives null; whether the scope is live is
  // checked by DecodeInScope.
  QORBrpScope* scope = ScopeOfFeature(feature, selectType);
  return scope ? DecodeInScope(topology, scope, type, decodeType, selectType, mode) : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeInFeature(const QORTopology_var& topology,
                                                         const QORISpecObject_var& feature,
                                                         QORMfBRepSelectInitMode mode) {
  // With no select type to consult, the result scope is taken directly. It is the scope
  // ScopeOfFeature would give for MfSelectDefault, so the short and long forms agree.
  QORBrpScope* scope = ResultScopeOf(feature);
  return scope ? DecodeInScope(topology, scope, MfElementFromTopology, MfDecodeDefault, MfSelectDefault, mode)
               : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeInScopeWithDomain(const QORCell_var& cell, const QORTopology_var& domain,
                                                                 QORBrpScope* scope, QORMfBRepAccessElementType type,
                                                                 QORMfBRepSelectType selectType,
                                                                 QORMfBRepSelectInitMode mode) {
  // Unlike DecodeInScope, this form does not search the registry before reading the table. A
  // registered access can still come back, because the builder reached through the row makes its
  // own search for the current version.
  if (!cell || !domain || !scope || !scope->IsLive()) return {};
  const QORTopology_var topology(cell.Get());
  const short cellDimension = cell->GetDimension();
  const auto asDomain = As<QORDomain>(domain);
  // The value -1 stands for a topology that is not a domain and serves as a key like the others.
  // An edge (dimension 1) given with such a topology looks for a row under -1 and 1.
  const short domainDimension = asDomain ? asDomain->GetLowDimension() : -1;
  return GuardedDecode(__LINE__, [&](QORIBRepAccess_var& result) {
    // The flags are fixed because the topology being decoded is the cell. The domain serves to
    // choose the row through its low dimension and is not handed to the builder, so two domains of
    // the same low dimension lead to the same row.
    const auto holds = [&](const DecodeRow& row) { return AsksHold(row, true, false, type); };
    if (const DecodeRow* row =
            QORDimensionTables::DecodeRowOf(DecodesInDomain::kRows, domainDimension, cellDimension, holds))
      result = BuildRow(*this, *row, topology, scope, type, selectType, mode);
  });
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeInScopeWithDomain(const QORCell_var& cell, const QORTopology_var& domain,
                                                                 QORBrpScope* scope, QORMfBRepSelectInitMode mode) {
  return DecodeInScopeWithDomain(cell, domain, scope, MfElementFromTopology, MfSelectDefault, mode);
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeInFeatureWithDomain(
    const QORCell_var& cell, const QORTopology_var& domain, const QORISpecObject_var& feature,
    QORMfBRepAccessElementType type, QORMfBRepSelectType selectType, QORMfBRepSelectInitMode mode) {
  // Same choice of scope as DecodeInFeature, so a cell decoded with and without its domain under
  // one select type is looked up in the same scope.
  QORBrpScope* scope = ScopeOfFeature(feature, selectType);
  return scope ? DecodeInScopeWithDomain(cell, domain, scope, type, selectType, mode) : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeInFeatureWithDomain(const QORCell_var& cell,
                                                                   const QORTopology_var& domain,
                                                                   const QORISpecObject_var& feature,
                                                                   QORMfBRepSelectInitMode mode) {
  // MfSelectDefault makes the long form use the result scope, in keeping with the short form of
  // DecodeInFeature.
  return DecodeInFeatureWithDomain(cell, domain, feature, MfElementFromTopology, MfSelectDefault, mode);
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeNodeInScope(QORBrpObject* node, QORBrpScope* scope,
                                                           const QORCell_var& cell, QORMfBRepAccessElementType type,
                                                           QORMfBRepSelectInitMode mode) {
  // A null node or scope is refused with a code on the trail, and the node is tested first: when
  // both are missing, the trail shows 5001.
  if (!node) {
    kFactoryTrail.Leave(5001);
    return {};
  }
  if (!scope) {
    kFactoryTrail.Leave(5003);
    return {};
  }
  QORTopology_var topology(cell.Get());
  // The node supplies the topology only when it has exactly one associated object, which leaves no
  // choice to make. Associated objects are numbered from 1. A cell given by the caller takes
  // precedence.
  if (!topology && node->GetNbAssociatedObjects() == 1) topology = As<QORTopology>(node->GetAssociatedObject(1));
  // The kind is worked out from the node only when the caller left it open. An explicit kind is
  // kept as it is, even if the node suggests another.
  if (type == MfUndeterminedElement || type == MfElementFromTopology)
    type = QORMfGNServices::GetBRepAccessElementType(node, scope);
  if (type == MfUndeterminedElement) {
    kFactoryTrail.Leave(5021);
    return {};
  }
  // No guard surrounds this call, unlike the topology decoders. Kinds named by several nodes, such
  // as MfREdgeElement, make the called overload raise an internal error, and that error reaches
  // the caller of this method.
  return GetBRep(topology, node, scope, type, mode, BRepAccessVersion_CURRENT);
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeNodeInScope(QORBrpObject* node, QORBrpScope* scope,
                                                           QORMfBRepSelectInitMode mode) {
  // With neither cell nor kind given, the node has to provide both: its single associated object
  // as the topology, and a kind deduced from the node and its scope.
  return DecodeNodeInScope(node, scope, QORCell_var(), MfUndeterminedElement, mode);
}

namespace {

// Going through DecodeInScope gives the characteristic decoders its check of a live scope, its
// registry search and its guard. As the type is explicit, the search asks for that one kind. A
// null cell becomes a null topology and answers null.
QORIBRepAccess_var DecodeCharacteristic(QORBRepAccessFactory& factory, const QORCell_var& cell, QORBrpScope* scope,
                                        QORMfBRepAccessElementType type, QORMfBRepSelectInitMode mode) {
  return factory.DecodeInScope(QORTopology_var(cell.Get()), scope, type, MfDecodeDefault, MfSelectDefault, mode);
}

}  // namespace

QORIBRepAccess_var QORBRepAccessFactory::DecodeAxisInScope(const QORCell_var& cell, QORBrpScope* scope,
                                                           QORMfBRepSelectInitMode mode) {
  return DecodeCharacteristic(*this, cell, scope, MfAxisElement, mode);
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeExtremityInScope(const QORCell_var& cell, QORBrpScope* scope,
                                                                QORMfBRepSelectInitMode mode) {
  return DecodeCharacteristic(*this, cell, scope, MfExtremityElement, mode);
}

QORIBRepAccess_var QORBRepAccessFactory::DecodePlanarSubElementInScope(const QORCell_var& cell, QORBrpScope* scope,
                                                                       QORMfBRepSelectInitMode mode) {
  return DecodeCharacteristic(*this, cell, scope, MfPlanarSubElementElement, mode);
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeAxisInFeature(const QORCell_var& cell, const QORISpecObject_var& feature,
                                                             QORMfBRepSelectInitMode mode) {
  // The feature forms of the three characteristic decoders have no select type and look in the
  // scope of the feature's result. Without such a scope they answer null before the cell is
  // examined.
  QORBrpScope* scope = ResultScopeOf(feature);
  return scope ? DecodeCharacteristic(*this, cell, scope, MfAxisElement, mode) : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepAccessFactory::DecodeExtremityInFeature(const QORCell_var& cell,
                                                                  const QORISpecObject_var& feature,
                                                                  QORMfBRepSelectInitMode mode) {
  QORBrpScope* scope = ResultScopeOf(feature);
  return scope ? DecodeCharacteristic(*this, cell, scope, MfExtremityElement, mode) : QORIBRepAccess_var();
}

QORIBRepAccess_var QORBRepAccessFactory::DecodePlanarSubElementInFeature(const QORCell_var& cell,
                                                                         const QORISpecObject_var& feature,
                                                                         QORMfBRepSelectInitMode mode) {
  QORBrpScope* scope = ResultScopeOf(feature);
  return scope ? DecodeCharacteristic(*this, cell, scope, MfPlanarSubElementElement, mode) : QORIBRepAccess_var();
}

// Dispatchers.

namespace {

// The cast lets one comparison refuse both ends: a code of -1 becomes 4294967295 with a 32-bit
// unsigned and fails the test. A code placed after MfDomainElement in the enumeration is refused
// too. One placed before it passes, and GetBRep treats it as a domain until it has a case there.
bool IsBuildableCode(QORMfBRepAccessElementType type) {
  return static_cast<unsigned>(type) <= static_cast<unsigned>(MfDomainElement);
}

/// The neighbours through which an edge or vertex whose naming is lost is designated instead.
struct Recovery {
  // The key of the row. The look-up does not stop at a match, so the kinds in this column have to
  // stay distinct or the last row would win.
  QORMfBRepAccessElementType lost;
  QORMfBRepAccessElementType first;
  QORMfBRepAccessElementType second;  // tried when the first gives nothing; undetermined for none
};
// The order within a row matters: a vertex is first looked for on a border edge and then on an
// ordinary one. The three lost kinds are those GetBRep builds through its recovering wrapper; a
// new row has no effect unless its kind is built that way too.
constexpr Recovery kRecoveries[] = {
    {MfREdgeElement, MfRSurElement, MfUndeterminedElement},
    {MfFVertexElement, MfBorderREdgeElement, MfREdgeElement},
    {MfWireFVertexElement, MfWireREdgeElement, MfUndeterminedElement},
};

// Written whatever the debug level, unlike TraceDecodeFailure.
void TraceInternalError() {
  QORMfTrace::trace << QORMfTraceManip::comError << "*** InvalidObject *** ==> ERREUR INTERNE" << QORMfTraceManip::endl;
}

}  // namespace

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(const QORTopology_var& topology, QORBrpScope* scope,
                                                 QORReportSelect* selector, QORMfBRepAccessElementType type,
                                                 QORMfBRepSelectType selectType, QORMfBRepSelectInitMode mode,
                                                 double version) {
  // With the switch on, the caller's selector is dropped. Faces and edges then start from no
  // selector and compute theirs, while the other kinds are constructed without one.
  if (QORMfBRepFLAGS::NEW_MF_RESOLVE_SYMBOLIC_LINK_INACTIVATE()) selector = nullptr;
  // The check stands outside the wrappers below, so a refused type is raised to the caller and not
  // turned into null. The decoders that run under GuardedDecode flush that error and do answer
  // null.
  if (!IsBuildableCode(type)) RaiseInvalidType(topology, scope);
  const QORCell_var cell = As<QORCell>(topology);
  QORListPtrQORBrpObject nodes;
  // Wraps the kinds whose naming can be lost. A connexity error leads to the neighbours, and
  // another error is traced, flushed and answered with null. Errors that are not QORThrown pass
  // through.
  auto recovering = [&](auto&& builder) -> QORIBRepAccess_var {
    try {
      return builder();
    } catch (const QORThrown& thrown) {
      if (!thrown->IsAKindOf("QORReportConnexityError")) {
        TraceInternalError();
        thrown.Flush();
        return {};
      }
      // The first error is flushed before the neighbours are tried, since building them can raise
      // errors of its own. Such an error comes from inside the handler, so this try block does not
      // catch it and it leaves GetBRep.
      thrown.Flush();
      return selectType == MfSelectDefault ? GetNeighbourAccess(cell, scope, type, mode, version)
                                           : QORIBRepAccess_var();
    }
  };
  // Volumes and domains have no neighbours to fall back on, so each error caught here becomes
  // null. Faces, border edges, border vertices, wire edges and characteristic elements are built
  // without a wrapper, and their errors go on to the caller.
  auto guarded = [&](auto&& builder) -> QORIBRepAccess_var {
    try {
      return builder();
    } catch (const QORThrown& thrown) {
      TraceInternalError();
      thrown.Flush();
      return {};
    }
  };
  switch (type) {
    case MfRSurElement:
      // The node is passed as null because the builder looks it up itself from the topology and
      // the scope, and answers null when the face has no node there.
      return GetRSur(cell, nullptr, selector, scope, mode, version);
    case MfREdgeElement:
      return recovering([&] { return GetREdge(cell, nodes, selector, scope, mode, version); });
    case MfFVertexElement:
      return recovering([&] { return GetFVertex(cell, nodes, selector, scope, mode, version); });
    case MfBorderREdgeElement:
      return GetBorderREdge(cell, nullptr, selector, scope, mode, version);
    case MfBorderFVertexElement:
      return GetBorderFVertex(cell, nullptr, selector, scope, mode, version);
    case MfWireREdgeElement:
      return GetWireREdge(cell, nullptr, selector, scope, mode, version);
    case MfWireFVertexElement:
      return recovering([&] { return GetWireFVertex(cell, nodes, selector, scope, mode, version); });
    case MfAxisElement:
      return GetCharacteristicAxis(cell, QORMfBRepUtils::GetBrpObject(topology, scope), nullptr, scope, mode, version);
    case MfExtremityElement:
      return GetCharacteristicExtremity(cell, QORMfBRepUtils::GetBrpObject(topology, scope), nullptr, scope, mode,
                                        version);
    case MfPlanarSubElementElement:
      return GetCharacteristicPlanarSubElement(cell, QORMfBRepUtils::GetBrpObject(topology, scope), nullptr, scope,
                                               mode, version);
    case MfVolumeElement:
      return guarded([&] { return GetRVolume(cell, nodes, selector, scope, mode, version); });
    // Takes MfDomainElement and also the codes below it that have no case above. The topology is
    // passed instead of the cell, because the cell handle is null for a domain.
    default:
      return guarded([&] { return GetDomain(topology, nullptr, selector, scope, MfDomainElement, mode, version); });
  }
}

QORIBRepAccess_var QORBRepAccessFactory::GetNeighbourAccess(const QORCell_var& cell, QORBrpScope* scope,
                                                            QORMfBRepAccessElementType lost,
                                                            QORMfBRepSelectInitMode mode, double version) {
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  // The neighbours are searched in this body, so a scope without one cannot be handled here.
  QORMfAssume(static_cast<bool>(body), "!!body");
  const Recovery* recovery = nullptr;
  for (const Recovery& row : kRecoveries)
    if (row.lost == lost) recovery = &row;
  if (!recovery) return {};
  // The service takes a list, so the lost cell is wrapped in a list of one. The inner block lets
  // that list go before the neighbours are built.
  QORListValQORBaseUnknown_var bounded;
  {
    QORListValQORBaseUnknown_var lostCell;
    lostCell.Append(cell);
    bounded = QORMfTopoServices::GetBoundedCells(lostCell, body);
  }
  // The first neighbour that gives an access is the answer, so the access designates that
  // neighbour and not the lost cell. For a vertex bounding edges E1 and E2 the order is E1 as
  // border edge, E1 as edge, E2 as border edge, E2 as edge.
  for (const auto& neighbour : bounded) {
    const auto topology = As<QORTopology>(neighbour);
    // MfSelectRelimited keeps the recovery to one level. Under MfSelectDefault, a vertex's edge
    // that had lost its own naming would start a search among its faces, and the vertex could end
    // up designated by a face.
    if (QORIBRepAccess_var access =
            GetBRep(topology, scope, nullptr, recovery->first, MfSelectRelimited, mode, version))
      return access;
    // The undetermined kind marks a row without a second choice. Asking GetBRep for it would not
    // mean "none", so the loop moves to the next neighbour.
    if (recovery->second == MfUndeterminedElement) continue;
    if (QORIBRepAccess_var access =
            GetBRep(topology, scope, nullptr, recovery->second, MfSelectRelimited, mode, version))
      return access;
  }
  return {};
}

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(const QORTopology_var& topology, QORBrpScope* scope,
                                                 QORMfBRepAccessElementType type, QORMfBRepSelectType selectType,
                                                 QORMfBRepSelectInitMode mode, double version) {
  return GetBRep(topology, scope, nullptr, type, selectType, mode, version);
}

// Lists the kinds that one node, or none, is enough to build. Null for the others tells the two
// overloads that call this to go on to their switch, where they settle edges, vertices, volumes
// and domains in their own ways.
QORBRepAccessFactory::SingleNodeBuilder QORBRepAccessFactory::SingleNodeBuilderOf(QORMfBRepAccessElementType type) {
  static constexpr struct {
    QORMfBRepAccessElementType type;
    // The characteristic getters are overloaded; the type of this member selects the form that
    // takes a node and a selector. A builder added to the table must have exactly that signature.
    SingleNodeBuilder builder;
  } builders[] = {
      {MfRSurElement, &QORBRepAccessFactory::GetRSur},
      {MfBorderREdgeElement, &QORBRepAccessFactory::GetBorderREdge},
      {MfBorderFVertexElement, &QORBRepAccessFactory::GetBorderFVertex},
      {MfWireREdgeElement, &QORBRepAccessFactory::GetWireREdge},
      {MfAxisElement, &QORBRepAccessFactory::GetCharacteristicAxis},
      {MfExtremityElement, &QORBRepAccessFactory::GetCharacteristicExtremity},
      {MfPlanarSubElementElement, &QORBRepAccessFactory::GetCharacteristicPlanarSubElement},
  };
  for (const auto& entry : builders)
    if (entry.type == type) return entry.builder;
  return nullptr;
}

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(const QORTopology_var& given, QORBrpObject* node, QORBrpScope* scope,
                                                 QORMfBRepAccessElementType type, QORMfBRepSelectInitMode mode,
                                                 double version) {
  // Kept because the scope may be replaced by the node's own a few lines below. The text of a
  // refused type then shows what the caller passed: "NULL" when no scope was given, even though
  // the node supplied one.
  QORBrpScope* const callerScope = scope;
  QORTopology_var topology = given;
  // A topology given by the caller comes first. Otherwise the node's first associated object
  // stands in, also when the node has several; a node with none leaves the topology null.
  if (!topology && node && node->GetNbAssociatedObjects() >= 1)
    topology = As<QORTopology>(node->GetAssociatedObject(1));
  // The scope of the node is a fallback and does not replace one given by the caller, so a node
  // can be used in a scope other than its own.
  if (!scope && node) scope = node->GetScope();
  const QORCell_var cell = As<QORCell>(topology);
  // Called without a wrapper, so an error in the builder reaches the caller. This differs from the
  // overload that starts from a topology and a select type, which turns some errors into null or a
  // neighbour.
  if (const SingleNodeBuilder builder = SingleNodeBuilderOf(type))
    return (this->*builder)(cell, node, nullptr, scope, mode, version);
  QORListPtrQORBrpObject nodes;
  switch (type) {
    case MfVolumeElement:
      // The given node is not passed on: a volume's builder collects the nodes itself from the
      // topology and the scope, starting from this empty list.
      return GetRVolume(cell, nodes, nullptr, scope, mode, version);
    case MfDomainElement:
      return GetDomain(topology, node, nullptr, scope, MfDomainElement, mode, version);
    default:
      // Edges and vertices need several nodes.
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::Error, __FILE__, __LINE__,
                                        InvalidTypeText(topology, callerScope));
  }
}

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(QORBrpObject* node, QORBrpScope* scope,
                                                 QORMfBRepAccessElementType type, QORMfBRepSelectInitMode mode,
                                                 double version) {
  return GetBRep(QORTopology_var(), node, scope, type, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(QORBrpObject* node, QORMfBRepAccessElementType type,
                                                 QORMfBRepSelectInitMode mode, double version) {
  // With a null scope and no topology, the called overload takes both from the node, so a node
  // with neither gives the builder nothing to work from.
  return GetBRep(QORTopology_var(), node, nullptr, type, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(const QORTopology_var& topology, const QORListPtrQORBrpObject& given,
                                                 QORBrpScope* scope, QORMfBRepAccessElementType type,
                                                 QORMfBRepSelectInitMode mode, double version) {
  const QORCell_var cell = As<QORCell>(topology);
  // Copied because the builders take a list they can write to and collect nodes into it; the
  // caller's list must stay as it was.
  QORListPtrQORBrpObject nodes = given;
  // For kinds named by one node the list must hold exactly one. The lists here count from 1, so
  // that node is at index 1 and not 0.
  auto single = [&] {
    QORMfAssume(nodes.Size() == 1, "nodes.Size() == 1");
    return nodes[1];
  };
  // An edge or a vertex is given by at least two nodes. A single one is refused here, before the
  // builder is reached.
  auto several = [&] { QORMfAssume(nodes.Size() >= 2, "nodes.Size() >= 2"); };
  if (const SingleNodeBuilder builder = SingleNodeBuilderOf(type))
    return (this->*builder)(cell, single(), nullptr, scope, mode, version);
  switch (type) {
    case MfREdgeElement:
      several();
      return GetREdge(cell, nodes, nullptr, scope, mode, version);
    case MfFVertexElement:
      several();
      return GetFVertex(cell, nodes, nullptr, scope, mode, version);
    case MfWireFVertexElement:
      several();
      return GetWireFVertex(cell, nodes, nullptr, scope, mode, version);
    default:
      // Volumes and domains are never made from nodes; no raise is announced for them.
      QORThrowError<QORMfErrInternalError>(__FILE__, __LINE__, InvalidTypeText(topology, scope));
  }
}

QORIBRepAccess_var QORBRepAccessFactory::GetBRep(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                                                 QORMfBRepAccessElementType type, QORMfBRepSelectInitMode mode,
                                                 double version) {
  return GetBRep(QORTopology_var(), nodes, scope, type, mode, version);
}

// Builders.

bool QORBRepAccessFactory::FindRegistered(const QORCell_var& cell, QORBrpScope* scope, QORMfBRepAccessElementType type,
                                          QORMfBRepSelectInitMode mode, double version, QORIBRepAccess_var& found) {
  // Five things must hold for reuse: the current version, a scope, a mode that allows it, a
  // manager, and a non-null access found. An access asked for in another version is therefore
  // built anew each time. The search takes a cell, which is why GetDomain makes its own with the
  // topology.
  if (version != BRepAccessVersion_CURRENT || !scope || !IsReuseInitMode(mode) || !manager_) return false;
  return manager_->FindReusable(QORTopology_var(cell.Get()), scope, type, found) && found;
}

template <class Class, class Interface>
QORIBRepAccess_var QORBRepAccessFactory::BuildWithNodes(const BuildRule& rule, const QORTopology_var& topology,
                                                        QORBrpObject* node, QORListPtrQORBrpObject& nodes,
                                                        QORReportSelect* selector, QORBrpScope* scope,
                                                        QORMfBRepSelectInitMode mode, double version) {
  // The node is not used after this test: it shows that the topology is named in the scope. One
  // given by the caller spares the look-up. Kinds that do not need it go on without the check and
  // may be constructed with an empty list.
  if (rule.needsNode && !node) {
    node = QORMfBRepUtils::GetBrpObject(topology, scope);
    if (!node) return {};
  }
  QORIBRepAccess_var found;
  // Asked before the selector and the nodes are computed, so a reused access costs none of that
  // work. The caller's node list then stays as it was given.
  if (FindRegistered(As<QORCell>(topology), scope, rule.type, mode, version, found)) return found;
  // A selector computed here is held by this call; the access takes its own reference.
  QORReportSelect_var computed(selector);
  // Computing the selector collects the nodes as well, hence the else: with this flag set, the
  // collects flag of the rule is not read. The raw pointer is refreshed because the service may
  // have replaced the selector it was given.
  if (rule.computesSelector) {
    QORMfBRepUtils::GetSelectorAndBrpObjects(topology, nodes, scope, rule.collection, computed);
    selector = computed.Get();
  } else if (rule.collects) {
    QORMfBRepUtils::GetBrpObjects(topology, nodes, scope, rule.collection);
  }
  // In the table this applies to wire edges. The other kinds are constructed even when no node was
  // collected.
  if (rule.refusesWithoutNode && nodes.IsEmpty()) return {};
  const QORBaseUnknown_var context = namingContext_.Get();
  return Construct<Class, Interface>(context, topology, selector, scope, nodes, mode, version);
}

namespace {
constexpr QORMfBRepType kRelimited = MfRelimitedBRepType;  // node collection mode 1
constexpr QORMfBRepType kBorder = MfBorderBRepType;        // mode 2
constexpr QORMfBRepType kWire = MfWireBRepType;            // mode 3
}  // namespace

// type, needs a node first, computes the selector, collects nodes, collection mode, null without node
const QORBRepAccessFactory::BuildRule QORBRepAccessFactory::kRules[] = {
    {MfRSurElement, true, true, true, kRelimited, false},
    {MfREdgeElement, false, true, true, kRelimited, false},
    {MfFVertexElement, false, false, true, kRelimited, false},
    {MfBorderREdgeElement, true, false, true, kBorder, false},
    {MfBorderFVertexElement, true, false, true, kBorder, false},
    {MfWireREdgeElement, true, false, true, kWire, true},
    {MfWireFVertexElement, false, false, true, kRelimited, false},
    {MfVolumeElement, false, false, true, kRelimited, false},
    {MfDomainElement, true, false, true, kRelimited, false},
};

// A kind without a row silently gets the rule of a face, the first in the table. The callers here
// pass kinds that have a row; a new builder needs its own, or it would ask for a node and compute
// a selector as a face does.
const QORBRepAccessFactory::BuildRule& QORBRepAccessFactory::RuleOf(QORMfBRepAccessElementType type) {
  for (const BuildRule& rule : kRules)
    if (rule.type == type) return rule;
  return kRules[0];
}

QORIBRepAccess_var QORBRepAccessFactory::GetRSur(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector,
                                                 QORBrpScope* scope, QORMfBRepSelectInitMode mode, double version) {
  // A face is built with a list local to the call, so the caller does not see the nodes collected.
  // The edge and vertex builders work on the caller's list instead.
  QORListPtrQORBrpObject nodes;
  return BuildWithNodes<QORRSurImpl, QORIRSur>(RuleOf(MfRSurElement), QORTopology_var(cell.Get()), node, nodes,
                                               selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetREdge(const QORCell_var& cell, QORListPtrQORBrpObject& nodes,
                                                  QORReportSelect* selector, QORBrpScope* scope,
                                                  QORMfBRepSelectInitMode mode, double version) {
  // No node is passed, and the rule does not ask for one: an edge is named by several nodes, which
  // are collected together with its selector.
  return BuildWithNodes<QORREdgeImpl, QORIREdge>(RuleOf(MfREdgeElement), QORTopology_var(cell.Get()), nullptr, nodes,
                                                 selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetFVertex(const QORCell_var& cell, QORListPtrQORBrpObject& nodes,
                                                    QORReportSelect* selector, QORBrpScope* scope,
                                                    QORMfBRepSelectInitMode mode, double version) {
  // The rule of a vertex does not compute a selector, so the access receives the one given, or
  // none.
  return BuildWithNodes<QORFVertexImpl, QORIFVertex>(RuleOf(MfFVertexElement), QORTopology_var(cell.Get()), nullptr,
                                                     nodes, selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetBorderREdge(const QORCell_var& cell, QORBrpObject* node,
                                                        QORReportSelect* selector, QORBrpScope* scope,
                                                        QORMfBRepSelectInitMode mode, double version) {
  QORListPtrQORBrpObject nodes;
  // The nodes are collected in the border mode. An edge without a node in the scope gives null
  // before the registry is asked.
  return BuildWithNodes<QORBorderREdgeImpl, QORIBorderREdge>(RuleOf(MfBorderREdgeElement), QORTopology_var(cell.Get()),
                                                             node, nodes, selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetBorderFVertex(const QORCell_var& cell, QORBrpObject* node,
                                                          QORReportSelect* selector, QORBrpScope* scope,
                                                          QORMfBRepSelectInitMode mode, double version) {
  QORListPtrQORBrpObject nodes;
  return BuildWithNodes<QORBorderFVertexImpl, QORIBorderFVertex>(
      RuleOf(MfBorderFVertexElement), QORTopology_var(cell.Get()), node, nodes, selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetWireREdge(const QORCell_var& cell, QORBrpObject* node,
                                                      QORReportSelect* selector, QORBrpScope* scope,
                                                      QORMfBRepSelectInitMode mode, double version) {
  QORListPtrQORBrpObject nodes;
  // A wire edge can be refused twice: first when the cell has no node at all, then when the
  // collection in wire mode comes back empty. A cell that has a node but none collected as a wire
  // therefore gives null.
  return BuildWithNodes<QORWireREdgeImpl, QORIWireREdge>(RuleOf(MfWireREdgeElement), QORTopology_var(cell.Get()), node,
                                                         nodes, selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetWireFVertex(const QORCell_var& cell, QORListPtrQORBrpObject& nodes,
                                                        QORReportSelect* selector, QORBrpScope* scope,
                                                        QORMfBRepSelectInitMode mode, double version) {
  // Collected in the relimited mode like an ordinary vertex, not in the wire mode that wire edges
  // use.
  return BuildWithNodes<QORWireFVertexImpl, QORIWireFVertex>(RuleOf(MfWireFVertexElement), QORTopology_var(cell.Get()),
                                                             nullptr, nodes, selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetRVolume(const QORCell_var& cell, QORListPtrQORBrpObject& nodes,
                                                    QORReportSelect* selector, QORBrpScope* scope,
                                                    QORMfBRepSelectInitMode mode, double version) {
  return BuildWithNodes<QORVolumeImpl, QORIZviUseVolumeAccess>(RuleOf(MfVolumeElement), QORTopology_var(cell.Get()),
                                                               nullptr, nodes, selector, scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetDomain(const QORTopology_var& topology, QORBrpObject* node,
                                                   QORReportSelect* selector, QORBrpScope* scope,
                                                   QORMfBRepAccessElementType type, QORMfBRepSelectInitMode mode,
                                                   double version) {
  // The same requirement as in BuildWithNodes, written out again because a domain is not a cell
  // and cannot go through the cell-based registry search there.
  if (!node) {
    node = QORMfBRepUtils::GetBrpObject(topology, scope);
    if (!node) return {};
  }
  QORIBRepAccess_var found;
  // The version is tested here because SearchBRep does not look at it. The dimension is given as
  // -1 because it is not read when the type is explicit, as it is in the calls made from this
  // factory.
  if (version == BRepAccessVersion_CURRENT && SearchBRep(topology, -1, scope, type, mode, found) && found) return found;
  QORListPtrQORBrpObject nodes;
  QORMfBRepUtils::GetBrpObjects(topology, nodes, scope, kRelimited);
  const QORBaseUnknown_var context = namingContext_.Get();
  QORIBRepAccess_var built =
      Construct<QORDomainImpl, QORIZviUseDomainAccess>(context, topology, selector, scope, nodes, mode, version);
  nodes = QORListPtrQORBrpObject();
  return built;
}

template <class Class, class Interface>
QORIBRepAccess_var QORBRepAccessFactory::BuildSubElement(const QORCell_var& cell, QORReportSelect* selector,
                                                         QORBrpScope* scope, QORMfBRepAccessElementType type,
                                                         QORMfBRepSelectInitMode mode, double version) {
  // The cell is the only thing these elements are built on, so without one there is nothing to
  // construct. The check also keeps a null topology from reaching the registry.
  if (!cell) return {};
  QORIBRepAccess_var found;
  if (FindRegistered(cell, scope, type, mode, version, found)) return found;
  // Built without going through Construct, because the constructors of these classes take no list
  // of nodes. InitializeAccess is still called afterwards, as for the other accesses.
  const QORHandle<Interface> typed =
      QORMake<Class>(namingContext_.Get(), QORTopology_var(cell.Get()), selector, scope, mode, version);
  if (const auto priv = As<QORIBRepAccessPriv>(typed)) priv->InitializeAccess();
  return QORIBRepAccess_var(typed.Get());
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicAxis(const QORCell_var& cell, QORBrpObject*,
                                                               QORReportSelect* selector, QORBrpScope* scope,
                                                               QORMfBRepSelectInitMode mode, double version) {
  // The node parameter has no name because the element is built from its cell; it is there so that
  // the signature fits the table in SingleNodeBuilderOf. The same holds for the extremity and the
  // planar sub-element.
  return BuildSubElement<QORAxisImpl, QORICharacteristicAxis>(cell, selector, scope, MfAxisElement, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicExtremity(const QORCell_var& cell, QORBrpObject*,
                                                                    QORReportSelect* selector, QORBrpScope* scope,
                                                                    QORMfBRepSelectInitMode mode, double version) {
  return BuildSubElement<QORExtremityImpl, QORICharacteristicExtremity>(cell, selector, scope, MfExtremityElement, mode,
                                                                        version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicPlanarSubElement(const QORCell_var& cell, QORBrpObject*,
                                                                           QORReportSelect* selector,
                                                                           QORBrpScope* scope,
                                                                           QORMfBRepSelectInitMode mode,
                                                                           double version) {
  return BuildSubElement<QORPlanarSubElementImpl, QORICharacteristicPlanarSubElement>(
      cell, selector, scope, MfPlanarSubElementElement, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicAxis(const QORCell_var& cell, QORBrpScope* scope,
                                                               QORMfBRepSelectInitMode mode, double version) {
  // Goes straight to the builder with the version asked for. There is no check of a live scope and
  // no guard, so errors reach the caller, unlike with DecodeAxisInScope.
  return GetCharacteristicAxis(cell, QORMfBRepUtils::GetBrpObject(QORTopology_var(cell.Get()), scope), nullptr, scope,
                               mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicExtremity(const QORCell_var& cell, QORBrpScope* scope,
                                                                    QORMfBRepSelectInitMode mode, double version) {
  return GetCharacteristicExtremity(cell, QORMfBRepUtils::GetBrpObject(QORTopology_var(cell.Get()), scope), nullptr,
                                    scope, mode, version);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicPlanarSubElement(const QORCell_var& cell, QORBrpScope* scope,
                                                                           QORMfBRepSelectInitMode mode,
                                                                           double version) {
  return GetCharacteristicPlanarSubElement(cell, QORMfBRepUtils::GetBrpObject(QORTopology_var(cell.Get()), scope),
                                           nullptr, scope, mode, version);
}

bool QORBRepAccessFactory::SearchBRep(const QORTopology_var& topology, int dimension, QORBrpScope* scope,
                                      QORMfBRepAccessElementType type, QORMfBRepSelectInitMode mode,
                                      QORIBRepAccess_var& access) {
  // The version is not among the conditions, so a caller that may be given another one has to test
  // it first, as GetDomain does.
  if (!scope || !IsReuseInitMode(mode) || !manager_) return false;
  // An explicit type is a single question to the manager, and the dimension plays no part in it.
  if (type != MfUndeterminedElement && type != MfElementFromTopology)
    return manager_->FindReusable(topology, scope, type, access) != 0;
  const bool cell = static_cast<bool>(As<QORCell>(topology));
  const bool domain = !cell && As<QORDomain>(topology);
  for (const QORDimensionTables::ReuseRow& row : QORDimensionTables::Reuses::kRows) {
    // Used when the type was left open: the dimension and the nature of the topology select the
    // row that lists the kinds to look for.
    if (row.dimension != dimension || !QORDimensionTables::TopologyHolds(row.topology, cell, domain)) continue;
    // The order of the kinds is their priority, because the first registered access found is
    // returned. With a row of two kinds followed by kEnd, the second is asked when the first is
    // not found, and kEnd stops the loop before the unused places.
    for (QORMfBRepAccessElementType kind : row.kinds) {
      if (kind == QORDimensionTables::Reuses::kEnd) break;
      if (manager_->FindReusable(topology, scope, kind, access)) return true;
    }
    // The first row that matches settles the search. Later rows for the same dimension are not
    // consulted, so a row must list its kinds completely.
    return false;
  }
  return false;
}

// Characteristic getters.

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristic(const QORIBRepAccess_var& support,
                                                           QORMfBRepAccessElementType type) {
  // The support must still give a cell and a live scope, otherwise the answer is null. The three
  // public getters below differ in nothing but the type they ask for.
  if (!support) return {};
  const QORCell_var cell = support->GetCell();
  QORBrpScope* scope = support->GetScope();
  if (!cell || !scope || !scope->IsLive()) return {};
  const auto priv = As<QORIBRepAccessPriv>(support);
  // The sub-element takes the version of its support, so the two are resolved alike. A support
  // without the private interface gives the unknown version.
  const double version = priv ? priv->GetVersion() : BRepAccessVersion_UNKNOWN;
  return GuardedDecode(__LINE__, [&](QORIBRepAccess_var& result) {
    // Although the mode allows reuse, a registered element comes back only when the support's
    // version is the current one; otherwise a new element is built on each call. An error is
    // flushed by the guard and gives null.
    result = GetBRep(QORTopology_var(cell.Get()), scope, nullptr, type, MfSelectRelimited, MfSelectInitReuse, version);
  });
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicAxis(const QORIBRepAccess_var& support) {
  return GetCharacteristic(support, MfAxisElement);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicExtremity(const QORIBRepAccess_var& support) {
  return GetCharacteristic(support, MfExtremityElement);
}

QORIBRepAccess_var QORBRepAccessFactory::GetCharacteristicPlanarSubElement(const QORIBRepAccess_var& support) {
  return GetCharacteristic(support, MfPlanarSubElementElement);
}
