// The access of a copy that stands for an access of its reference, and back, and the access of an imported
// feature that stands for an access of its import: through the bridge strategies when the copy has a bridge,
// otherwise through the links between the naming nodes of the copy and those of the reference.

#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

/// The selector of an access, given back through the access when the search ends.
class SelectorLoan : public QORZvrHandedSelector {
 public:
  explicit SelectorLoan(const QORIBRepAccessPriv_var& access)
      : QORZvrHandedSelector(*access, access->GetSelector()), access_(access) {}
  ~SelectorLoan() { GiveBack(); }

 private:
  // Keeps the access while its selector is out.
  QORIBRepAccessPriv_var access_;
};

/// The arguments every search refuses at once; the private side of the access when they pass.
QORIBRepAccessPriv_var AcceptedAccess(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                      const QORIBRepAccess_var& access, const QORIBRepAccess_var& found) {
  if (!first || !second || !access || found) return {};
  return As<QORIBRepAccessPriv>(access);
}

QORBrpScope* ReferenceScope(const QORISpecObject_var& reference) {
  const QORISpecObject_var result = QORMfProceduralServices::GetFeatResultOut(reference, 0);
  return result ? QORMfGNServices::GetScope(result, nullptr, 0) : nullptr;
}

bool HasBridge(QORBrpScope* copyScope) {
  QORBrpGraph* graph = copyScope->GetGraph();
  return graph && graph->GetBridge(copyScope, 1);
}

/// Decodes with the work, a failure of the family flushed; null when it gave nothing.
template <class Decode>
QORIBRepAccess_var DecodeQuietly(Decode&& decode) {
  try {
    return decode();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) throw;
    thrown.Flush();
    return {};
  }
}

/// The cells tried from the last to the first; the first that decodes ends the search. E_FAIL for a null cell.
template <class Decode>
HRESULT DecodeFromLast(const QORListValQORBaseUnknown_var& cells, Decode&& decode, QORIBRepAccess_var& found) {
  for (int index = cells.Size(); index >= 1; --index) {
    const QORCell_var cell = QORMfKernelCast<QORCell>(cells[index]);
    if (!cell) return E_FAIL;
    found = DecodeQuietly([&] { return decode(cell); });
    if (found) return S_OK;
  }
  return S_OK;
}

/// The first naming node of the selector's first element in the scope; null with its breadcrumbs when none.
QORBrpObject* FirstNodeOfSelector(QORReportSelect* selector, QORBrpScope* scope, bool trail) {
  // The selector gives its elements in the scope that they are looked up in.
  const auto elements = selector->GetBrep(scope);
  if (!elements) {
    if (trail) QORSysBftier(-43, "QORMfBRepServices::FindCorrespBRepInCopy pb GetTopoElts", 0);
    return nullptr;
  }
  if (elements->IsEmpty()) return nullptr;
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject((*elements)[1], nodes);
  if (nodes.IsEmpty()) {
    if (trail) QORSysBftier(nodes.Size(), "QORMfBRepServices::FindCorrespBRepInCopy pb FindNodesAssociatedToObject", 0);
    return nullptr;
  }
  return nodes[1];
}

/// The single parent of the copy's node decoded in the reference scope; null when it has not exactly one.
QORIBRepAccess_var DecodeSingleParent(QORReportSelect* selector, QORBrpScope* copyScope, QORBrpScope* referenceScope) {
  QORBrpObject* node = FirstNodeOfSelector(selector, copyScope, false);
  if (!node) return {};
  const QORListPtrQORBrpObject parents = node->GetParents();
  if (parents.Size() != 1 || !parents[1]) return {};
  return QORBRepDecode(parents[1], referenceScope);
}

}  // namespace

HRESULT QORMfBRepServices::FindCorrespBRepInCopy(const QORISpecObject_var& reference, const QORISpecObject_var& copy,
                                                 const QORHandle<QORIBRepAccess>& access,
                                                 QORHandle<QORIBRepAccess>& found) {
  const QORIBRepAccessPriv_var priv = AcceptedAccess(reference, copy, access, found);
  if (!priv) return E_FAIL;
  QORBrpScope* referenceScope = ReferenceScope(reference);
  QORBrpScope* copyScope = QORMfGNServices::GetScope(copy, nullptr, 0);
  if (!referenceScope || !copyScope || !copyScope->GetGraph()) return E_FAIL;
  const SelectorLoan selector(priv);
  if (!selector.Get()) return E_FAIL;
  if (HasBridge(copyScope)) {
    QORListValQORBaseUnknown_var cells;
    const HRESULT strategy =
        QORMfGNServices::FindCorrespCellsInCopyUsingStrategy(selector.Get(), referenceScope, copyScope, cells);
    if (FAILED(strategy)) return strategy;
    if (cells.IsEmpty()) return E_FAIL;
    const bool axis = access->GetElementType() == MfAxisElement;
    const auto element = As<QORIGeometricalElement>(copy);
    const HRESULT decoded = DecodeFromLast(
        cells,
        [&](const QORCell_var& cell) {
          if (!axis) return QORBRepDecode(cell, copyScope);
          QORSysBftier(-18, "QORMfBRepServices::FindCorrespBRepInCopy special Axis", 0);
          return QORBRepDecodeAxis(cell, element);
        },
        found);
    if (FAILED(decoded)) return decoded;
    return found ? S_OK : E_FAIL;
  }
  QORBrpObject* node = FirstNodeOfSelector(selector.Get(), referenceScope, true);
  if (!node) return E_FAIL;
  const QORListPtrQORBrpObject children = node->GetChildren();
  if (children.Size() < 1) {
    QORSysBftier(children.Size(), "QORMfBRepServices::FindCorrespBRepInCopy pb GetNbChildren", 0);
    return E_FAIL;
  }
  for (QORBrpObject* child : children) {
    if (!child) return E_FAIL;
    // The access of the last child that decodes stands.
    if (QORIBRepAccess_var decoded = DecodeQuietly([&] { return QORBRepDecode(child, copyScope); })) found = decoded;
  }
  return found ? S_OK : E_FAIL;
}

HRESULT QORMfBRepServices::FindCorrespBRepInRef(const QORISpecObject_var& copy, const QORISpecObject_var& reference,
                                                const QORHandle<QORIBRepAccess>& access,
                                                QORHandle<QORIBRepAccess>& found) {
  const QORIBRepAccessPriv_var priv = AcceptedAccess(copy, reference, access, found);
  if (!priv) return E_FAIL;
  QORBrpScope* referenceScope = ReferenceScope(reference);
  QORBrpScope* copyScope = QORMfGNServices::GetScope(copy, nullptr, 0);
  if (!referenceScope || !copyScope || !copyScope->GetGraph()) return E_FAIL;
  const SelectorLoan selector(priv);
  if (!selector.Get()) return E_FAIL;
  if (!HasBridge(copyScope)) {
    found = DecodeSingleParent(selector.Get(), copyScope, referenceScope);
    return found ? S_OK : E_FAIL;
  }
  QORListValQORBaseUnknown_var cells;
  const HRESULT strategy =
      QORMfGNServices::FindCorrespCellsInRefUsingStrategy(selector.Get(), copyScope, referenceScope, cells);
  if (FAILED(strategy)) return strategy;
  if (cells.IsEmpty()) return E_FAIL;
  const HRESULT decoded = DecodeFromLast(
      cells, [&](const QORCell_var& cell) { return QORBRepDecode(cell, referenceScope); }, found);
  if (FAILED(decoded)) return decoded;
  // A strategy that found cells of which none decodes found nothing.
  return found ? strategy : E_FAIL;
}

HRESULT QORMfBRepServices::FindCorrespBRepInRef(const QORHandle<QORIBRepAccess>& access,
                                                const QORISpecObject_var& import, QORHandle<QORIBRepAccess>& found) {
  const QORIBRepAccessPriv_var priv = AcceptedAccess(import, import, access, found);
  if (!priv) return E_FAIL;
  const auto internal = As<QORIMechanicalImportInternal>(import);
  const QORISpecObject_var imported = internal ? internal->GetSelectedFeatureInSourceProduct() : QORISpecObject_var();
  if (!imported) return E_FAIL;
  QORISpecObject_var reference = imported;
  const auto behaviour = As<QORIMf3DBehavior>(import);
  if (behaviour && SUCCEEDED(behaviour->IsASolid())) {
    const auto request = As<QORIBodyRequest>(imported);
    if (!request) return E_FAIL;
    QORListValQORBaseUnknown_var results;
    request->GetResultsInView(QORUnicodeString(L""), results);
    if (results.IsEmpty()) return E_FAIL;
    reference = results[1] ? As<QORISpecObject>(results[1]) : QORISpecObject_var();
    if (!reference || As<QORISketch>(reference)) return E_FAIL;
  }
  QORBrpScope* referenceScope = QORMfGNServices::GetScope(reference, nullptr, 0);
  QORBrpScope* copyScope = QORMfGNServices::GetScope(import, nullptr, 0);
  if (!referenceScope || !copyScope) return E_FAIL;
  const SelectorLoan selector(priv);
  if (!selector.Get()) return E_FAIL;
  if (QORMfBRepUtils::HasBridge(import, 0)) {
    QORListPtrQORBrpObject nodes;
    const HRESULT strategy =
        QORMfGNServices::FindCorrespNodesInRefUsingStrategy(selector.Get(), copyScope, referenceScope, nodes);
    if (FAILED(strategy)) return strategy;
    if (nodes.IsEmpty()) return E_FAIL;
    found = QORBRepDecode(nodes[1], referenceScope);
  } else {
    found = DecodeSingleParent(selector.Get(), copyScope, referenceScope);
  }
  return found ? S_OK : E_FAIL;
}
