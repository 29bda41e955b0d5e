// The B-rep services on the naming nodes of cells: the cells that share a label, and the string
// attributes that nodes carry.

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Overloads of a service share its trail, and the code tells which check refused: 6201 is a null
// feature, 6301 a null cell. A code has to be read with its trail, since 7051 is used under both
// kGetAttribute and kPutAttributes. As a refusal returns 0, like a search that finds nothing, the
// returned value alone does not separate the two.
constexpr QORTrail kSameLabel{"QORMfBRepServices::GetCellsOfSameLabel, erreur"};
constexpr QORTrail kSameAttribute{"QORMfBRepServices::GetCellsOfSameAttributeOnNode, erreur"};
constexpr QORTrail kGetAttribute{"QORMfBRepServices::GetStringAttributeOnNode, erreur"};
constexpr QORTrail kPutAttribute{"QORMfBRepServices::PutStringAttributeOnNode, erreur"};
constexpr QORTrail kPutAttributes{"QORMfBRepServices::PutStringAttributeOnNodes, erreur"};
/// These services answer 0 when they refuse.
constexpr int kRefused = 0;

/// The one node of the cell in the scope; null when it has none or several.
QORBrpObject* SingleNodeOf(QORBrpScope* scope, const QORBaseUnknown_var& cell) {
  QORListPtrQORBrpObject nodes;
  // Positions start at 1, so the sole node is nodes[1]. With two nodes the answer is null rather
  // than the first of them, so that no attribute is read from or written to a node picked by
  // chance. The callers hand the null on to QORMfGNServices.
  return scope->FindNodesAssociatedToObject(cell, nodes) == 1 ? nodes[1] : nullptr;
}

}  // namespace

// Goes from the cell to its one node in the scope, from there to the nodes of the same label, and
// from those to their associated cells. The list is added to, not cleared, and the answer counts
// this call's additions: two cells found for a list that already holds three give 2, and a list of
// five.
int QORMfBRepServices::GetCellsOfSameLabel(const QORCell_var& cell, QORBrpScope* scope, QORBrpScope* second,
                                           QORListValQORBaseUnknown_var& cells) {
  if (!cell) return kSameLabel.Fail(6301, kRefused);
  if (!scope) return kSameLabel.Fail(6302, kRefused);
  QORListPtrQORBrpObject nodes;
  const int found = scope->FindNodesAssociatedToObject(cell, nodes);
  // A cell without a node in the scope is an ordinary case and answers 0 with no report; several
  // nodes leave the label ambiguous and are reported below.
  if (found == 0) return 0;
  if (found > 1 || !nodes[1]) return kSameLabel.Fail(6302, kRefused);
  QORListPtrQORBrpObject sameLabel;
  // The second scope goes through untested, so it is no ground for a refusal here.
  QORMfGNServices::GetNodesOfSameLabel(nodes[1], second, sameLabel);
  int appended = 0;
  for (int position = 1; position <= sameLabel.Size(); ++position) {
    const QORBrpObject* node = sameLabel[position];
    if (!node) continue;
    for (int object = 1; object <= node->GetNbAssociatedObjects(); ++object) {
      const QORBaseUnknown_var associated = node->GetAssociatedObject(object);
      // A node can be associated with objects that are not cells; those are neither appended nor
      // counted.
      if (!CellOf(associated)) continue;
      cells.Append(associated);
      ++appended;
    }
  }
  return appended;
}

// Only the first feature is required. The second may be null, which is how the shorter overload
// calls this one.
int QORMfBRepServices::GetCellsOfSameLabel(const QORCell_var& cell, const QORISpecObject_var& feature,
                                           const QORISpecObject_var& second, QORListValQORBaseUnknown_var& cells) {
  if (!feature) return kSameLabel.Fail(6201, kRefused);
  return GetCellsOfSameLabel(cell, ScopeOf(feature), ScopeOf(second), cells);
}

int QORMfBRepServices::GetCellsOfSameLabel(const QORCell_var& cell, const QORISpecObject_var& feature,
                                           QORListValQORBaseUnknown_var& cells) {
  return GetCellsOfSameLabel(cell, feature, QORISpecObject_var(), cells);
}

// Walks the cell nodes of the scope and collects the objects of each node whose attribute has the
// wanted value. Associated objects are taken as they come, with just the null ones left out.
int QORMfBRepServices::GetCellsOfSameAttributeOnNode(QORBrpScope* scope, const QORUnicodeString& name,
                                                     const QORUnicodeString& value,
                                                     QORListValQORBaseUnknown_var& cells) {
  if (!scope) return kSameAttribute.Fail(7070, kRefused);
  for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::Cells); ++position) {
    QORBrpObject* node = scope->GetNode(position, QORBrpScope::Cells);
    QORUnicodeString found;
    // The order matters: the node is tested before it is read, and a read that answers 0 skips the
    // node before its value is compared.
    if (!node || !QORMfGNServices::GetStringAttributeOnNode(scope, node, name, found) || !(found == value)) continue;
    for (int object = 1; object <= node->GetNbAssociatedObjects(); ++object)
      if (const QORBaseUnknown_var associated = node->GetAssociatedObject(object)) cells.Append(associated);
  }
  // The size of the whole list, entries from before the call included: three of those and two
  // matches give 5.
  return cells.Size();
}

int QORMfBRepServices::GetCellsOfSameAttributeOnNode(const QORISpecObject_var& spec, const QORUnicodeString& name,
                                                     const QORUnicodeString& value,
                                                     QORListValQORBaseUnknown_var& cells) {
  if (!spec) return kSameAttribute.Fail(7060, kRefused);
  return GetCellsOfSameAttributeOnNode(ScopeOf(spec), name, value, cells);
}

// A cell with no node or with several passes the checks here; the null node then goes to
// QORMfGNServices, whose answer is returned.
int QORMfBRepServices::GetStringAttributeOnNode(QORBrpScope* scope, const QORCell_var& cell,
                                                const QORUnicodeString& name, QORUnicodeString& value) {
  if (!scope) return kGetAttribute.Fail(7055, kRefused);
  if (!cell) return kGetAttribute.Fail(7056, kRefused);
  return QORMfGNServices::GetStringAttributeOnNode(scope, SingleNodeOf(scope, cell), name, value);
}

// Takes any object, but refuses with 7052 one that is null or that CellOf does not turn into a
// cell. Past that point the cell is not null, so the 7056 of the scope overload cannot arise from
// here.
int QORMfBRepServices::GetStringAttributeOnNode(const QORISpecObject_var& spec, const QORBaseUnknown_var& cell,
                                                const QORUnicodeString& name, QORUnicodeString& value) {
  if (!spec) return kGetAttribute.Fail(7051, kRefused);
  const QORCell_var asCell(CellOf(cell));
  if (!asCell) return kGetAttribute.Fail(7052, kRefused);
  return GetStringAttributeOnNode(ScopeOf(spec), asCell, name, value);
}

// The object is tested for null but not converted to a cell, unlike in the matching read; whether
// it has a single node in the scope is settled by SingleNodeOf.
int QORMfBRepServices::PutStringAttributeOnNode(QORBrpScope* scope, const QORBaseUnknown_var& cell,
                                                const QORUnicodeString& name, const QORUnicodeString& value) {
  if (!scope) return kPutAttribute.Fail(7011, kRefused);
  if (!cell) return kPutAttribute.Fail(7015, kRefused);
  return QORMfGNServices::PutStringAttributeOnNode(scope, SingleNodeOf(scope, cell), name, value);
}

int QORMfBRepServices::PutStringAttributeOnNode(const QORISpecObject_var& spec, const QORBaseUnknown_var& cell,
                                                const QORUnicodeString& name, const QORUnicodeString& value) {
  if (!spec) return kPutAttribute.Fail(7001, kRefused);
  if (!cell) return kPutAttribute.Fail(7005, kRefused);
  return PutStringAttributeOnNode(ScopeOf(spec), cell, name, value);
}

// Each cell is tried, even after one that is refused, and refused cells are reported one by one by
// PutStringAttributeOnNode. The answer is that of the last cell, and 0 for an empty list.
int QORMfBRepServices::PutStringAttributeOnNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                                 const QORUnicodeString& name, const QORUnicodeString& value) {
  if (!scope) return kPutAttributes.Fail(7051, kRefused);
  int result = 0;
  for (const QORBaseUnknown_var& cell : cells) result = PutStringAttributeOnNode(scope, cell, name, value);
  return result;
}

// The scope is looked up once for the whole list, not once per cell.
int QORMfBRepServices::PutStringAttributeOnNodes(const QORISpecObject_var& spec,
                                                 const QORListValQORBaseUnknown_var& cells,
                                                 const QORUnicodeString& name, const QORUnicodeString& value) {
  if (!spec) return kPutAttributes.Fail(7021, kRefused);
  return PutStringAttributeOnNodes(ScopeOf(spec), cells, name, value);
}
