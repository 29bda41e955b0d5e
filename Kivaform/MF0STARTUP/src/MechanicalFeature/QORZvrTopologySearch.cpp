// The topology search: finding the faces, edges or vertices of a part's visible results that match, by
// whole part, root sets or view, with the hashing and comparison of cells.

#include "Kivaform/MF0STARTUP/QORZvrTopologySearch.h"

#include <cstring>

#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// The frame asks an object of late type "QORTopologySearch" (a plain host object) for its search.
QOR_REGISTER(QORZvrTopologySearch)
    .Kind(4)
    .Declares("QORTopologySearch", "")
    .Extends("QORTopologySearch")
    .Answers<QORINupTopologySearch>();

namespace {

constexpr int kCellTableSize = 200;
constexpr const char* kPartType = "MechanicalPart";

/// The cell type strings and the dimensions they select.
struct CellTypeName {
  const char* name;
  int dimension;
};
constexpr CellTypeName kCellTypes[] = {{"RZLVertex", 0}, {"RZLEdge", 1}, {"RZLFace", 2}};

/// A table entry as the cell it was entered for.
QORCell* CellOfEntry(void* entry) { return dynamic_cast<QORCell*>(static_cast<QORBaseUnknown*>(entry)); }

void* Entry(QORCell* cell) { return static_cast<QORBaseUnknown*>(cell); }

/// The cells already kept for one element, by persistent tag.
class CellTable {
 public:
  CellTable() : table_(kCellTableSize, &QORZvrTopologySearch::HashCell, &QORZvrTopologySearch::CompareCells) {}
  bool Contains(QORCell* cell) const { return table_.Locate(Entry(cell)) != nullptr; }
  void Enter(const QORListValQORCell_var& cells) {
    for (const QORCell_var& cell : cells)
      if (cell) table_.Insert(Entry(cell.Get()));
  }

 private:
  QORSysSimpleHashTable table_;
};

}  // namespace

std::uint32_t QORZvrTopologySearch::HashCell(void* entry) {
  const QORCell* cell = entry ? CellOfEntry(entry) : nullptr;
  return cell ? cell->GetTag() : 0;
}

int QORZvrTopologySearch::CompareCells(void* left, void* right) {
  const QORCell* first = left ? CellOfEntry(left) : nullptr;
  const QORCell* second = right ? CellOfEntry(right) : nullptr;
  if (!first || !second) return 0;
  if (first->GetTag() > second->GetTag()) return 1;
  if (first->GetTag() < second->GetTag()) return -1;
  return 0;
}

HRESULT QORZvrTopologySearch::Search(const QORListValQORBaseUnknown_var& objects, const QORString& cellType,
                                     QORListValQORBaseUnknown_var& result) {
  try {
    return SearchObjects(objects, cellType, result);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORZvrTopologySearch::SearchObjects(const QORListValQORBaseUnknown_var& objects, const QORString& cellType,
                                            QORListValQORBaseUnknown_var& result) {
  for (const QORBaseUnknown_var& object : objects) {
    if (As<QORIGeometricalElement>(object) || As<QORIBasicTool>(object)) continue;
    // The first object that is neither an element nor a set decides alone.
    if (object && object->Identity()->IsAKindOf(kPartType)) return SearchCompletePart(object, cellType, result);
    return E_FAIL;
  }
  const int dimension = CellDimension(cellType);
  for (const QORBaseUnknown_var& element : ElementsOfRootSets(objects)) {
    const bool solid = [&] {
      const auto behavior = As<QORIMf3DBehavior>(element);
      return behavior && SUCCEEDED(behavior->IsASolid());
    }();
    const QORISpecObject_var feature = As<QORISpecObject>(element);
    SearchElement(element, dimension, [&](const QORIBRepAccess_var& access) {
      const QORISpecObject_var owner =
          solid ? QORMfBRepServices::GetMasterFeature(access->GetBRepInitialFeature()) : feature;
      bool kept = false;
      for (const QORBaseUnknown_var& object : objects) {
        if (!Matches(object, owner)) continue;
        result.Append(access);
        kept = true;
      }
      return kept;
    });
  }
  return S_OK;
}

HRESULT QORZvrTopologySearch::SearchCompletePart(const QORBaseUnknown_var& part, const QORString& cellType,
                                                 QORListValQORBaseUnknown_var& result) {
  const auto request = As<QORIPartRequest>(part);
  if (!request) return E_FAIL;
  QORListValQORBaseUnknown_var bodies;
  request->ListRootBodies(MfDefault3DView, bodies);
  const int dimension = CellDimension(cellType);
  for (const QORBaseUnknown_var& body : bodies) {
    QORListValQORBaseUnknown_var elements;
    AppendElementsInView(body, elements);
    for (const QORBaseUnknown_var& element : elements)
      SearchElement(element, dimension, [&](const QORIBRepAccess_var& access) {
        result.Append(access);
        return true;
      });
  }
  return S_OK;
}

QORListValQORBaseUnknown_var QORZvrTopologySearch::ElementsOfRootSets(const QORListValQORBaseUnknown_var& objects) {
  QORListValQORBaseUnknown_var roots, elements;
  for (const QORBaseUnknown_var& object : objects) {
    QORBaseUnknown_var root;
    if (FAILED(QORZvrSetServices::GetRootSet(object, root)) || !root || roots.Locate(root)) continue;
    roots.Append(root);
    AppendElementsInView(root, elements);
  }
  return elements;
}

void QORZvrTopologySearch::AppendElementsInView(const QORBaseUnknown_var& set, QORListValQORBaseUnknown_var& elements) {
  const auto request = As<QORIBodyRequest>(set);
  if (!request) return;
  QORListValQORBaseUnknown_var results;
  request->GetResultsInView(MfDefault3DView, results);
  for (const QORBaseUnknown_var& result : results)
    if (As<QORIGeometricalElement>(result)) elements.Append(result);
}

template <class Keep>
void QORZvrTopologySearch::SearchElement(const QORBaseUnknown_var& object, int dimension, Keep keep) {
  const auto element = As<QORIGeometricalElement>(object);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  if (!body) return;
  CellTable kept;
  for (QORCell* cell : body->GetAllCells(static_cast<short>(dimension))) {
    const short cellDimension = cell->GetDimension();
    if (cellDimension == QORCellDimension::Volume || kept.Contains(cell)) continue;
    const QORIBRepAccess_var access = QORBRepDecode(QORCell_var(cell), element);
    if (!access || access->GetDimension() != cellDimension) continue;
    if (keep(access)) kept.Enter(access->GetBRepCells());
  }
}

int QORZvrTopologySearch::CellDimension(const QORString& cellType) {
  for (const CellTypeName& type : kCellTypes)
    if (std::strcmp(cellType.c_str(), type.name) == 0) return type.dimension;
  return -1;
}

bool QORZvrTopologySearch::Matches(const QORBaseUnknown_var& object, const QORISpecObject_var& owner) {
  if (!owner) return false;
  if (object == owner) return true;
  return As<QORIBasicTool>(object) && QORZvrSetServices::IsUnderSet(owner, object) == S_OK;
}
