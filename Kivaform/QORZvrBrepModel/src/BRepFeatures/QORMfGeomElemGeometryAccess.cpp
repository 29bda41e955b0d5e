// The B-rep accesses and cells that other libraries ask of a geometrical element: the modeler's geometry
// access and the public one over it, with the resolution of labels in the element's result.

#include "Kivaform/QORZvrBrepModel/QORMfGeomElemGeometryAccess.h"

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QOR_REGISTER(QORMfGeomElemGeometryAccess).Kind(2).Extends("GeometricalElement").Answers<QORIMfGeometryAccess>();

namespace {

using Services = QORMfGeomElemGeometryAccessServices;

/// Labels are resolved in the nodes that cover the result, with accesses made for decoding.
constexpr QORMfNodeReportType kCoveringReport = MfNodeCovering;
constexpr QORMfBRepSelectInitMode kLabelInitMode = MfSelectInitReuseForDecode;
/// The view of a part whose view manager lists no view.
const QORUnicodeString kDefaultView(L"MfDefault3DView");

/// How an access came into the result: 0 kept from the master feature, 1 made here, -1 for another report.
int ReportCode(QORBrpObject* node, QORBrpScope* result, QORBrpScope* master) {
  switch (QORMfGNServices::GetReportType(node)) {
    case MfNodeModification: {
      QORListPtrQORBrpObject parents;
      QORMfGNServices::GetParents(node, parents);
      for (QORBrpObject* parent : parents)
        if (!master || !QORMfGNServices::IsInScope(parent, master) ||
            QORMfGNServices::GetReportType(parent) != MfNodeGeneration)
          return 1;
      return 0;
    }
    case MfNodeGeneration:
    case MfNodeCovering:
      return node->GetScope() != result && node->GetScope() != master ? 1 : 0;
    default:
      return -1;
  }
}

/// The view a part shows its bodies in: its view manager's current view, the default view when it lists none,
/// empty without manager.
QORUnicodeString PartView(const QORBaseUnknown_var& feature) {
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  const auto views = mechanical ? As<QORIMfViewManager>(mechanical->GetPart()) : QORIMfViewManager_var();
  if (!views) return {};
  if (views->GetViewCount() == 0) return kDefaultView;
  QORUnicodeString view;
  views->GetViewToUse(view);
  return view;
}

/// The geometry access of the result of the body that a boolean operation consumes, in the part's view.
HRESULT OperandGeometryAccess(const QORBaseUnknown_var& feature, QORIMfGeometryAccess_var& access) {
  const auto operation = As<QORIPrtBooleanOperation>(feature);
  if (!operation) return E_FAIL;
  const auto request = As<QORIBodyRequest>(operation->GetBody());
  if (!request) return E_FAIL;
  QORListValQORBaseUnknown_var results;
  request->GetResultsInView(PartView(feature), results);
  if (results.IsEmpty()) return E_FAIL;
  access = As<QORIMfGeometryAccess>(results[1]);
  return access ? S_OK : E_FAIL;
}

/// The scope each node is read in: one for all, or one per node; null when the two lists disagree.
QORBrpScope* ScopeAt(const QORListPtrQORBrpScope& scopes, const QORListPtrQORBrpObject& nodes, int position) {
  if (scopes.Size() == 1) return scopes[1];
  return scopes.Size() == nodes.Size() ? scopes[position] : nullptr;
}

}  // namespace

QORBaseUnknown_var QORMfGeomElemGeometryAccess::Element() { return QORBaseUnknown_var(Identity()); }

QORBRepAccessFactory* QORMfGeomElemGeometryAccess::GetBRepAccessFactory() {
  return QORMfBRepUtils::GetInternalBRepAccessFactory(Element());
}

int QORMfGeomElemGeometryAccess::WithModifications(int& flag) { return Services::WithModifications(Element(), flag); }

int QORMfGeomElemGeometryAccess::GetNodes(const QORIGeometricalElement_var& element, QORListPtrQORBrpScope& scopes,
                                          QORListPtrQORBrpObject& nodes) {
  return Services::GetNodes(Element(), element, scopes, nodes);
}

int QORMfGeomElemGeometryAccess::GetBReps(QORListValQORBaseUnknown_var& accesses, QORRawCollint& codes,
                                          QORMfBRepSelectInitMode mode) {
  accesses.RemoveAll();
  codes.RemoveAll();
  const QORBaseUnknown_var self = Element();
  QORBrpScope* result = QORMfBRepUtils::GetScopeResultOut(self, 0);
  const auto master =
      As<QORIGeometricalElement>(QORMfProceduralServices::GetMasterFeature(As<QORISpecObject>(self), 0));
  QORBrpScope* masterScope = master ? master->GetScope() : nullptr;
  QORBRepAccessFactory* factory = GetBRepAccessFactory();
  if (!result || !factory) return 0;
  for (QORBrpObject* node : result->GetNodes(QORBrpScope::Cells)) {
    const QORMfBRepAccessElementType type = QORMfGNServices::GetBRepAccessElementType(node, result);
    if (type == MfUndeterminedElement) continue;
    const QORIBRepAccess_var access = factory->GetBRep(node, result, type, mode, BRepAccessVersion_CURRENT);
    if (!access) continue;
    accesses.Append(access);
    codes.Append(ReportCode(node, result, masterScope));
  }
  return accesses.Size();
}

int QORMfGeomElemGeometryAccess::GetBReps(const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) {
  QORListPtrQORBrpScope scopes;
  QORListPtrQORBrpObject nodes;
  Services::GetNodes(Element(), element, scopes, nodes);
  if (scopes.Size() != 1 && scopes.Size() != nodes.Size()) return 0;
  QORBRepAccessFactory* factory = GetBRepAccessFactory();
  if (!factory) return accesses.Size();
  for (int position = 1; position <= nodes.Size(); ++position) {
    QORBrpScope* scope = ScopeAt(scopes, nodes, position);
    if (!scope) continue;
    const QORMfBRepAccessElementType type = QORMfGNServices::GetBRepAccessElementType(nodes[position], scope);
    if (type == MfUndeterminedElement) continue;
    if (const QORIBRepAccess_var access =
            factory->GetBRep(nodes[position], scope, type, mode, BRepAccessVersion_CURRENT))
      accesses.Append(access);
  }
  return accesses.Size();
}

int QORMfGeomElemGeometryAccess::GetBReps(QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) {
  return GetBReps(QORIGeometricalElement_var(), accesses, mode);
}

int QORMfGeomElemGeometryAccess::ResolveLabel(const QORUnicodeString& keyword, const QORBaseUnknown_var* second,
                                              const QORBaseUnknown_var* third,
                                              const QORIGeometricalElement_var& element,
                                              QORListValQORBaseUnknown_var& accesses) {
  const QORBaseUnknown_var self = Element();
  QORBrpScope* scope = nullptr;
  if (element) {
    scope = QORMfBRepUtils::GetScopeResultOut(element, 0);
  } else if (const auto own = As<QORIGeometricalElement>(self)) {
    scope = own->GetScope();
  }
  if (!scope) return accesses.Size();
  const QORISpecObject_var feature = As<QORISpecObject>(self);
  const auto spec = [](const QORBaseUnknown_var* around) {
    return *around ? As<QORISpecObject>(*around) : QORISpecObject_var();
  };
  if (third)
    QORMfBRepResolve::ResolveBRep(feature, keyword, spec(second), spec(third), scope, kCoveringReport, kLabelInitMode,
                                  BRepAccessVersion_CURRENT, accesses);
  else if (second)
    QORMfBRepResolve::ResolveBRep(feature, keyword, spec(second), scope, kCoveringReport, kLabelInitMode,
                                  BRepAccessVersion_CURRENT, accesses);
  else
    QORMfBRepResolve::ResolveBRep(feature, keyword, scope, kCoveringReport, kLabelInitMode, BRepAccessVersion_CURRENT,
                                  accesses);
  return accesses.Size();
}

// The select-init mode of the label forms is not used: labels always resolve into accesses made for decoding.
int QORMfGeomElemGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          const QORBaseUnknown_var& third, const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode) {
  return ResolveLabel(keyword, &second, &third, element, accesses);
}

int QORMfGeomElemGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          const QORBaseUnknown_var& third, QORListValQORBaseUnknown_var& accesses,
                                          QORMfBRepSelectInitMode mode) {
  return GetBReps(keyword, second, third, QORIGeometricalElement_var(), accesses, mode);
}

int QORMfGeomElemGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode) {
  return ResolveLabel(keyword, &second, nullptr, element, accesses);
}

int QORMfGeomElemGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) {
  return GetBReps(keyword, second, QORIGeometricalElement_var(), accesses, mode);
}

int QORMfGeomElemGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode) {
  return ResolveLabel(keyword, nullptr, nullptr, element, accesses);
}

int QORMfGeomElemGeometryAccess::GetBReps(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& accesses,
                                          QORMfBRepSelectInitMode mode) {
  return GetBReps(keyword, QORIGeometricalElement_var(), accesses, mode);
}

template <class Resolve>
int QORMfGeomElemGeometryAccess::CellsOfAccesses(Resolve resolve, QORListValQORBaseUnknown_var& cells) {
  QORListValQORBaseUnknown_var accesses;
  resolve(accesses);
  for (const QORBaseUnknown_var& entry : accesses)
    if (const auto access = As<QORIBRepAccess>(entry))
      if (const QORCell_var cell = access->GetCell()) cells.Append(cell);
  return cells.Size();
}

int QORMfGeomElemGeometryAccess::GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          const QORBaseUnknown_var& third, const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& cells) {
  return CellsOfAccesses(
      [&](QORListValQORBaseUnknown_var& accesses) {
        GetBReps(keyword, second, third, element, accesses, kLabelInitMode);
      },
      cells);
}

int QORMfGeomElemGeometryAccess::GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          const QORBaseUnknown_var& third, QORListValQORBaseUnknown_var& cells) {
  return GetCells(keyword, second, third, QORIGeometricalElement_var(), cells);
}

int QORMfGeomElemGeometryAccess::GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& cells) {
  return CellsOfAccesses(
      [&](QORListValQORBaseUnknown_var& accesses) { GetBReps(keyword, second, element, accesses, kLabelInitMode); },
      cells);
}

int QORMfGeomElemGeometryAccess::GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                          QORListValQORBaseUnknown_var& cells) {
  return GetCells(keyword, second, QORIGeometricalElement_var(), cells);
}

int QORMfGeomElemGeometryAccess::GetCells(const QORUnicodeString& keyword, const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& cells) {
  return CellsOfAccesses(
      [&](QORListValQORBaseUnknown_var& accesses) { GetBReps(keyword, element, accesses, kLabelInitMode); }, cells);
}

int QORMfGeomElemGeometryAccess::GetCells(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& cells) {
  return GetCells(keyword, QORIGeometricalElement_var(), cells);
}

int QORMfGeomElemGeometryAccess::GetCells(const QORIGeometricalElement_var& element,
                                          QORListValQORBaseUnknown_var& cells) {
  const QORBaseUnknown_var self = Element();
  QORIMfGeometryAccess_var operand;
  if (SUCCEEDED(OperandGeometryAccess(self, operand)))
    if (const int count = operand->GetCells(element, cells)) return count;
  QORListPtrQORBrpScope scopes;
  QORListPtrQORBrpObject nodes;
  Services::GetNodes(self, element, scopes, nodes);
  for (QORBrpObject* node : nodes)
    for (const QORBaseUnknown_var& object : node->GetAssociatedObjects())
      if (CellOf(object)) cells.Append(object);
  return cells.Size();
}

int QORMfGeomElemGeometryAccess::GetCells(QORListValQORBaseUnknown_var& cells) {
  return GetCells(QORIGeometricalElement_var(), cells);
}
