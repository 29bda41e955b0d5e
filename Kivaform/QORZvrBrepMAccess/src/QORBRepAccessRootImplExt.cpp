// Delegates of B-rep accesses and geometrical features: creating them, their target cells, dimension and identifier,
// and the formatted access.

#include "Kivaform/QORZvrBrepMAccess/QORBRepAccessRootImplExt.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"
#include "Host/Runtime/QORWindowsFormat.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZviGeomDelegateFactory.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"

// Answers for one object, either a B-rep access or a geometrical feature, both as a builder of
// delegates and as their target. KindOf makes the choice from the interfaces that the object
// answers, and the type, cells, dimension and level methods branch on it. Creation passes through
// a delegate factory, with one flag telling the two entry points apart. A selector borrowed from
// an access is held by QORZvrHandedSelector, so it goes back before the method returns. A dynamic
// contract changes the outcome of both the formatted access and the identifier of a B-rep access.
QOR_REGISTER(QORBRepAccessRootImplExt)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORAxisImpl", "QORExtremityImpl", "QORPlanarSubElementImpl", "QORBorderFVertexImpl", "QORBorderREdgeImpl",
             "QORFVertexImpl", "QORREdgeImpl", "QORRSurImpl", "QORDomainImpl", "QORVolumeImpl", "QORWireFVertexImpl",
             "QORWireREdgeImpl", "GeometricalData", "WFSTool", "HybridBody", "MechanicalTool", "MechanicalSet")
    .Answers<QORIZviDelegateBuilder, QORIZvrDelegateTarget>();

namespace {

// The width of one integer as AppendInteger writes it, and of the leading integer that
// ApplyDynamicForm cuts from an identifier.
constexpr std::size_t kIntegerOctets = 4;
/// The first integer of a target identifier under a dynamic contract.
constexpr std::int32_t kDynamicForm = 1;
/// The cells of an access as GetCells gives them for a delegate.
constexpr QORMfBRepType kDelegateCellsType = MfDefaultBRepType;

struct Dimension {
  QORMfBRepAccessElementType type;
  int dimension;
  int category;
};

/// The dimension and category of each element type; volumes and domains have none.
constexpr Dimension kDimensions[] = {{MfRSurElement, 2, 0},        {MfREdgeElement, 1, 1},
                                     {MfFVertexElement, 0, 1},     {MfWireFVertexElement, 0, 1},
                                     {MfBorderREdgeElement, 1, 2}, {MfBorderFVertexElement, 0, 2},
                                     {MfExtremityElement, 0, 2},   {MfWireREdgeElement, 1, 3},
                                     {MfAxisElement, 1, 3},        {MfPlanarSubElementElement, 2, 3}};

// Null stands for a type without a row, so GetTargetDimension still has to tell volumes and
// domains, which it accepts, from other types, which fail.
const Dimension* DimensionOf(QORMfBRepAccessElementType type) {
  for (const Dimension& each : kDimensions)
    if (each.type == type) return &each;
  return nullptr;
}

void AppendInteger(_SEQUENCE_octet& octets, std::int32_t value) {
  const std::size_t at = octets.size();
  octets.resize(at + kIntegerOctets);
  // The address is taken after the resize, which may move the buffer. The old end is still known
  // from before it, so successive calls lay their integers one after another.
  QORStoreInt32(octets.data() + at, value);
}

}  // namespace

QORBaseUnknown_var QORBRepAccessRootImplExt::Target() const { return QORBaseUnknown_var(Identity()); }

// The access interface is tested first, so an object that answers both interfaces counts as a
// B-rep access and not as a feature.
QORBRepAccessRootImplExt::TargetKind QORBRepAccessRootImplExt::KindOf() const {
  const QORBaseUnknown_var target = Target();
  if (As<QORIBRepAccess>(target)) return BRepAccessTarget;
  if (As<QORILinkableObject>(target)) return FeatureTarget;
  return NoTarget;
}

HRESULT QORBRepAccessRootImplExt::CreateDelegate(QORIZviContract_var contract, QORIZviDelegateObject_var& delegate) {
  return CreateDelegateThroughFactory(contract, delegate, 0);
}

HRESULT QORBRepAccessRootImplExt::CreateIntraPartDelegate(QORIZviContract_var contract,
                                                          QORIZviDelegateObject_var& delegate) {
  return CreateDelegateThroughFactory(contract, delegate, 1);
}

// Returns S_OK even when there is no factory or no delegate, so a caller has to test the delegate
// and not the status. The two public creators differ only in noManager, 0 or 1, which goes to the
// factory as it is.
HRESULT QORBRepAccessRootImplExt::CreateDelegateThroughFactory(const QORIZviContract_var& contract,
                                                               QORIZviDelegateObject_var& delegate, int noManager) {
  delegate = nullptr;
  const auto factory = As<QORIZviGeomDelegateFactory>(QORMake<QORObject>("DelegateFactory"));
  if (!factory) return S_OK;
  QORIZviGeometryAccess_var access;
  // The factory's refusal shows as no delegate; it is not an error of the target.
  factory->CreateDelegate(QORBaseUnknown_var(As<QORILinkableObject>(Target())), contract, access, noManager);
  delegate = As<QORIZviDelegateObject>(access);
  return S_OK;
}

HRESULT QORBRepAccessRootImplExt::GetDelegates(const QORListPtrQORIZviContract& contracts,
                                               QORListPtrQORIZviDelegateObject& delegates) {
  const auto target = As<QORILinkableObject>(Target());
  if (!target) return E_FAIL;
  return QORZvrDelegateObjectServices::GetDelegates(target, contracts, delegates);
}

// The kind is written even on failure, as NoTarget.
HRESULT QORBRepAccessRootImplExt::GetTargetType(int& kind) {
  kind = KindOf();
  return kind == NoTarget ? E_FAIL : S_OK;
}

HRESULT QORBRepAccessRootImplExt::GetTargetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  switch (KindOf()) {
    case BRepAccessTarget: {
      cells.RemoveAll();
      const auto access = As<QORIBRepAccessPriv>(Target());
      if (!access) return S_OK;
      // A host error raised in GetCells becomes E_FAIL. The copy into the caller's list starts
      // only after that call returns, so such a failure leaves the list empty. The orientations
      // and domains are dropped.
      return QORZvrGuardHostErrors(E_FAIL, [&] {
        QORListValQORCell_var found;
        QORRawCollint orientations;
        QORListValQORBaseUnknown_var domains;
        access->GetCells(scope, kDelegateCellsType, found, orientations, domains);
        for (const QORCell_var& cell : found) cells.Append(cell);
        return S_OK;
      });
    }
    case FeatureTarget: {
      const auto feature = As<QORISpecObject>(Target());
      if (!feature) return S_OK;
      // The cells come from a spec level made on the spot for the feature. Unlike the branch
      // above, this one does not empty the list itself.
      return QORZvrSpecLevel(feature).GetCells(scope, cells);
    }
    default:
      return E_FAIL;
  }
}

// Volumes, domains, objects of no kind and features that are no plane, line or point return S_OK
// with both values untouched, so a caller must set them beforehand to recognise that case. A
// border edge gives dimension 1 and category 2 from the table; an element type without a row,
// other than those two, gives -1 and 0 with E_FAIL.
HRESULT QORBRepAccessRootImplExt::GetTargetDimension(int& dimension, int& category) {
  const TargetKind kind = KindOf();
  if (kind == BRepAccessTarget) {
    const QORMfBRepAccessElementType type = As<QORIBRepAccess>(Target())->GetElementType();
    if (const Dimension* answer = DimensionOf(type)) {
      dimension = answer->dimension;
      category = answer->category;
    } else if (type != MfVolumeElement && type != MfDomainElement) {
      dimension = -1;
      category = 0;
      return E_FAIL;
    }
  } else if (kind == FeatureTarget) {
    const QORBaseUnknown_var feature = Target();
    // The order decides for a feature that answers several of these interfaces: plane wins over
    // line, and line over point.
    if (As<QORIMfPlane>(feature)) {
      dimension = 2;
      category = 3;
    } else if (As<QORIMfLine>(feature)) {
      dimension = 1;
      category = 3;
    } else if (As<QORIMfPoint>(feature)) {
      dimension = 0;
      category = 3;
    }
  }
  return S_OK;
}

// S_OK does not promise a feature: spec stays null when the selector's specification answers no
// QORISpecObject.
HRESULT QORBRepAccessRootImplExt::GetTargetSpecFromSelector(QORISpecObject_var& spec, QORBaseUnknown_var context) {
  spec = nullptr;
  if (!context || KindOf() != BRepAccessTarget) return E_FAIL;
  const auto access = As<QORIBRepAccessPriv>(Target());
  if (!access) return E_FAIL;
  // The holder gives the selector back on every way out, a flushed error's included.
  return QORZvrGuardHostErrors(E_FAIL, [&] {
    const QORZvrHandedSelector selector(*access, access->GetSelector());
    if (!selector) return E_FAIL;
    spec = As<QORISpecObject>(selector->GetSpecification(context));
    return S_OK;
  });
}

// Without a dynamic contract the target itself is the answer. With one, the contract is first
// turned into a selecting contract and the access is formatted under that; a step that yields
// nothing ends in E_FAIL with a null access.
HRESULT QORBRepAccessRootImplExt::GetFormattedBRepAccess(QORIZviContract_var contract, QORIBRepAccess_var& access) {
  access = nullptr;
  if (KindOf() != BRepAccessTarget) return E_FAIL;
  if (!contract || !As<QORIZviContractDynamic>(contract)) {
    access = As<QORIBRepAccess>(Target());
    return access ? S_OK : E_FAIL;
  }
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!priv) return E_FAIL;
  QORIZviContract_var selecting;
  if (FAILED(priv->TurnToSelecting(selecting)) || !selecting) return E_FAIL;
  const auto target = As<QORILinkableObject>(Target());
  if (!target) return E_FAIL;
  QORBaseUnknown_var formatted;
  if (FAILED(QORZvrDelegateObjectServices::FormatBRepAccess(target, selecting, formatted, 1)) || !formatted)
    return E_FAIL;
  access = As<QORIBRepAccess>(formatted);
  return access ? S_OK : E_FAIL;
}

// For a feature, the level is set on the feature itself and startObjects is left as given; only
// the B-rep access branch passes the list on.
HRESULT QORBRepAccessRootImplExt::GetTargetSpecLevel(QORDocument* document, QORZvrSpecLevel& level,
                                                     QORListPtrQORBrpObject& startObjects) {
  switch (KindOf()) {
    case FeatureTarget:
      return level.SetSpecLevelFeature(As<QORISpecObject>(Target()));
    case BRepAccessTarget:
      return QORZvrSpecLevel::GetBRepAccessAmorces(document, As<QORIBRepAccess>(Target()), level, startObjects);
    default:
      return E_FAIL;
  }
}

HRESULT QORBRepAccessRootImplExt::GetTargetSelector(QORReportSelect_var& selector) {
  const auto access = As<QORIBRepAccessPriv>(Target());
  if (!access) return E_FAIL;
  QORReportSelect_var copy;
  {
    // Given back before the copy is handed out, or before an error passes on.
    const QORZvrHandedSelector own(*access, access->GetSelector());
    // The duplicate has to be made while the original is still held, since the original goes back
    // at the closing brace.
    if (own) copy = own->Duplicate();
  }
  if (!copy) return E_FAIL;
  selector = copy;
  return S_OK;
}

// The octets are built in a local sequence, so identifier keeps its former value on E_FAIL. A
// target without a persistent identifier is no error: the result is empty with S_OK. A feature
// keeps its persistent identifier whatever the contract.
HRESULT QORBRepAccessRootImplExt::GetTargetIdentifier(QORIZviContract_var contract, _SEQUENCE_octet& identifier) {
  _SEQUENCE_octet octets;
  if (const auto linkable = As<QORILinkableObject>(Target())) octets = linkable->GetPersistentIdentifier();
  if (octets.empty()) {
    identifier.clear();
    return S_OK;
  }
  if (KindOf() == BRepAccessTarget && contract && FAILED(ApplyDynamicForm(contract, octets))) {
    QORSysBftier(100, "QORBRepAccessRootImplExt::GetTargetIdentifier", 0);
    return E_FAIL;
  }
  identifier = std::move(octets);
  return S_OK;
}

// Replaces the leading integer by three: the dynamic form, the tool number and the initial number.
// With tool 12, initial 5 and an identifier of 20 octets, the result starts with 1, 12, 5 and goes
// on with the 16 octets after the old first integer, 28 in all. The identifier is assigned only at
// the end, so a failure leaves it whole.
HRESULT QORBRepAccessRootImplExt::ApplyDynamicForm(const QORIZviContract_var& contract, _SEQUENCE_octet& identifier) {
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!priv) return E_FAIL;
  // A contract that is not dynamic succeeds with the identifier unchanged, but it must still
  // answer the private interface tested above.
  if (!As<QORIZviContractDynamic>(contract)) return S_OK;
  QORZvrSpecLevel initial;
  QORZvrSpecLevel tool;
  priv->GetCacheInitial(initial);
  priv->GetCacheTool(tool);
  if (!initial.HasInformation() || !tool.HasInformation()) return E_FAIL;
  const int initialNumber = initial.GetDiezele();
  const int toolNumber = tool.GetDiezele();
  // A zero number on either level leaves the identifier in its plain form, which counts as
  // success, unlike a level without information.
  if (initialNumber == 0 || toolNumber == 0) return S_OK;
  // The insertion below starts four octets in, which would lie past the end of a shorter
  // identifier.
  if (identifier.size() < kIntegerOctets) return E_FAIL;
  _SEQUENCE_octet dynamic;
  AppendInteger(dynamic, kDynamicForm);
  AppendInteger(dynamic, toolNumber);
  // The initial #id takes the place of the support's.
  AppendInteger(dynamic, initialNumber);
  dynamic.insert(dynamic.end(), identifier.begin() + static_cast<long>(kIntegerOctets), identifier.end());
  identifier = std::move(dynamic);
  return S_OK;
}

HRESULT QORBRepAccessRootImplExt::GetTargetReferenceObject(QORBaseUnknown_var&) { return E_NOTIMPL; }
