// The operator that makes a body of given cells, grouping connected faces into shells.

#include "Host/Kernel/QORTopCreateDomainsOperator.h"

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <numeric>
#include <vector>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelAccess.h"

namespace {

/// Groups shapes that share a sub-shape of `link` kind, in the order of their first member.
std::vector<std::vector<TopoDS_Shape>> Connected(const std::vector<TopoDS_Shape>& shapes, TopAbs_ShapeEnum link) {
  // A lone shape is a group of its own, whatever it holds: a reference's body is most often one face or edge.
  if (shapes.size() <= 1) return std::vector<std::vector<TopoDS_Shape>>(shapes.size(), shapes);
  std::vector<int> parent(shapes.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int at) {
    while (parent[at] != at) at = parent[at] = parent[parent[at]];
    return at;
  };
  TopTools_IndexedMapOfShape links;
  std::vector<int> owner;
  for (int index = 0; index < static_cast<int>(shapes.size()); ++index) {
    TopTools_IndexedMapOfShape own;
    TopExp::MapShapes(shapes[index], link, own);
    for (int sub = 1; sub <= own.Extent(); ++sub) {
      const int known = links.FindIndex(own(sub));
      if (known) {
        parent[root(index)] = root(owner[known - 1]);
      } else {
        links.Add(own(sub));
        owner.push_back(index);
      }
    }
  }
  std::vector<std::vector<TopoDS_Shape>> groups;
  std::vector<int> groupOf(shapes.size(), -1);
  for (int index = 0; index < static_cast<int>(shapes.size()); ++index) {
    const int top = root(index);
    if (groupOf[top] < 0) {
      groupOf[top] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[groupOf[top]].push_back(shapes[index]);
  }
  return groups;
}

}  // namespace

QORTopCreateDomainsOperator::QORTopCreateDomainsOperator(QORGeoFactory* factory, QORTopData* topData,
                                                         const QORListPtrQORCell& cells,
                                                         const QORRawCollint& orientations)
    : QORTopOperator(factory, topData), orientations_(orientations) {
  for (QORCell* cell : cells) cells_.Append(QORCell_var(cell));
}

QORListPtrQORDomain QORTopCreateDomainsOperator::GetDomains() const {
  return GetResult() ? GetResult()->GetDomains() : QORListPtrQORDomain();
}

QORBody_var QORTopCreateDomainsOperator::Compute() {
  std::vector<TopoDS_Shape> faces, edges, vertices;
  for (int position = 1; position <= cells_.Size(); ++position) {
    QORCell* cell = cells_[position].Get();
    if (!cell) continue;
    TopoDS_Shape shape = QORKernelAccess::ShapeOf(cell);
    if (position <= orientations_.Size() && orientations_[position] == -1) shape.Reverse();
    switch (cell->GetDimension()) {
      case 2:
        faces.push_back(shape);
        break;
      case 1:
        edges.push_back(shape);
        break;
      case 0:
        vertices.push_back(shape);
        break;
      default:
        break;
    }
  }
  TopoDS_Compound compound;
  {
    // Grouping the cells is the host's own work, though it builds with the kernel's builder: no bare caller of
    // the kernel makes a body of some of a result's cells, so it stays with the rest of the call.
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const auto& group : Connected(faces, TopAbs_EDGE)) {
      TopoDS_Shell shell;
      builder.MakeShell(shell);
      for (const TopoDS_Shape& face : group) builder.Add(shell, face);
      builder.Add(compound, shell);
    }
    for (const auto& group : Connected(edges, TopAbs_VERTEX)) {
      TopoDS_Wire wire;
      builder.MakeWire(wire);
      for (const TopoDS_Shape& edge : group) builder.Add(wire, edge);
      builder.Add(compound, wire);
    }
    for (const TopoDS_Shape& vertex : vertices) builder.Add(compound, vertex);
  }
  // Wrapping the body and mapping its history follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), compound);
  part.Then(QORKernelClock::Work::History);
  if (QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr)
    for (QORCell* cell : body->GetAllCells()) journal->ReportKeeping(cell);
  return body;
}

std::unique_ptr<QORTopCreateDomainsOperator> QORPGMCreateTopCreateDomains(QORGeoFactory* factory, QORTopData* topData,
                                                                          const QORListPtrQORCell& cells,
                                                                          const QORRawCollint& orientations) {
  return std::make_unique<QORTopCreateDomainsOperator>(factory, topData, cells, orientations);
}
