// The public geometry access of a geometrical element, over the modeler's.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGeomElemGeometryAccess.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

QOR_REGISTER(QORMfGeomElemUseGeometryAccess).Kind(2).Extends("GeometricalElement").Answers<QORIZviUseGeometryAccess>();

namespace {

constexpr const char* kBRepsText = "QORMfGeomElemUseGeometryAccess::GetBReps";
constexpr const char* kCellsText = "QORMfGeomElemUseGeometryAccess::GetCells";
constexpr const char* kFilteredText = "QORMfGeomElemUseGeometryAccess::GetFilteredBReps";
/// The public accesses are made for decoding.
constexpr QORMfBRepSelectInitMode kPublicInitMode = MfSelectInitReuseForDecode;

QORIGeometricalElement_var Internal(const QORIZviUseGeometricalElement_var& element) {
  return element ? As<QORIGeometricalElement>(element) : QORIGeometricalElement_var();
}

void ToPublic(const QORListValQORBaseUnknown_var& work, QORListValQORIZviUseBRepAccess_var& accesses) {
  QORZvrZNDConversionsServices::ConvertListForZND(work, accesses, 0);
}

/// The one dimension of the node's cells, -1 without cell; false when its cells mix dimensions.
bool NodeDimension(const QORBrpObject* node, int& dimension) {
  dimension = -1;
  for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
    const auto* cell = CellOf(object);
    if (!cell) continue;
    if (dimension != -1 && dimension != cell->GetDimension()) return false;
    dimension = cell->GetDimension();
  }
  return true;
}

/// Takes off the list, once each, the later nodes that the access also covers, so that it is listed once.
void DropCoveredNodes(const QORIBRepAccess_var& access, int position, QORBrpScope* scope, bool perNode,
                      QORListPtrQORBrpObject& nodes, QORListPtrQORBrpScope& scopes) {
  QORListPtrQORBrpObject covered;
  access->GetNodes(covered);
  if (covered.Size() < 2) return;
  for (QORBrpObject* node : covered)
    for (int later = position + 1; later <= nodes.Size(); ++later) {
      if (nodes[later] != node || (perNode && scopes[later] != scope)) continue;
      nodes.RemovePosition(later);
      if (perNode) scopes.RemovePosition(later);
      break;
    }
}

}  // namespace

template <class Query>
HRESULT QORMfGeomElemUseGeometryAccess::Forward(const char* text, Query query) {
  const auto access = As<QORIMfGeometryAccess>(QORBaseUnknown_var(Identity()));
  if (!access) {
    QORSysBftier(100, text, 0);
    return E_FAIL;
  }
  try {
    query(access);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    QORSysBftier(200, text, 0);
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORMfGeomElemUseGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                                 const QORBaseUnknown_var& third,
                                                 QORListValQORIZviUseBRepAccess_var& accesses,
                                                 const QORIZviUseGeometricalElement_var& element) {
  accesses.RemoveAll();
  return Forward(kBRepsText, [&](const QORIMfGeometryAccess_var& access) {
    QORListValQORBaseUnknown_var work;
    access->GetBReps(keyword, second, third, Internal(element), work, kPublicInitMode);
    ToPublic(work, accesses);
  });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                                 QORListValQORIZviUseBRepAccess_var& accesses,
                                                 const QORIZviUseGeometricalElement_var& element) {
  accesses.RemoveAll();
  return Forward(kBRepsText, [&](const QORIMfGeometryAccess_var& access) {
    QORListValQORBaseUnknown_var work;
    access->GetBReps(keyword, second, Internal(element), work, kPublicInitMode);
    ToPublic(work, accesses);
  });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetBReps(const QORUnicodeString& keyword,
                                                 QORListValQORIZviUseBRepAccess_var& accesses,
                                                 const QORIZviUseGeometricalElement_var& element) {
  accesses.RemoveAll();
  return Forward(kBRepsText, [&](const QORIMfGeometryAccess_var& access) {
    QORListValQORBaseUnknown_var work;
    access->GetBReps(keyword, Internal(element), work, kPublicInitMode);
    ToPublic(work, accesses);
  });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetBReps(QORListValQORIZviUseBRepAccess_var& accesses,
                                                 const QORIZviUseGeometricalElement_var& element) {
  accesses.RemoveAll();
  return Forward(kBRepsText, [&](const QORIMfGeometryAccess_var& access) {
    QORListValQORBaseUnknown_var work;
    access->GetBReps(Internal(element), work, kPublicInitMode);
    ToPublic(work, accesses);
  });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetTopoCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                                     const QORBaseUnknown_var& third,
                                                     QORListValQORBaseUnknown_var& cells,
                                                     const QORIZviUseGeometricalElement_var& element) {
  cells.RemoveAll();
  return Forward(kCellsText, [&](const QORIMfGeometryAccess_var& access) {
    access->GetCells(keyword, second, third, Internal(element), cells);
  });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetTopoCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                                                     QORListValQORBaseUnknown_var& cells,
                                                     const QORIZviUseGeometricalElement_var& element) {
  cells.RemoveAll();
  return Forward(kCellsText, [&](const QORIMfGeometryAccess_var& access) {
    access->GetCells(keyword, second, Internal(element), cells);
  });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetTopoCells(const QORUnicodeString& keyword,
                                                     QORListValQORBaseUnknown_var& cells,
                                                     const QORIZviUseGeometricalElement_var& element) {
  cells.RemoveAll();
  return Forward(kCellsText,
                 [&](const QORIMfGeometryAccess_var& access) { access->GetCells(keyword, Internal(element), cells); });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetTopoCells(QORListValQORBaseUnknown_var& cells,
                                                     const QORIZviUseGeometricalElement_var& element) {
  cells.RemoveAll();
  return Forward(kCellsText,
                 [&](const QORIMfGeometryAccess_var& access) { access->GetCells(Internal(element), cells); });
}

HRESULT QORMfGeomElemUseGeometryAccess::GetFilteredBReps(QORListValQORIZviUseBRepAccess_var& accesses,
                                                         QORZviDimension dimension, QORZvrBRepFilterType filter,
                                                         const QORIZviUseGeometricalElement_var& element) {
  accesses.RemoveAll();
  const QORBaseUnknown_var self(Identity());
  const auto fail = [&](int code) {
    accesses.RemoveAll();
    QORSysBftier(code, kFilteredText, 0);
    return E_FAIL;
  };
  if (!As<QORIMfGeometryAccess>(self)) return fail(9101);
  try {
    QORListPtrQORBrpScope scopes;
    QORListPtrQORBrpObject nodes;
    QORMfGeomElemGeometryAccessServices::GetNodes(self, Internal(element), scopes, nodes);
    const bool perNode = scopes.Size() != 1;
    if (perNode && scopes.Size() != nodes.Size()) return fail(9102);
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(self);
    if (!factory) return fail(9103);
    for (int position = 1; position <= nodes.Size(); ++position) {
      QORBrpObject* node = nodes[position];
      if (dimension != ZviAnyDimension) {
        int own = -1;
        if (!NodeDimension(node, own)) return fail(9104);
        if (own != dimension) continue;
      }
      QORBrpScope* scope = perNode ? scopes[position] : scopes[1];
      const QORMfBRepAccessElementType type = QORMfGNServices::GetBRepAccessElementType(node, scope);
      if (type == MfUndeterminedElement) continue;
      const QORIBRepAccess_var access = factory->GetBRep(node, scope, type, kPublicInitMode, BRepAccessVersion_CURRENT);
      if (!access) return fail(9105);
      // An access without a public face has nothing to show the caller: it is left out, as the other forms do.
      if (const auto shown = As<QORIZviUseBRepAccess>(access)) accesses.Append(shown);
      if (filter != ZvrNoBRepFilter) DropCoveredNodes(access, position, scope, perNode, nodes, scopes);
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return fail(9199);
  }
  return S_OK;
}
