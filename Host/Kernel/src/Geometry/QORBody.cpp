// Bodies: their domains and cells, the completion of their neighbourhoods, boundaries and adjacency queries, and their
// bounding box.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORPGMTopoDebug.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORMetaClass.h"

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <type_traits>

#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Kernel/src/QORRadixSort.h"

QOR_REGISTER(QORBody).Base("QORGeometry").LateType("QORKQBody");

namespace {

/// The cells in a stable order of tag, as a list of their kind. Most come sorted already (a face's edges are
/// kept by tag): those are not sorted again, since a stable sort takes a block of its own.
template <class Cell>
QORList<Cell*> SortedByTag(std::vector<QORCell*> cells) {
  const auto byTag = [](const QORCell* a, const QORCell* b) { return a->GetPersistentTag() < b->GetPersistentTag(); };
  if (!std::is_sorted(cells.begin(), cells.end(), byTag)) std::stable_sort(cells.begin(), cells.end(), byTag);
  if constexpr (std::is_same_v<Cell, QORCell>) {
    return QORList<QORCell*>(std::move(cells));
  } else {
    std::vector<Cell*> typed;
    typed.reserve(cells.size());
    for (QORCell* cell : cells) typed.push_back(static_cast<Cell*>(cell));
    return QORList<Cell*>(std::move(typed));
  }
}

/// The cells of the body on the shapes, in the body's order, each once.
std::vector<QORCell*> CellsOf(const QORBody* body, const TopTools_ListOfShape& shapes) {
  std::vector<QORCell*> cells;
  cells.reserve(static_cast<std::size_t>(shapes.Extent()));
  for (const TopoDS_Shape& shape : shapes) {
    QORCell* cell = QORKernelAccess::FindCell(body->GetFactory(), shape);
    if (cell && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  }
  return cells;
}

const TopTools_ListOfShape* Holders(const TopTools_IndexedDataMapOfShapeListOfShape& map, const QORTopology* cell) {
  const TopoDS_Shape& shape = QORKernelAccess::ShapeOf(cell);
  const int index = map.FindIndex(shape);
  return index ? &map(index) : nullptr;
}

std::vector<QORCell*> SubCells(const QORTopology* cell, TopAbs_ShapeEnum kind) {
  std::vector<QORCell*> cells;
  // A face that is part of a domain knows its edges and vertices already, and an edge whose body's boundaries
  // were read its vertices.
  const QORTopologyData& data = QORKernelAccess::DataOf(const_cast<QORTopology*>(cell));
  if (data.belowKnown && (kind == TopAbs_VERTEX || (kind == TopAbs_EDGE && data.shape.ShapeType() == TopAbs_FACE))) {
    const short dimension = kind == TopAbs_EDGE ? 1 : 0;
    cells.reserve(data.below.size());
    bool current = true;
    for (const auto& below : data.below) {
      if (below->GetFactory() != cell->GetFactory()) current = false;
      if (below->GetDimension() == dimension) cells.push_back(below.Get());
    }
    if (current) return cells;
    cells.clear();
  }
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(QORKernelAccess::ShapeOf(cell), kind, map);
  for (int index = 1; index <= map.Extent(); ++index)
    if (QORCell* found = QORKernelAccess::FindCell(cell->GetFactory(), map(index))) cells.push_back(found);
  return cells;
}

/// The cells of a body's domains, each once: by address, and in its dimension's list where its first
/// domain puts it.
void CollectHeldCells(QORBodyData& data) {
  std::vector<const QORCell*>& held = data.held;
  held.clear();
  std::size_t count = 0;
  for (const auto& domain : data.domains) count += QORKernelAccess::DataOf(domain.Get()).cells.size();
  held.reserve(count);
  for (const auto& domain : data.domains)
    for (const auto& cell : QORKernelAccess::DataOf(domain.Get()).cells) held.push_back(cell.Get());
  QORRadixSort(held, [](const QORCell* cell) { return reinterpret_cast<std::uintptr_t>(cell); });
  held.erase(std::unique(held.begin(), held.end()), held.end());
  // Each list is made once to its size: a body keeps them as long as it lives.
  std::size_t ofDimension[4] = {0, 0, 0, 0};
  for (const QORCell* cell : held) ++ofDimension[cell->GetDimension()];
  for (short dimension = 0; dimension <= 3; ++dimension) data.cells[dimension].reserve(ofDimension[dimension]);
  // When no two domains share a cell, as in a body of one domain, every cell is listed where it comes.
  if (held.size() == count) {
    for (const auto& domain : data.domains)
      for (const auto& cell : QORKernelAccess::DataOf(domain.Get()).cells)
        data.cells[cell->GetDimension()].push_back(cell);
    return;
  }
  std::vector<bool> listed(held.size(), false);
  for (const auto& domain : data.domains)
    for (const auto& cell : QORKernelAccess::DataOf(domain.Get()).cells) {
      const auto at = std::lower_bound(held.begin(), held.end(), cell.Get()) - held.begin();
      if (listed[at]) continue;
      listed[at] = true;
      data.cells[cell->GetDimension()].push_back(cell);
    }
}

}  // namespace

QORBody::QORBody(QORGeoFactory* factory, std::int32_t tag)
    : QORGeometry(factory, tag), data_(std::make_unique<QORBodyData>()) {}

QORBody::~QORBody() = default;

void QORBody::AddDomain(QORDomain* domain) {
  if (!domain) return;
  for (const auto& held : data_->domains)
    if (held.Get() == domain) return;
  data_->domains.emplace_back(domain);
  data_->completed = false;
  data_->knownSound = false;
}

void QORBody::Completed(int, const char*, QORTopData*) {
  QORKernelGuard([&] {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (auto& cells : data_->cells) cells.clear();
    for (const auto& domain : data_->domains) builder.Add(compound, QORKernelAccess::ShapeOf(domain.Get()));
    CollectHeldCells(*data_);
    // A body of one domain lists its cells in the domain's order, by tag already.
    const auto byTag = [](const QORCell_var& a, const QORCell_var& b) {
      return a->GetPersistentTag() < b->GetPersistentTag();
    };
    for (auto& cells : data_->cells)
      if (!std::is_sorted(cells.begin(), cells.end(), byTag)) std::stable_sort(cells.begin(), cells.end(), byTag);
    data_->shape = compound;
    data_->edgeFaces.reset();
    data_->vertexEdges.reset();
    data_->faceVolumes.reset();
    data_->completed = true;
    data_->completedLevel = GetTNQRZLLevel();
  });
}

int QORBody::IsCompleted() const { return data_->completed ? 1 : 0; }

void QORBody::EnsureCompleted() const {
  if (!data_->completed) const_cast<QORBody*>(this)->Completed(1, "QORBody::EnsureCompleted");
}

int QORBody::GetNbDomains() const { return static_cast<int>(data_->domains.size()); }

QORDomain* QORBody::GetDomain(int position) const {
  if (position < 1 || position > GetNbDomains()) return nullptr;
  return data_->domains[position - 1].Get();
}

QORListPtrQORDomain QORBody::GetDomains() const {
  QORListPtrQORDomain domains;
  for (const auto& domain : data_->domains) domains.Append(domain.Get());
  return domains;
}

QORListPtrQORCell QORBody::GetAllCells(short dimension) const {
  EnsureCompleted();
  std::vector<QORCell*> cells;
  cells.reserve(static_cast<std::size_t>(GetNbCells(dimension)));
  for (short d = 0; d <= 3; ++d)
    if (dimension < 0 || dimension == d)
      for (const auto& cell : data_->cells[d]) cells.push_back(cell.Get());
  // All dimensions together: one stable order by tag.
  if (dimension < 0) return SortedByTag<QORCell>(std::move(cells));
  return QORListPtrQORCell(std::move(cells));
}

int QORBody::GetNbCells(short dimension) const {
  EnsureCompleted();
  if (dimension >= 0 && dimension <= 3) return static_cast<int>(data_->cells[dimension].size());
  int count = 0;
  for (const auto& cells : data_->cells) count += static_cast<int>(cells.size());
  return count;
}

int QORBody::ContainsCell(const QORCell* cell) const {
  if (!cell) return 0;
  EnsureCompleted();
  return data_->Holds(cell) ? 1 : 0;
}

short QORBody::GetLowDimension() const {
  if (data_->domains.empty()) return -1;
  short low = 3;
  for (const auto& domain : data_->domains) low = std::min(low, domain->GetLowDimension());
  return low;
}

short QORBody::GetHighDimension() const {
  if (data_->domains.empty()) return -1;
  short high = 0;
  for (const auto& domain : data_->domains) high = std::max(high, domain->GetHighDimension());
  return high;
}

QORMathBox QORBody::GetBoundingBox() const {
  return QORKernelGuard([&]() -> QORMathBox {
    EnsureCompleted();
    Bnd_Box box;
    BRepBndLib::Add(data_->shape, box, false);
    if (box.IsVoid()) return {};
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return QORMathBox(QORMathPoint(x0, y0, z0), QORMathPoint(x1, y1, z1));
  });
}

namespace {

/// The bodies that keep their neighbourhoods, the most recently asked first.
std::list<const QORBodyData*>& Keeping() {
  static std::list<const QORBodyData*> keeping;
  return keeping;
}

}  // namespace

void QORKeepNeighbourhoods(const QORBodyData& body) {
  auto& keeping = Keeping();
  if (!keeping.empty() && keeping.front() == &body) return;
  keeping.remove(&body);
  keeping.push_front(&body);
  while (keeping.size() > kQORBodiesKeepingNeighbourhoods) {
    const QORBodyData* oldest = keeping.back();
    keeping.pop_back();
    oldest->ForgetNeighbourhoods();
  }
}

std::size_t QORBodiesKeepingNeighbourhoods() { return Keeping().size(); }

void QORBodyData::ForgetNeighbourhoods() const {
  edgeFaces.reset();
  vertexEdges.reset();
  faceVolumes.reset();
}

QORBodyData::~QORBodyData() {
  Keeping().remove(this);
  // What the host keeps of the body goes first; the compound then holds the last of the shapes it stood on,
  // and letting go of it is the kernel's freeing of the result. The rest goes in the order of the members'
  // own destruction, last declared first.
  QORLetGoOf(faceVolumes);
  QORLetGoOf(vertexEdges);
  QORLetGoOf(edgeFaces);
  QORLetGoOf(coordSystem);
  QORLetGoOf(held);
  for (int dimension = 3; dimension >= 0; --dimension) QORLetGoOf(cells[dimension]);
  QORLetGoOf(domains);
  QORLetGo(shape);
}

namespace {

const TopTools_IndexedDataMapOfShapeListOfShape& Ancestors(
    const QORBodyData& data, std::unique_ptr<TopTools_IndexedDataMapOfShapeListOfShape>& cache, TopAbs_ShapeEnum kind,
    TopAbs_ShapeEnum holder) {
  QORKeepNeighbourhoods(data);
  if (!cache) {
    cache = std::make_unique<TopTools_IndexedDataMapOfShapeListOfShape>();
    TopExp::MapShapesAndUniqueAncestors(data.shape, kind, holder, *cache);
  }
  return *cache;
}

}  // namespace

QORListPtrQORFace QORBody::GetEdgeFaces(const QOREdge* edge) const {
  return QORKernelGuard([&]() -> QORListPtrQORFace {
    if (!edge) return {};
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    const TopTools_ListOfShape* faces = Holders(Ancestors(data, data.edgeFaces, TopAbs_EDGE, TopAbs_FACE), edge);
    if (!faces) return {};
    QORListPtrQORFace result = SortedByTag<QORFace>(CellsOf(this, *faces));
    // A seam bounds its face on both sides: the face comes twice, next to itself.
    std::vector<QORFace*>& listed = result.Vector();
    for (auto face = listed.begin(); face != listed.end(); ++face)
      if (edge->IsSeam(*face)) face = listed.insert(face + 1, *face);
    return result;
  });
}

QORListPtrQORVertex QORBody::GetEdgeVertices(const QOREdge* edge) const {
  return QORKernelGuard([&]() -> QORListPtrQORVertex {
    if (!edge || !ContainsCell(edge)) return {};
    return SortedByTag<QORVertex>(SubCells(edge, TopAbs_VERTEX));
  });
}

QORListPtrQOREdge QORBody::GetFaceEdges(const QORFace* face) const {
  return QORKernelGuard([&]() -> QORListPtrQOREdge {
    if (!face || !ContainsCell(face)) return {};
    return SortedByTag<QOREdge>(SubCells(face, TopAbs_EDGE));
  });
}

QORList<QORListPtrQOREdge> QORBody::GetFaceLoops(const QORFace* face) const {
  return QORKernelGuard([&]() -> QORList<QORListPtrQOREdge> {
    QORList<QORListPtrQOREdge> loops;
    if (!face || !ContainsCell(face)) return loops;
    const TopoDS_Face& shape = TopoDS::Face(QORKernelAccess::ShapeOf(face));
    const TopoDS_Wire outer = BRepTools::OuterWire(shape);
    std::vector<TopoDS_Wire> wires;
    if (!outer.IsNull()) wires.push_back(outer);
    for (TopExp_Explorer wire(shape, TopAbs_WIRE); wire.More(); wire.Next())
      if (!wire.Current().IsSame(outer)) wires.push_back(TopoDS::Wire(wire.Current()));
    for (const TopoDS_Wire& wire : wires) {
      QORListPtrQOREdge loop;
      for (BRepTools_WireExplorer edge(wire, shape); edge.More(); edge.Next()) {
        if (BRep_Tool::Degenerated(edge.Current())) continue;
        if (auto* cell = dynamic_cast<QOREdge*>(QORKernelAccess::FindCell(GetFactory(), edge.Current())))
          loop.Append(cell);
      }
      if (loop.Size()) loops.Append(loop);
    }
    return loops;
  });
}

QORListPtrQORVertex QORBody::GetFaceVertices(const QORFace* face) const {
  return QORKernelGuard([&]() -> QORListPtrQORVertex {
    if (!face || !ContainsCell(face)) return {};
    return SortedByTag<QORVertex>(SubCells(face, TopAbs_VERTEX));
  });
}

QORListPtrQOREdge QORBody::GetVertexEdges(const QORVertex* vertex) const {
  return QORKernelGuard([&]() -> QORListPtrQOREdge {
    if (!vertex) return {};
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    const TopTools_ListOfShape* edges = Holders(Ancestors(data, data.vertexEdges, TopAbs_VERTEX, TopAbs_EDGE), vertex);
    if (!edges) return {};
    return SortedByTag<QOREdge>(CellsOf(this, *edges));
  });
}

QORListPtrQORFace QORBody::GetVertexFaces(const QORVertex* vertex) const {
  return QORKernelGuard([&]() -> QORListPtrQORFace {
    if (!vertex) return {};
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    std::vector<QORCell*> faces;
    // The faces of its edges, and the faces it is a pole of (held only through a degenerate edge).
    const auto& edgeFaces = Ancestors(data, data.edgeFaces, TopAbs_EDGE, TopAbs_FACE);
    const auto& vertexEdges = Ancestors(data, data.vertexEdges, TopAbs_VERTEX, TopAbs_EDGE);
    if (const TopTools_ListOfShape* edges = Holders(vertexEdges, vertex))
      for (const TopoDS_Shape& edge : *edges) {
        const int index = edgeFaces.FindIndex(edge);
        if (!index) continue;
        for (QORCell* face : CellsOf(this, edgeFaces(index)))
          if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
      }
    return SortedByTag<QORFace>(faces);
  });
}

QORList<QORBoundedCell> QORBody::GetBoundedCells(const QORCell* cell) const {
  return QORKernelGuard([&]() -> QORList<QORBoundedCell> {
    QORList<QORBoundedCell> result;
    if (!cell || !ContainsCell(cell)) return result;
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    const TopoDS_Shape& shape = QORKernelAccess::ShapeOf(cell);
    switch (cell->GetDimension()) {
      case 0:
        for (QOREdge* edge : GetVertexEdges(static_cast<const QORVertex*>(cell))) {
          TopoDS_Vertex first, last;
          TopExp::Vertices(TopoDS::Edge(QORKernelAccess::ShapeOf(edge)), first, last);
          const int side = first.IsSame(shape) && last.IsSame(shape) ? 2 : first.IsSame(shape) ? -1 : 1;
          result.Append({edge, side});
        }
        break;
      case 1: {
        const QORListPtrQORFace faces = GetEdgeFaces(static_cast<const QOREdge*>(cell));
        for (int position = 1; position <= faces.Size(); ++position) {
          QORFace* face = faces[position];
          int side = 1;
          if (static_cast<const QOREdge*>(cell)->IsSeam(face)) {
            // The two entries of a seam stand for its two sides.
            side = position > 1 && faces[position - 1] == face ? -1 : 1;
          } else {
            for (TopExp_Explorer walk(QORKernelAccess::ShapeOf(face), TopAbs_EDGE); walk.More(); walk.Next())
              if (walk.Current().IsSame(shape)) side = walk.Current().Orientation() == TopAbs_REVERSED ? -1 : 1;
          }
          result.Append({face, side});
        }
        break;
      }
      case 2: {
        const TopTools_ListOfShape* volumes =
            Holders(Ancestors(data, data.faceVolumes, TopAbs_FACE, TopAbs_SOLID), cell);
        if (!volumes) break;
        for (QORCell* volume : SortedByTag<QORCell>(CellsOf(this, *volumes))) {
          bool forward = false, reversed = false;
          for (TopExp_Explorer walk(QORKernelAccess::ShapeOf(volume), TopAbs_FACE); walk.More(); walk.Next())
            if (walk.Current().IsSame(shape))
              (walk.Current().Orientation() == TopAbs_REVERSED ? reversed : forward) = true;
          result.Append({volume, forward && reversed ? 2 : reversed ? -1 : 1});
        }
        break;
      }
      default:
        break;
    }
    return result;
  });
}

QORListPtrQORCell QORBody::GetBoundaryCells(const QORCell* cell) const {
  return QORKernelGuard([&]() -> QORListPtrQORCell {
    if (!cell || !ContainsCell(cell)) return {};
    static constexpr TopAbs_ShapeEnum below[] = {TopAbs_SHAPE, TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
    if (cell->GetDimension() == 0) return {};
    return SortedByTag<QORCell>(SubCells(cell, below[cell->GetDimension()]));
  });
}

QORList<std::pair<QORDomain*, short>> QORBody::GetCellDomains(const QORCell* cell) const {
  QORList<std::pair<QORDomain*, short>> result;
  for (const auto& domain : data_->domains)
    if (domain->ContainsCell(cell)) result.Append({domain.Get(), domain->GetCellOrientation(cell)});
  return result;
}

namespace {

/// Calls `visit` on each sub-shape of the kind below `shape`, as an explorer of that kind meets them, without
/// the explorer's own stack: a body's faces and edges are walked one by one.
template <class Visit>
void ForEachBelow(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, Visit&& visit) {
  for (TopoDS_Iterator below(shape); below.More(); below.Next()) {
    const TopoDS_Shape& sub = below.Value();
    if (sub.ShapeType() == kind)
      visit(sub);
    else if (sub.ShapeType() < kind)
      ForEachBelow(sub, kind, visit);
  }
}

}  // namespace

namespace {

/// The places of cells in a list, found by shape as the kernel's maps find shapes (the same shape in either
/// orientation): one block sorted by the shapes' kernel objects, rather than a table node per cell.
class CellPlaces {
 public:
  explicit CellPlaces(const std::vector<QORCell_var>& cells) : cells_(cells) {
    entries_.reserve(cells.size());
    for (std::size_t place = 0; place < cells.size(); ++place)
      entries_.push_back({QORKernelAccess::ShapeOf(cells[place].Get()).TShape().get(), place});
    std::sort(entries_.begin(), entries_.end(), ByObject);
  }
  /// The place of the cell on the shape, or -1 when the list has none.
  std::ptrdiff_t Find(const TopoDS_Shape& shape) const {
    const Entry key{shape.TShape().get(), 0};
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), key, ByObject);
    for (auto entry = first; entry != last; ++entry)
      if (QORKernelAccess::ShapeOf(cells_[entry->place].Get()).IsSame(shape))
        return static_cast<std::ptrdiff_t>(entry->place);
    return -1;
  }

 private:
  struct Entry {
    const TopoDS_TShape* object;
    std::size_t place;
  };
  static bool ByObject(const Entry& a, const Entry& b) { return std::less<>()(a.object, b.object); }

  const std::vector<QORCell_var>& cells_;
  std::vector<Entry> entries_;
};

}  // namespace

namespace {

/// The places of cells in a list, found by the cell itself: one block of addresses, sorted, so that finding a
/// cell reads none of the cells of the list.
class CellIndex {
 public:
  explicit CellIndex(const std::vector<QORCell_var>& cells) {
    entries_.reserve(cells.size());
    for (std::size_t place = 0; place < cells.size(); ++place) entries_.push_back({cells[place].Get(), place});
    std::sort(entries_.begin(), entries_.end(), ByCell);
  }
  /// The place of the cell, or -1 when the list does not hold it.
  std::ptrdiff_t Find(const QORCell* cell) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), Entry{cell, 0}, ByCell);
    return at != entries_.end() && at->cell == cell ? static_cast<std::ptrdiff_t>(at->place) : -1;
  }

 private:
  struct Entry {
    const QORCell* cell;
    std::size_t place;
  };
  static bool ByCell(const Entry& a, const Entry& b) { return std::less<>()(a.cell, b.cell); }

  std::vector<Entry> entries_;
};

/// The vertices of an edge, as the edge keeps them once asked: an edge that an operation leaves alone comes
/// back in its result, and each result's boundaries are read. `again` reads them from its shape anew, the
/// factory's cells of them now. Null when a vertex of its shape has no cell in the factory, which the edge then
/// does not keep.
const std::vector<QORCell_var>* VerticesOf(QORCell* edge, bool again) {
  const QORTopologyData& data = QORKernelAccess::DataOf(edge);
  if (data.belowKnown && !again) return &data.below;
  std::vector<QORCell_var> vertices;
  bool whole = true;
  ForEachBelow(data.shape, TopAbs_VERTEX, [&](const TopoDS_Shape& vertex) {
    QORCell* cell = QORKernelAccess::FindCell(edge->GetFactory(), vertex);
    if (!cell)
      whole = false;
    else if (std::none_of(vertices.begin(), vertices.end(),
                          [&](const QORCell_var& held) { return held.Get() == cell; }))
      vertices.emplace_back(cell);
  });
  if (!whole) return nullptr;
  std::sort(vertices.begin(), vertices.end(),
            [](const QORCell_var& a, const QORCell_var& b) { return a->GetPersistentTag() < b->GetPersistentTag(); });
  data.below = std::move(vertices);
  data.belowSeams.clear();
  data.belowKnown = true;
  return &data.below;
}

/// The places in `index` of the cells, all of them, or false.
bool PlacesOf(const std::vector<QORCell_var>* cells, const CellIndex& index, std::vector<std::ptrdiff_t>& places) {
  places.clear();
  if (!cells) return false;
  for (const QORCell_var& cell : *cells) {
    const std::ptrdiff_t place = index.Find(cell.Get());
    if (place < 0) return false;
    places.push_back(place);
  }
  return true;
}

}  // namespace

QORBodyBoundaries QORBody::GetBoundaries() const {
  return QORKernelGuard([&]() -> QORBodyBoundaries {
    EnsureCompleted();
    const auto& edges = data_->cells[1];
    const auto& vertices = data_->cells[0];
    // The cells a face or an edge knows below it stand on its shape's own: they are found in the body's lists by
    // the cells themselves, without reading them, since a cell the body lists is the body's on that shape. One
    // the body does not list, since another stood on its shape when the body was made, sends the face or edge
    // to be read from the shapes.
    const CellIndex edgeIndex(edges), vertexIndex(vertices);
    std::optional<CellPlaces> edgeAt, vertexAt;

    QORBodyBoundaries boundaries;
    boundaries.edgeFaces.assign(edges.size(), 0);
    // The faces of the body around each edge, up to two distinct ones; a degenerate edge is no cell.
    std::vector<const QORFace*> firstFace(edges.size(), nullptr);
    const auto meet = [&](std::ptrdiff_t place, const QORCell* face) {
      int& count = boundaries.edgeFaces[place];
      if (count == 0) {
        count = 1;
        firstFace[place] = static_cast<const QORFace*>(face);
      } else if (firstFace[place] != face) {
        count = 2;
      }
    };
    std::vector<std::ptrdiff_t> known;
    for (const auto& face : data_->cells[2]) {
      const QORTopologyData& faceData = QORKernelAccess::DataOf(face.Get());
      known.clear();
      bool found = faceData.belowKnown;
      for (const auto& below : faceData.below) {
        if (!found) break;
        // A cell in neither list is read: a vertex is passed over, an edge sends the face to its shape.
        const std::ptrdiff_t place = edgeIndex.Find(below.Get());
        if (place >= 0)
          known.push_back(place);
        else if (vertexIndex.Find(below.Get()) < 0 && below->GetDimension() == 1)
          found = false;
      }
      if (found) {
        for (const std::ptrdiff_t place : known) meet(place, face.Get());
        continue;
      }
      if (!edgeAt) edgeAt.emplace(edges);
      ForEachBelow(QORKernelAccess::ShapeOf(face.Get()), TopAbs_EDGE, [&](const TopoDS_Shape& edge) {
        const std::ptrdiff_t place = edgeAt->Find(edge);
        if (place >= 0) meet(place, face.Get());
      });
    }
    // An edge of one face that is its seam bounds it on both sides.
    for (std::size_t index = 0; index < edges.size(); ++index)
      if (boundaries.edgeFaces[index] == 1 && static_cast<const QOREdge*>(edges[index].Get())->IsSeam(firstFace[index]))
        boundaries.edgeFaces[index] = 2;

    boundaries.vertexOnEdge.assign(vertices.size(), false);
    boundaries.vertexOnFreeEdge.assign(vertices.size(), false);
    for (std::size_t index = 0; index < edges.size(); ++index) {
      const auto onVertex = [&](std::ptrdiff_t place) {
        boundaries.vertexOnEdge[place] = true;
        if (boundaries.edgeFaces[index] == 1) boundaries.vertexOnFreeEdge[place] = true;
      };
      // Vertices the edge knows that the body does not list are read again: the factory may hold others now.
      QORCell* edge = edges[index].Get();
      if (PlacesOf(VerticesOf(edge, false), vertexIndex, known) ||
          PlacesOf(VerticesOf(edge, true), vertexIndex, known)) {
        for (const std::ptrdiff_t place : known) onVertex(place);
        continue;
      }
      if (!vertexAt) vertexAt.emplace(vertices);
      ForEachBelow(QORKernelAccess::ShapeOf(edges[index].Get()), TopAbs_VERTEX, [&](const TopoDS_Shape& vertex) {
        const std::ptrdiff_t place = vertexAt->Find(vertex);
        if (place >= 0) onVertex(place);
      });
    }
    return boundaries;
  });
}

QORListPtrQORCell QORBody::GetNeighborhood(const QORListPtrQORCell& cells, int sameDimension, int depth) const {
  std::vector<QORCell*> given, found;
  for (QORCell* cell : cells)
    if (cell && ContainsCell(cell)) given.push_back(cell);
  std::vector<QORCell*> ring = given;
  for (int step = 0; step <= depth && !ring.empty(); ++step) {
    std::vector<QORCell*> next;
    for (QORCell* cell : ring) {
      const QORListPtrQORCell boundary = GetBoundaryCells(cell);
      for (QORCell* bound : boundary) {
        if (!sameDimension && std::find(found.begin(), found.end(), bound) == found.end()) found.push_back(bound);
        for (const QORBoundedCell& neighbour : GetBoundedCells(bound)) {
          QORCell* other = neighbour.cell;
          if (std::find(given.begin(), given.end(), other) != given.end()) continue;
          if (std::find(found.begin(), found.end(), other) != found.end()) continue;
          found.push_back(other);
          next.push_back(other);
        }
      }
    }
    ring = next;
  }
  return SortedByTag<QORCell>(found);
}

int QORPGMTopoDebug::GetCompletedLevel(const QORBody_var& body) {
  if (!body || !body->IsCompleted()) return -1;
  return body->Data().completedLevel;
}
