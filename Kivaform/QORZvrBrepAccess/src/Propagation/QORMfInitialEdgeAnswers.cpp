// What an initial edge answers through the B-rep feature and featurize interfaces: its sameness, its cells
// and body, its connexity, what it depends on, its duplicate; and the neutral answers, most with a
// breadcrumb, by which it declines what needs a support, a selector or a label.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepInternalFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfInitialEdge.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfInitialEdge";

/// The code of every breadcrumb by which an initial edge declines an operation.
constexpr int kDeclinedCode = 777;
/// An initial edge is functional and one-dimensional, named by two faces.
constexpr int kFunctionalType = 0;
constexpr int kFacesOfAnEdge = 2;

/// The connexity answers.
constexpr int kNotConnected = 0;
constexpr int kConnected = 1;
constexpr int kUndetermined = 2;

/// The operand that another feature's attribute of that key holds; null without one.
QORISpecObject_var OperandOf(const QORBaseUnknown_var& feature,
                             QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&)) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var attribute = access ? key(access) : QORISpecAttrKey_var();
  if (!attribute || !access->TestAttributeValue(attribute)) return {};
  return access->GetSpecObject(attribute);
}

/// The operand, as a B-rep feature, says it is the same as `other`.
bool SameAs(const QORISpecObject_var& operand, const QORBaseUnknown_var& other) {
  const auto brep = As<QORIMfBRep>(operand);
  return brep && other && brep->IsSame(other) != 0;
}

}  // namespace

void QORMfInitialEdge::Declined(const char* text) { QORSysBftier(kDeclinedCode, text, 0); }

// ---- Sameness ------------------------------------------------------------------------------------------------

/// 1 for an initial edge on the same operands in the same order, or an edge access whose selector names
/// the same two faces.
int QORMfInitialEdge::IsSame(const QORBaseUnknown_var& other) {
  if (!other) return 0;
  const QORISpecObject_var first = GetBRep1();
  const QORISpecObject_var second = GetBRep2();
  if (!first || !second) return 0;
  if (As<QORIMfBRep>(other)) {
    // Operands are compared in order: the same faces taken the other way round make another edge.
    const QORISpecObject_var otherFirst = OperandOf(other, &QORKeySetKivo::GetKeyInitialEdgeBRep1);
    if (!SameAs(otherFirst, first)) return 0;
    const QORISpecObject_var otherSecond = OperandOf(other, &QORKeySetKivo::GetKeyInitialEdgeBRep2);
    return SameAs(otherSecond, second) ? 1 : 0;
  }
  const auto edge = As<QORIREdge>(other);
  const auto priv = edge ? As<QORIBRepAccessPriv>(other) : QORIBRepAccessPriv_var();
  QORZvrHandedSelector selector;
  if (priv) selector.Hold(*priv, priv->GetSelector());
  if (!selector) return 0;
  QORISpecObject_var firstSupport, secondSupport;
  QORIBRepAccess_var firstAccess, secondAccess;
  if (GetSupportsAndBRepAccess(selector.Get(), priv->GetCurrentResolutionScope(), firstSupport, secondSupport,
                               firstAccess, secondAccess) != 0)
    return 0;
  return SameAs(first, firstAccess) && SameAs(second, secondAccess) ? 1 : 0;
}

/// An edge access.
bool QORMfInitialEdge::IsSelectionCompatible(const QORIBRepAccess_var& selection) {
  if (!selection)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, 865, QORUnicodeString(L"select"));
  return selection->GetDimension() == GetDimension() && selection->GetElementType() == MfREdgeElement;
}

int QORMfInitialEdge::IsSameLabel(const QORUnicodeString&) { return 0; }

// ---- Cells and body -------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfInitialEdge::GetCells(const QORISpecObject_var&) {
  QORListValQORBaseUnknown_var cells;
  GetInternalCells(cells, 0, QORCellDimension::Edge, 0);
  for (const QORBaseUnknown_var& cell : cells)
    if (!QORMfKernelCast<QOREdge>(cell)) QORThrowNullHandle("QOREdge");
  return cells;
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetCellGeometries(const QORBaseUnknown_var&) {
  // The edges are their own geometries here: a cell is a kernel geometry.
  return GetCells(QORISpecObject_var());
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetEdges(const QORISpecObject_var&) {
  return GetCells(QORISpecObject_var());
}

QORBody_var QORMfInitialEdge::GetBody() { return InternalBody(); }

/// The edge body, built first when there is none.
QORBody_var QORMfInitialEdge::CalcBody(int) {
  if (const QORBody_var body = InternalBody()) return body;
  try {
    Build();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfErrBRepUpdate")) thrown.Rethrow();
    thrown.Flush();
  }
  return InternalBody();
}

int QORMfInitialEdge::IsSolvable(const QORBaseUnknown_var&) { return GetInternalScope() ? 1 : 0; }

/// 2 without edge body, else 1 when it is one connected edge chain, 0 otherwise.
int QORMfInitialEdge::GetConnexity(const QORBaseUnknown_var&) {
  const QORBody_var body = InternalBody();
  if (!body) return kUndetermined;
  return CheckBody(body) == S_OK ? kConnected : kNotConnected;
}

// ---- What it depends on ---------------------------------------------------------------------------------------

/// Asks the first operand only.
int QORMfInitialEdge::IsImpactedBy(const QORISpecObject_var& feature) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::IsImpactedBy;"};
  // The first operand alone tells: the edge lies on it.
  const auto first = As<QORIMfBRep>(GetBRep1());
  if (!first) return trail.Leave(1000), 0;
  return first->IsImpactedBy(feature) ? 1 : 0;
}

/// Those of the first operand, then those of the second, each once.
void QORMfInitialEdge::ListNecessaryFeatures(QORListValQORISpecObject_var& features) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::GetNecessaryFeatures;"};
  features.RemoveAll();
  try {
    const auto first = As<QORIMfBRep>(GetBRep1());
    if (!first) return trail.Leave(1000);
    const auto append = [&](const QORIMfBRep_var& operand) {
      // Each operand's list starts afresh.
      QORListValQORISpecObject_var found;
      operand->ListNecessaryFeatures(found);
      for (const QORISpecObject_var& feature : found)
        if (!features.Locate(feature)) features.Append(feature);
    };
    append(first);
    if (const auto second = As<QORIMfBRep>(GetBRep2()))
      append(second);
    else
      trail.Leave(2000);
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORError")) features.RemoveAll();
    thrown.Rethrow();
  }
}

// ---- Featurization --------------------------------------------------------------------------------------------

/// The feature itself, or with every bit of MfDuplicateFeature a new initial edge on duplicates of the
/// operands.
QORISpecObject_var QORMfInitialEdge::FeaturizeF(std::uint32_t mode) {
  if (!HasEveryBit(mode, MfDuplicateFeature)) return Self();
  const QORISpecObject_var self = Self();
  const QORIContainer_var container = self->GetFeatContainer();
  const QORIMfBRepInternalFactory_var factory = As<QORIMfBRepInternalFactory>(container);
  if (!factory) QORThrowNullHandle(QORIMfBRepInternalFactory::InterfaceName());
  QORIMfBRep_var copy;
  factory->CopyMfBRep(copy, QORIMfBRep_var(static_cast<QORIMfBRep*>(this)));
  return As<QORISpecObject>(copy);
}

QORISpecObject_var QORMfInitialEdge::FeaturizeF() { return FeaturizeF(MfNoDuplicateFeature); }
QORISpecObject_var QORMfInitialEdge::FeaturizeF(int, int) { return FeaturizeF(); }

// ---- Kind -----------------------------------------------------------------------------------------------------

/// An initial edge is functional: 0.
int QORMfInitialEdge::GetBRepType() { return kFunctionalType; }
bool QORMfInitialEdge::IsBRepType(int brepType) { return brepType == GetBRepType(); }
bool QORMfInitialEdge::IsSuperBRepMode(std::uint32_t) { return false; }
bool QORMfInitialEdge::IsSemanticBRep() { return false; }
QORMfBRepBuildType QORMfInitialEdge::GetBRepBuildType() { return MfTemporaryBodyType; }
/// An edge: 1.
int QORMfInitialEdge::GetDimension() { return QORCellDimension::Edge; }
/// Two faces name the edge: 2.
int QORMfInitialEdge::GetCard() { return kFacesOfAnEdge; }
int QORMfInitialEdge::UpdateCache() { return 0; }

// ---- Declined: support, label, selector, sick body and the face queries ----------------------------------

int QORMfInitialEdge::Modify(const QORIBRepAccess_var&, const QORISpecObject_var&, std::uint32_t) {
  Declined("Appel QORMfInitialEdge::Modify ??;");
  return 0;
}

int QORMfInitialEdge::Modify(const QORIBRepAccess_var&) {
  Declined("Appel QORMfInitialEdge::Modify ??;");
  return 0;
}

QORISpecObject_var QORMfInitialEdge::GetSupport() { return {}; }
void QORMfInitialEdge::GetMasterSupport(QORISpecObject_var& support) { support = nullptr; }
int QORMfInitialEdge::UpdateSupport(const QORISpecObject_var&) { return E_FAIL; }
int QORMfInitialEdge::UpdateSupport(const QORISpecObject_var&, std::uint32_t) { return E_FAIL; }
int QORMfInitialEdge::SetSupport(const QORISpecObject_var&) { return E_FAIL; }
int QORMfInitialEdge::UnsetSupport() { return E_FAIL; }
QORISpecObject_var QORMfInitialEdge::GetConnectedSupport() { return {}; }
bool QORMfInitialEdge::IsSupportOnShapeInOut() { return false; }
QORISpecObject_var QORMfInitialEdge::GetResolveScopeAccess(const QORBaseUnknown_var&) { return {}; }

QORListValQORBaseUnknown_var QORMfInitialEdge::GetBRep(const QORBaseUnknown_var&) {
  Declined("Erreur QORMfInitialEdge::GetBRep pas code;");
  return {};
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetRSurs(const QORISpecObject_var&, int) {
  Declined("Erreur QORMfInitialEdge::GetRSurs pas code;");
  return {};
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetRSurs(int) {
  Declined("Erreur QORMfInitialEdge::GetRSurs pas code;");
  return {};
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetFaces(QORBrpScope*, int) {
  Declined("Erreur QORMfInitialEdge::GetFaces pas code;");
  return {};
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetFaces(const QORISpecObject_var&, int) {
  Declined("Erreur QORMfInitialEdge::GetFaces pas code;");
  return {};
}

QORListValQORBaseUnknown_var QORMfInitialEdge::GetFaces(int) {
  Declined("Erreur QORMfInitialEdge::GetFaces pas code;");
  return {};
}

void QORMfInitialEdge::CreateSickBody(QORBody_var& body) {
  Declined("Erreur QORMfInitialEdge::CreateSickBody pas code;");
  GetSickBody(body);
}

void QORMfInitialEdge::GetSickBody(QORBody_var& body) {
  body = nullptr;
  Declined("Erreur QORMfInitialEdge::GetSickBody;");
}

void QORMfInitialEdge::GetSickCells(QORListValQORBaseUnknown_var& cells) { cells.RemoveAll(); }
void QORMfInitialEdge::SetSickBody(const QORBody_var&) {}

HRESULT QORMfInitialEdge::GetBrepFtrDimension(int&, int&) { return E_FAIL; }
HRESULT QORMfInitialEdge::GetBrepFtrCells(int, const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&) {
  return E_FAIL;
}
int QORMfInitialEdge::GetBrepFtrInputs(int, QORListValQORISpecObject_var&) { return E_FAIL; }

QORISpecObject_var QORMfInitialEdge::GetSpecLabel() {
  Declined("Erreur QORMfInitialEdge::GetSpecLabel return NULL_var;");
  return {};
}

void QORMfInitialEdge::SetSpecLabel(const QORISpecObject_var&) {
  Declined("Erreur QORMfInitialEdge::SetSpecLabel fait rien;");
}

QORReportSelect_var QORMfInitialEdge::GetSelector() {
  Declined("Erreur QORMfInitialEdge::GetSelector fait rien;");
  return nullptr;
}

void QORMfInitialEdge::DeleteSelector(QORReportSelect_var) {
  Declined("Erreur QORMfInitialEdge::DeleteSelector fait rien;");
}

QORUnicodeString QORMfInitialEdge::GetEtiquette() {
  Declined("Erreur QORMfInitialEdge::GetEtiquette pas code;");
  return {};
}

void QORMfInitialEdge::SetEtiquette(const QORUnicodeString&) {
  Declined("Erreur QORMfInitialEdge::SetEtiquette pas code;");
}

QORISpecObject_var QORMfInitialEdge::SetSuperBRep(const QORBaseUnknown_var&, std::uint32_t) {
  Declined("Erreur QORMfInitialEdge::SetSuperBRep fait rien;");
  return {};
}

QORISpecObject_var QORMfInitialEdge::CreateSuperBRepFeature(const QORBaseUnknown_var&) { return {}; }

void QORMfInitialEdge::SetIntersectionBRep(const QORISpecObject_var&) {
  Declined("Erreur QORMfInitialEdge::SetIntersectionBRep fait rien;");
}

void QORMfInitialEdge::SetIntersectionBRep(const QORISpecObject_var&, std::uint32_t) {
  Declined("Erreur QORMfInitialEdge::SetIntersectionBRep fait rien;");
}

void QORMfInitialEdge::GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) {
  ancestors.RemoveAll();
  Declined("Erreur QORMfInitialEdge::GetValidFeatureAncestors pas code;");
}

QORNamingReference_var QORMfInitialEdge::GetNamingReference() {
  Declined("Erreur QORMfInitialEdge::GetNamingReference pas code;");
  return {};
}
