// The initial edge's registration, its operands and its initialisation from a selected edge: the edge's
// selector names two faces, and each face, found again in the result of the feature that made it, is
// featurized into one operand.

#include "Kivaform/QORZvrBrepAccess/QORMfInitialEdge.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include <cstring>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QOR_REGISTER(QORMfInitialEdge)
    .Kind(2)
    .Base("QORMfGeom")
    .Component("Kivaform")
    .Extends(MfInitialEdge)
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature,
             QORIMfGeom, QORIBuild, QORIDump, QORIFeaturize, QORIMfInitialEdge, QORIMfMonoDimResult, QORIMfBRep>();

namespace {

/// The item lists of an edge selector: one per face.
constexpr int kEdgeFaces = 2;

/// The face of one side of an edge selector, traced back to the feature that made it.
struct FaceSide {
  QORISpecObject_var feature;
  QORBrpScope* scope = nullptr;
  QORIBRepAccess_var access;
};

}  // namespace

QORHandle<QORMfInitialEdge> QORMfInitialEdge::CreateItself() { return QORMake<QORMfInitialEdge>(); }

QORMfInitialEdge::QORMfInitialEdge() = default;
QORMfInitialEdge::~QORMfInitialEdge() = default;

QORISpecObject_var QORMfInitialEdge::Self() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

// ---- Operands -------------------------------------------------------------------------------------------------

QORISpecObject_var QORMfInitialEdge::GetOperand(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&),
                                                const char* text) {
  const QORTrail trail{text};
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) return trail.Leave(1000), QORISpecObject_var();
  const QORISpecAttrKey_var attribute = key(access);
  if (!attribute || !access->TestAttributeValue(attribute)) return trail.Leave(2000), QORISpecObject_var();
  QORISpecObject_var operand = access->GetSpecObject(attribute);
  if (!operand) trail.Leave(3000);
  return operand;
}

HRESULT QORMfInitialEdge::SetOperand(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&),
                                     const QORISpecObject_var& brep, const char* text) {
  const QORTrail trail{text};
  if (!brep) return trail.Fail(1000);
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) return trail.Fail(2000);
  access->SetSpecObject(key(access), brep.Get());
  return S_OK;
}

QORISpecObject_var QORMfInitialEdge::GetBRep1() {
  return GetOperand(&QORKeySetKivo::GetKeyInitialEdgeBRep1, "Erreur QORMfInitialEdge::GetBRep1;");
}

QORISpecObject_var QORMfInitialEdge::GetBRep2() {
  return GetOperand(&QORKeySetKivo::GetKeyInitialEdgeBRep2, "Erreur QORMfInitialEdge::GetBRep2;");
}

HRESULT QORMfInitialEdge::SetBRep1(const QORISpecObject_var& brep) {
  return SetOperand(&QORKeySetKivo::GetKeyInitialEdgeBRep1, brep, "Erreur QORMfInitialEdge::SetBRep1;");
}

HRESULT QORMfInitialEdge::SetBRep2(const QORISpecObject_var& brep) {
  return SetOperand(&QORKeySetKivo::GetKeyInitialEdgeBRep2, brep, "Erreur QORMfInitialEdge::SetBRep2;");
}

int QORMfInitialEdge::InitResult() {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::InitResult;"};
  const QORISpecObject_var self = Self();
  QORMfAlgoConfigServices::CreateConfigurationData(self);
  const QORISpecObject_var first = GetBRep1();
  const QORISpecObject_var second = GetBRep2();
  if (!first || !second) return trail.Leave(1000), 1000;
  try {
    // Operands out of date are the host's to update: the edge is only computed on them.
    if (!first->IsUpToDate(QORBaseUnknown_var()) || !second->IsUpToDate(QORBaseUnknown_var()))
      Build();
    else
      Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return 0;
}

// ---- Initialisation -----------------------------------------------------------------------------------------

/// The label and spec-label forms have nothing to start from: 0.
int QORMfInitialEdge::Init(const QORUnicodeString&, const QORISpecObject_var&, int, std::uint32_t, double) { return 0; }

int QORMfInitialEdge::Init(const QORISpecObject_var&, const QORISpecObject_var&, int, std::uint32_t, double) {
  return 0;
}

/// From a selected edge: its selector names the two faces that become the operands. The support is not
/// used; `brepType` must be 0. 0, or the code of the refusal.
int QORMfInitialEdge::Init(const QORIBRepAccess_var& access, const QORISpecObject_var&, int brepType,
                           std::uint32_t featurizeMode, double version) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::Init(BRep);"};
  if (brepType != 0) return trail.Leave(1000), 1000;
  if (!access) return trail.Leave(2000), 2000;
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) return trail.Leave(2001), 2001;
  const QORZvrHandedSelector selector(*priv, priv->GetSelector());
  if (!selector) return trail.Leave(3000), 3000;
  Init(selector.Get(), priv->GetCurrentResolutionScope(), 0, featurizeMode, version);
  return 0;
}

int QORMfInitialEdge::Init(QORReportSelect* selector, QORBrpScope* scope, int, std::uint32_t, double) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::Init(Selector);"};
  QORISpecObject_var first, second;
  if (const int code = OperandsOfSelector(selector, scope, first, second)) {
    // The feature stays, sick: its update error says why it designates nothing.
    const QORError_var cause = QORMake<QORMfErrInvalidBRepFeature>(QORUnicodeString(L"Probleme d initialisation"));
    SetBRepUpdateError(cause.Get());
    trail.Leave(code);
    return 0;
  }
  SetBRep1(first);
  SetBRep2(second);
  InitResult();
  return 0;
}

int QORMfInitialEdge::OperandsOfSelector(QORReportSelect* selector, QORBrpScope* scope, QORISpecObject_var& first,
                                         QORISpecObject_var& second) {
  QORISpecObject_var firstSupport, secondSupport;
  QORIBRepAccess_var firstAccess, secondAccess;
  if (GetSupportsAndBRepAccess(selector, scope, firstSupport, secondSupport, firstAccess, secondAccess) != 0)
    return 1000;
  if (!firstSupport || !secondSupport) return 2000;
  if (!firstAccess || !secondAccess) return 3000;
  const auto firstFeaturize = As<QORIFeaturize>(firstAccess);
  if (!firstFeaturize) return 4000;
  first = firstFeaturize->FeaturizeF();
  const auto secondFeaturize = As<QORIFeaturize>(secondAccess);
  if (!secondFeaturize) return 5000;
  second = secondFeaturize->FeaturizeF();
  return first && second ? 0 : 6000;
}

namespace {

/// The side of the item at `position` among the items of the selector resolved in `scope`: its initial
/// feature, that feature's scope and an access of the face there; 0 or the code of the step that failed.
int TraceFace(QORReportSelect* selector, const QORListPtrQORBrpObject& nodes, FaceSide& side) {
  QORListPtrQORBrpObject itemNodes = nodes;
  side.feature = QORMfGNServices::GetInitialFeature(itemNodes, selector, MfNodeModification,
                                                    MfFathersOrSons_InitialOnly, MfRelimitedBRepType);
  if (!side.feature) return 6000;
  side.scope = QORMfGNServices::GetScope(side.feature, nullptr, 0);
  return side.scope ? 0 : 7000;
}

}  // namespace

int QORMfInitialEdge::GetSupportsAndBRepAccess(QORReportSelect* selector, QORBrpScope* scope,
                                               QORISpecObject_var& firstSupport, QORISpecObject_var& secondSupport,
                                               QORIBRepAccess_var& firstAccess, QORIBRepAccess_var& secondAccess) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::GetSupportsAndBRepAccess;"};
  const auto fail = [&](int code) { return trail.Leave(code), 1; };
  if (!selector) return fail(500);
  if (std::strcmp(selector->IsA(), QORReportIRedge::GetSelectType()) != 0) return fail(1000);
  int faceItems = 0;
  for (const QORGNLabel& item : selector->GetLabelTree().GetChildren())
    if (!item.TellsApart()) ++faceItems;
  if (faceItems != kEdgeFaces) return fail(1100);
  if (!scope) return fail(5000);
  std::unique_ptr<QORRawCollint> cards;
  const std::unique_ptr<QORListPtrQORBrpObject> nodes = selector->GetRsurNodes(scope, cards);
  if (!nodes || !cards || cards->Size() != kEdgeFaces) return fail(2000);
  // The nodes come group after group, one group per face item.
  QORListPtrQORBrpObject items[kEdgeFaces];
  int position = 1;
  for (int item = 0; item < kEdgeFaces; ++item)
    for (int count = 0; count < (*cards)[item + 1]; ++count) items[item].Append((*nodes)[position++]);
  if (items[0].IsEmpty() || items[1].IsEmpty()) return fail(4000);

  // The items are read in reverse: the first operand is the edge's second face.
  FaceSide sides[kEdgeFaces];
  for (int side = 0; side < kEdgeFaces; ++side)
    if (const int code = TraceFace(selector, items[kEdgeFaces - 1 - side], sides[side])) return fail(code);
  QORListPtrQORBrpObject ancestors[kEdgeFaces];
  for (int side = 0; side < kEdgeFaces; ++side) {
    QORRawCollint counts;
    QORMfGNServices::GetAncestors(items[kEdgeFaces - 1 - side], sides[side].scope, ancestors[side], counts);
  }
  if (ancestors[0].IsEmpty() || ancestors[1].IsEmpty()) return fail(8000);
  if (!ancestors[1][1]) return fail(9000);
  if (!ancestors[0][1]) return fail(10000);
  for (int side = 0; side < kEdgeFaces; ++side) {
    const QORCell_var cell = QORMfGNServices::GetFirstCell(ancestors[side][1]);
    if (!cell) return fail(11000);
    sides[side].access = QORBRepDecode(cell, sides[side].scope);
    if (!sides[side].access) return fail(12000);
  }
  firstSupport = sides[0].feature;
  secondSupport = sides[1].feature;
  firstAccess = sides[0].access;
  secondAccess = sides[1].access;
  return 0;
}
