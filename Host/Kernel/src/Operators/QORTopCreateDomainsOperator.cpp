// The operator that makes a body of given cells, grouping connected faces into shells.

#include "Host/Kernel/QORTopCreateDomainsOperator.h"

#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelAccess.h"

namespace {

/// One sub-shape met in a shape: the same sub-shape is the same kernel object at the same place.
struct Link {
  const TopoDS_TShape* object;
  TopLoc_Location location;
  int owner;
};

/// Appends the sub-shapes of `link` kind in `shape`, at any depth, as the kernel's explorer finds them.
void CollectLinks(const TopoDS_Shape& shape, TopAbs_ShapeEnum link, int owner, std::vector<Link>& links) {
  for (TopoDS_Iterator child(shape); child.More(); child.Next()) {
    const TopoDS_Shape& sub = child.Value();
    if (sub.ShapeType() == link)
      links.push_back({sub.TShape().get(), sub.Location(), owner});
    else if (sub.ShapeType() < link)
      CollectLinks(sub, link, owner, links);
  }
}

/// Numbers the groups of shapes that share a sub-shape of `link` kind: the group of each shape, groups counted
/// from 0 in the order of their first member. One table of every shape's links, sorted by kernel object, takes
/// the place of a map per shape; the order in which shapes are joined does not change the groups.
std::vector<int> Connected(const std::vector<TopoDS_Shape>& shapes, TopAbs_ShapeEnum link) {
  const int count = static_cast<int>(shapes.size());
  // A lone shape is a group of its own, whatever it holds: a reference's body is most often one face or edge.
  if (count <= 1) return std::vector<int>(shapes.size(), 0);
  std::vector<int> parent(shapes.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int at) {
    while (parent[at] != at) at = parent[at] = parent[parent[at]];
    return at;
  };
  std::vector<Link> links;
  links.reserve(shapes.size() * 4);
  for (int index = 0; index < count; ++index) CollectLinks(shapes[index], link, index, links);
  std::sort(links.begin(), links.end(), [](const Link& left, const Link& right) {
    return std::less<const TopoDS_TShape*>()(left.object, right.object);
  });
  for (std::size_t first = 0; first < links.size();) {
    std::size_t last = first + 1;
    while (last < links.size() && links[last].object == links[first].object) ++last;
    // One kernel object placed at two places is two sub-shapes: only those at the same place join.
    for (std::size_t at = first + 1; at < last; ++at)
      for (std::size_t before = first; before < at; ++before)
        if (links[before].location == links[at].location) {
          parent[root(links[at].owner)] = root(links[before].owner);
          break;
        }
    first = last;
  }
  std::vector<int> groupOf(shapes.size(), -1), numberOf(shapes.size(), -1);
  int groups = 0;
  for (int index = 0; index < count; ++index) {
    int& number = numberOf[root(index)];
    if (number < 0) number = groups++;
    groupOf[index] = number;
  }
  return groupOf;
}

/// Adds each shape to the domain of its group, and the domains to `compound` in the order of the groups.
template <class Domain, class Make>
void AddGroups(const BRep_Builder& builder, TopoDS_Compound& compound, const std::vector<TopoDS_Shape>& shapes,
               const std::vector<int>& groupOf, Make make) {
  const int groups = groupOf.empty() ? 0 : *std::max_element(groupOf.begin(), groupOf.end()) + 1;
  std::vector<Domain> domains(groups);
  for (Domain& domain : domains) make(domain);
  for (std::size_t index = 0; index < shapes.size(); ++index) builder.Add(domains[groupOf[index]], shapes[index]);
  for (const Domain& domain : domains) builder.Add(compound, domain);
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
    AddGroups<TopoDS_Shell>(builder, compound, faces, Connected(faces, TopAbs_EDGE),
                            [&](TopoDS_Shell& shell) { builder.MakeShell(shell); });
    AddGroups<TopoDS_Wire>(builder, compound, edges, Connected(edges, TopAbs_VERTEX),
                           [&](TopoDS_Wire& wire) { builder.MakeWire(wire); });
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
