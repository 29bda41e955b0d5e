#pragma once
// The topology search of the interactive frame: the faces, edges or vertices in the visible results of
// the part that given features produced, or that features under given sets produced, as B-rep accesses.
// Given a part, the cells of every body of the part.

#include "Host/Frame/QORINupTopologySearch.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSysSimpleHashTable;

class QORZvrTopologySearch : public QORINupTopologySearch {
  QOR_CLASS(QORZvrTopologySearch);

 public:
  QORZvrTopologySearch() = default;
  QORZvrTopologySearch(const QORZvrTopologySearch&) = default;
  QORZvrTopologySearch& operator=(const QORZvrTopologySearch&) = default;

  /// E_FAIL for an object that is neither a geometrical element, a body or set, nor a part, and for a host
  /// error met on the way; an unknown cell type is passed to the kernel as dimension -1.
  HRESULT Search(const QORListValQORBaseUnknown_var& objects, const QORString& cellType,
                 QORListValQORBaseUnknown_var& result) override;

  /// The cell's persistent tag; 0 for an entry that is no cell.
  static std::uint32_t HashCell(void* cell);
  /// 1, -1 or 0 as the first tag is above, below or equal to the second (unsigned); 0 with a non-cell.
  static int CompareCells(void* left, void* right);

 private:
  HRESULT SearchObjects(const QORListValQORBaseUnknown_var& objects, const QORString& cellType,
                        QORListValQORBaseUnknown_var& result);
  HRESULT SearchCompletePart(const QORBaseUnknown_var& part, const QORString& cellType,
                             QORListValQORBaseUnknown_var& result);
  /// The elements in the results view of the objects' root sets, set after set, each set once.
  static QORListValQORBaseUnknown_var ElementsOfRootSets(const QORListValQORBaseUnknown_var& objects);
  static void AppendElementsInView(const QORBaseUnknown_var& set, QORListValQORBaseUnknown_var& elements);
  /// The accesses of the element's cells of the dimension that `keep` takes, each cell decoded once.
  template <class Keep>
  static void SearchElement(const QORBaseUnknown_var& element, int dimension, Keep keep);
  static int CellDimension(const QORString& cellType);
  static bool Matches(const QORBaseUnknown_var& object, const QORISpecObject_var& owner);
};
