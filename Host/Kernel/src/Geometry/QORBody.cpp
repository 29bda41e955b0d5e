// Bodies: their domains and cells, the completion of their neighbourhoods, boundaries and adjacency queries, and their
// bounding box.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORPGMTopoDebug.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORAddressTable.h"
#include "Host/Runtime/QORMetaClass.h"

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <NCollection_IncAllocator.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <type_traits>
#include <utility>

#include "Host/Kernel/QORRadixSort.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"

QOR_REGISTER(QORBody).Base("QORGeometry").LateType("QORKQBody");

/// A body's neighbourhood of one kind of shape: each shape of the kind, in the order a walk of the body meets
/// it, and the shapes one dimension up that hold it, each once, in the order the walk meets them. The holders
/// of all the shapes lie in one array, each shape's after the last one's, rather than in a list of their own.
struct QORNeighbourhood {
  /// The holders of the shape at `index` (from 1).
  std::span<const TopoDS_Shape> HoldersAt(int index) const {
    return {holders.data() + ends[index - 1], holders.data() + ends[index]};
  }

  TopTools_IndexedMapOfShape shapes;
  std::vector<TopoDS_Shape> holders;
  std::vector<int> ends{0};  // the shape at index i has holders[ends[i - 1]] to holders[ends[i] - 1]
};

namespace {

/// Forgets what the last reading of the body's boundaries found, when the body was the last one read.
void ForgetBoundaries(const QORBodyData* body);

/// The faces of the body around the edge, or the edges at the vertex, each once, as the last reading of the body's
/// boundaries met them, when it was the last one read and they are what its neighbourhood gives: false otherwise.
bool FacesMetAround(const QORBody* body, const QOREdge* edge, std::vector<QORCell*>& faces);
bool EdgesMetAt(const QORBody* body, const QORVertex* vertex, std::vector<QORCell*>& edges);
/// The faces of the body at the vertex, each once, from what the last readings of the body's boundaries met around
/// its edges, when the body holds no degenerate edge: a vertex then lies in the faces of its edges and no other.
bool FacesMetAt(const QORBody* body, const QORVertex* vertex, std::vector<QORCell*>& faces);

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

/// The body's own cell on the shape, from its list of the shape's dimension, or null. A body or a cell taken out
/// of its factory has no factory to look its cells up in: it answers with those it holds.
QORCell* OwnCellOn(const QORBody* body, const TopoDS_Shape& shape) {
  const TopAbs_ShapeEnum kind = shape.ShapeType();
  const int dimension = kind == TopAbs_VERTEX ? 0 : kind == TopAbs_EDGE ? 1 : kind == TopAbs_FACE ? 2 : 3;
  for (const auto& cell : QORKernelAccess::DataOf(body).cells[dimension])
    if (QORKernelAccess::ShapeOf(cell.Get()).IsSame(shape)) return cell.Get();
  return nullptr;
}

/// The cell on the shape: the factory's, or the body's own when there is no factory.
QORCell* CellOn(const QORBody* body, const QORGeoFactory* factory, const TopoDS_Shape& shape) {
  return factory ? QORKernelAccess::FindCell(factory, shape) : OwnCellOn(body, shape);
}

/// The cells of the body on the shapes, in the body's order, each once.
std::vector<QORCell*> CellsOf(const QORBody* body, std::span<const TopoDS_Shape> shapes) {
  std::vector<QORCell*> cells;
  cells.reserve(shapes.size());
  const QORGeoFactory* factory = body->GetFactory();
  for (const TopoDS_Shape& shape : shapes) {
    QORCell* cell = CellOn(body, factory, shape);
    if (cell && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  }
  return cells;
}

/// The holders of the cell's shape, none when the body does not hold it.
std::span<const TopoDS_Shape> Holders(const QORNeighbourhood& map, const QORTopology* cell) {
  const int index = map.shapes.FindIndex(QORKernelAccess::ShapeOf(cell));
  return index ? map.HoldersAt(index) : std::span<const TopoDS_Shape>();
}

/// The cells of the kind below a cell of the body.
std::vector<QORCell*> SubCells(const QORBody* body, const QORTopology* cell, TopAbs_ShapeEnum kind) {
  std::vector<QORCell*> cells;
  const QORGeoFactory* factory = cell->GetFactory();
  // A face that is part of a domain knows its edges and vertices already, and an edge whose body's boundaries
  // were read its vertices. A cell taken out of its factory answers those it knows: none of them is its
  // factory's any longer.
  const QORTopologyData& data = QORKernelAccess::DataOf(const_cast<QORTopology*>(cell));
  if (data.belowKnown && (kind == TopAbs_VERTEX || (kind == TopAbs_EDGE && data.shape.ShapeType() == TopAbs_FACE))) {
    const short dimension = kind == TopAbs_EDGE ? 1 : 0;
    cells.reserve(data.below.size());
    bool current = true;
    for (const auto& below : data.below) {
      if (below->GetFactory() != factory) current = false;
      if (below->GetDimension() == dimension) cells.push_back(below.Get());
    }
    if (current || !factory) return cells;
    cells.clear();
  }
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(QORKernelAccess::ShapeOf(cell), kind, map);
  for (int index = 1; index <= map.Extent(); ++index)
    if (QORCell* found = CellOn(body, factory, map(index))) cells.push_back(found);
  return cells;
}

/// The cells of a body's domains, each once: by address, and in its dimension's list where its first
/// domain puts it. `like`, when given, is a completed body whose cells by address order those it shares.
void CollectHeldCells(QORBodyData& data, const QORBodyData* like) {
  std::vector<const QORCell*>& held = data.held;
  held.clear();
  std::size_t count = 0;
  for (const auto& domain : data.domains) count += QORKernelAccess::DataOf(domain.Get()).cells.size();
  held.reserve(count);
  // Each cell once, where its first domain puts it: a cell met again is marked already. Each cell is asked its
  // dimension once, as it is met.
  QORWrapMemory memory;
  std::pmr::vector<unsigned char> dimensions(memory.Resource());
  dimensions.reserve(count);
  const std::uint64_t met = QORKernelAccess::NewMarks();
  std::size_t ofDimension[4] = {0, 0, 0, 0};
  for (const auto& domain : data.domains)
    for (const auto& cell : QORKernelAccess::DataOf(domain.Get()).cells)
      if (std::uint64_t& mark = QORKernelAccess::MarkOf(cell.Get()); mark != met) {
        mark = met;
        held.push_back(cell.Get());
        const short dimension = cell->GetDimension();
        dimensions.push_back(static_cast<unsigned char>(dimension));
        ++ofDimension[dimension];
      }
  // Each list is made once to its size: a body keeps them as long as it lives.
  for (short dimension = 0; dimension <= 3; ++dimension) data.cells[dimension].reserve(ofDimension[dimension]);
  for (std::size_t at = 0; at < held.size(); ++at) data.cells[dimensions[at]].push_back(const_cast<QORCell*>(held[at]));
  const auto address = [](const QORCell* cell) { return reinterpret_cast<std::uintptr_t>(cell); };
  if (like) {
    QOROrderLike(
        held, met, like->held, [](const QORCell* cell) { return cell; }, address, memory.Resource());
  } else {
    QORRadixSort(held, address);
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
  ForgetBoundaries(data_.get());
  data_->completed = false;
  data_->listed = false;
  data_->knownSound = false;
}

void QORBody::Completed(int, const char*, QORTopData*) { Complete(nullptr); }

void QORBody::Complete(const QORBody* like) {
  QORKernelGuard([&] {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const auto& domain : data_->domains) builder.Add(compound, QORKernelAccess::ShapeOf(domain.Get()));
    // Lists that the wrap of the body's one domain made are the ones gathering them here would make.
    if (!std::exchange(data_->listed, false)) {
      for (auto& cells : data_->cells) cells.clear();
      CollectHeldCells(*data_, like ? like->data_.get() : nullptr);
      // A body of one domain lists its cells in the domain's order, by tag already.
      const auto byTag = [](const QORListedCell& a, const QORListedCell& b) {
        return a->GetPersistentTag() < b->GetPersistentTag();
      };
      for (auto& cells : data_->cells)
        if (!std::is_sorted(cells.begin(), cells.end(), byTag)) std::stable_sort(cells.begin(), cells.end(), byTag);
    }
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

/// The bodies that keep their neighbourhoods, the most recently asked first: a few, in one array that is
/// never allocated, with room for the one that joins before the oldest leaves.
struct KeepingBodies {
  std::array<const QORBodyData*, kQORBodiesKeepingNeighbourhoods + 1> bodies{};
  std::size_t size = 0;

  /// Takes the body out of the array, if it is there.
  void Remove(const QORBodyData* body) {
    const auto end = bodies.begin() + static_cast<std::ptrdiff_t>(size);
    const auto at = std::find(bodies.begin(), end, body);
    if (at == end) return;
    std::copy(at + 1, end, at);
    --size;
  }
};

KeepingBodies& Keeping() {
  static KeepingBodies keeping;
  return keeping;
}

}  // namespace

void QORKeepNeighbourhoods(const QORBodyData& body) {
  auto& keeping = Keeping();
  if (keeping.size && keeping.bodies[0] == &body) return;
  keeping.Remove(&body);
  const auto first = keeping.bodies.begin();
  std::copy_backward(first, first + static_cast<std::ptrdiff_t>(keeping.size),
                     first + static_cast<std::ptrdiff_t>(keeping.size + 1));
  keeping.bodies[0] = &body;
  ++keeping.size;
  while (keeping.size > kQORBodiesKeepingNeighbourhoods) keeping.bodies[--keeping.size]->ForgetNeighbourhoods();
}

std::size_t QORBodiesKeepingNeighbourhoods() { return Keeping().size; }

void QORBodyData::ForgetNeighbourhoods() const {
  edgeFaces.reset();
  vertexEdges.reset();
  faceVolumes.reset();
}

QORBodyData::~QORBodyData() {
  Keeping().Remove(this);
  ForgetBoundaries(this);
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

void MapHolders(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, TopAbs_ShapeEnum holder, QORNeighbourhood& map);

const QORNeighbourhood& Ancestors(const QORBodyData& data, std::unique_ptr<QORNeighbourhood>& cache,
                                  TopAbs_ShapeEnum kind, TopAbs_ShapeEnum holder) {
  QORKeepNeighbourhoods(data);
  if (!cache) {
    // It is made to the size it reaches, one entry for each cell of the kind, so that its table is not hashed
    // again on the way; its entries keep their order, which is that of their adding.
    const std::size_t entries = data.cells[kind == TopAbs_VERTEX ? 0 : kind == TopAbs_EDGE ? 1 : 2].size();
    // The table of its shapes takes its nodes from blocks of its own, given back at once when the body forgets
    // it: a neighbourhood holds a node for every cell of a result.
    cache.reset(new QORNeighbourhood{
        TopTools_IndexedMapOfShape(std::max<int>(1, static_cast<int>(entries)), new NCollection_IncAllocator()),
        {},
        {0}});
    MapHolders(data.shape, kind, holder, *cache);
  }
  return *cache;
}

}  // namespace

QORListPtrQORFace QORBody::GetEdgeFaces(const QOREdge* edge) const {
  return QORKernelGuard([&]() -> QORListPtrQORFace {
    if (!edge) return {};
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    std::vector<QORCell*> met;
    if (!FacesMetAround(this, edge, met)) {
      const std::span<const TopoDS_Shape> faces =
          Holders(Ancestors(data, data.edgeFaces, TopAbs_EDGE, TopAbs_FACE), edge);
      if (faces.empty()) return {};
      met = CellsOf(this, faces);
    }
    if (met.empty()) return {};
    QORListPtrQORFace result = SortedByTag<QORFace>(std::move(met));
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
    return SortedByTag<QORVertex>(SubCells(this, edge, TopAbs_VERTEX));
  });
}

QORListPtrQOREdge QORBody::GetFaceEdges(const QORFace* face) const {
  return QORKernelGuard([&]() -> QORListPtrQOREdge {
    if (!face || !ContainsCell(face)) return {};
    return SortedByTag<QOREdge>(SubCells(this, face, TopAbs_EDGE));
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
        if (auto* cell = dynamic_cast<QOREdge*>(CellOn(this, GetFactory(), edge.Current()))) loop.Append(cell);
      }
      if (loop.Size()) loops.Append(loop);
    }
    return loops;
  });
}

QORListPtrQORVertex QORBody::GetFaceVertices(const QORFace* face) const {
  return QORKernelGuard([&]() -> QORListPtrQORVertex {
    if (!face || !ContainsCell(face)) return {};
    return SortedByTag<QORVertex>(SubCells(this, face, TopAbs_VERTEX));
  });
}

QORListPtrQOREdge QORBody::GetVertexEdges(const QORVertex* vertex) const {
  return QORKernelGuard([&]() -> QORListPtrQOREdge {
    if (!vertex) return {};
    std::vector<QORCell*> met;
    if (EdgesMetAt(this, vertex, met)) return SortedByTag<QOREdge>(std::move(met));
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    const std::span<const TopoDS_Shape> edges =
        Holders(Ancestors(data, data.vertexEdges, TopAbs_VERTEX, TopAbs_EDGE), vertex);
    if (edges.empty()) return {};
    return SortedByTag<QOREdge>(CellsOf(this, edges));
  });
}

QORListPtrQORFace QORBody::GetVertexFaces(const QORVertex* vertex) const {
  return QORKernelGuard([&]() -> QORListPtrQORFace {
    if (!vertex) return {};
    std::vector<QORCell*> faces;
    if (FacesMetAt(this, vertex, faces)) return SortedByTag<QORFace>(std::move(faces));
    const QORBodyData& data = QORKernelAccess::DataOf(this);
    faces.clear();
    // The faces of its edges, and the faces it is a pole of (held only through a degenerate edge).
    const auto& edgeFaces = Ancestors(data, data.edgeFaces, TopAbs_EDGE, TopAbs_FACE);
    const auto& vertexEdges = Ancestors(data, data.vertexEdges, TopAbs_VERTEX, TopAbs_EDGE);
    for (const TopoDS_Shape& edge : Holders(vertexEdges, vertex)) {
      const int index = edgeFaces.shapes.FindIndex(edge);
      if (!index) continue;
      for (QORCell* face : CellsOf(this, edgeFaces.HoldersAt(index)))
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
        const std::span<const TopoDS_Shape> volumes =
            Holders(Ancestors(data, data.faceVolumes, TopAbs_FACE, TopAbs_SOLID), cell);
        for (QORCell* volume : SortedByTag<QORCell>(CellsOf(this, volumes))) {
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
    return SortedByTag<QORCell>(SubCells(this, cell, below[cell->GetDimension()]));
  });
}

QORList<std::pair<QORDomain*, short>> QORBody::GetCellDomains(const QORCell* cell) const {
  QORList<std::pair<QORDomain*, short>> result;
  // A cell that a completed body does not hold lies in none of its domains.
  if (!cell || (data_->completed && !data_->Holds(cell))) return result;
  // A completed body of one domain holds that domain's cells and no other: a cell it holds lies in it.
  if (data_->completed && data_->domains.size() == 1) {
    QORDomain* domain = data_->domains.front().Get();
    result.Append({domain, domain->GetCellOrientation(cell)});
    return result;
  }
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

/// Calls `visit` on each sub-shape of the kind below `shape` that lies in no sub-shape of the kind `avoid`, as an
/// explorer of that kind avoiding that one meets them.
template <class Visit>
void ForEachBelowAvoiding(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, TopAbs_ShapeEnum avoid, Visit&& visit) {
  for (TopoDS_Iterator below(shape); below.More(); below.Next()) {
    const TopoDS_Shape& sub = below.Value();
    if (sub.ShapeType() == kind)
      visit(sub);
    else if (sub.ShapeType() < kind && sub.ShapeType() != avoid)
      ForEachBelowAvoiding(sub, kind, avoid, visit);
  }
}

/// For each sub-shape of the kind below `shape`, the sub-shapes of the kind `holder` that hold it, each once, in
/// the order the kernel's own map of unique ancestors lists both; those that no holder holds come last, with
/// none. The walks go without the explorers' stacks: a body's neighbourhoods walk every face or edge of it.
void MapHolders(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, TopAbs_ShapeEnum holder, QORNeighbourhood& map) {
  // The holders as the walk meets them, and each meeting of a shape in one, by their places: a holder is met
  // once for each of its sub-shapes of the kind, a shape once in each holder it lies in.
  std::vector<TopoDS_Shape> met;
  std::vector<std::pair<int, int>> meetings;
  ForEachBelow(shape, holder, [&](const TopoDS_Shape& held) {
    const int at = static_cast<int>(met.size());
    met.push_back(held);
    ForEachBelow(held, kind, [&](const TopoDS_Shape& sub) { meetings.emplace_back(map.shapes.Add(sub), at); });
  });
  ForEachBelowAvoiding(shape, kind, holder, [&](const TopoDS_Shape& sub) { map.shapes.Add(sub); });
  // Each shape's meetings in the order of the walk, in a room of the most it can hold; a holder that holds the
  // shape already (the shape lies twice in it) is met again and left out.
  const int count = map.shapes.Extent();
  std::vector<int> begins(static_cast<std::size_t>(count) + 2, 0), taken(static_cast<std::size_t>(count) + 1, 0);
  for (const auto& [index, at] : meetings) ++begins[static_cast<std::size_t>(index) + 1];
  for (int index = 1; index <= count + 1; ++index) begins[index] += begins[index - 1];
  std::vector<int> holders(meetings.size());
  for (const auto& [index, at] : meetings) {
    const int begin = begins[index];
    int& held = taken[index];
    const TopoDS_Shape& shape = met[static_cast<std::size_t>(at)];
    if (std::none_of(holders.begin() + begin, holders.begin() + begin + held,
                     [&](int known) { return met[static_cast<std::size_t>(known)].IsSame(shape); }))
      holders[begin + held++] = at;
  }
  std::size_t kept = 0;
  for (int index = 1; index <= count; ++index) kept += static_cast<std::size_t>(taken[index]);
  map.holders.reserve(kept);
  map.ends.reserve(static_cast<std::size_t>(count) + 1);
  for (int index = 1; index <= count; ++index) {
    for (int place = begins[index]; place < begins[index] + taken[index]; ++place)
      map.holders.push_back(met[static_cast<std::size_t>(holders[place])]);
    map.ends.push_back(static_cast<int>(map.holders.size()));
  }
}

}  // namespace

namespace {

/// The places of cells in a list, found by shape as the kernel's maps find shapes (the same shape in either
/// orientation): one block sorted by the shapes' kernel objects, rather than a table node per cell.
class CellPlaces {
 public:
  explicit CellPlaces(const QORListedCells& cells) : cells_(cells) {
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

  const QORListedCells& cells_;
  std::vector<Entry> entries_;
};

}  // namespace

namespace {

const QORCell* AddressOf(const QORCell* cell) { return cell; }
const QORCell* AddressOf(const QORCell_var& cell) { return cell.Get(); }

/// Where a body lists each of its edges and vertices: the dimension of the list and the place in it, found by
/// the cell's address without reading the cell.
struct Listing {
  int dimension = -1;
  std::uint32_t place = 0;
};

class ListedCells {
 public:
  /// Whether its room is not far more than the edges and vertices take, so that emptying it for them costs
  /// little beside listing them.
  bool Fits(const QORListedCells& edges, const QORListedCells& vertices) const {
    return table_.Capacity() <= kMostRoomFor * (edges.size() + vertices.size() + 1);
  }
  /// Lists the body's edges and vertices in place of what it listed, in the room it kept.
  void Reset(const QORListedCells& edges, const QORListedCells& vertices) {
    table_.Clear();
    table_.Reserve(edges.size() + vertices.size());
    Add(edges, 1);
    Add(vertices, 0);
  }
  /// What the body lists the cell as; a dimension of -1 when it lists it as neither edge nor vertex.
  Listing Find(const QORCell* cell) const {
    const Listing* listing = table_.Find(cell);
    return listing ? *listing : Listing();
  }
  /// The place of the cell in the list of that dimension, or -1.
  std::ptrdiff_t Find(const QORCell* cell, int dimension) const {
    const Listing listing = Find(cell);
    return listing.dimension == dimension ? static_cast<std::ptrdiff_t>(listing.place) : -1;
  }

 private:
  void Add(const QORListedCells& cells, int dimension) {
    for (std::size_t place = 0; place < cells.size(); ++place)
      if (const auto [listing, added] = table_.Insert(cells[place].Get()); added)
        *listing = {dimension, static_cast<std::uint32_t>(place)};
  }
  /// A table kept from a larger body serves a smaller one if it holds room for at most this many times as many
  /// cells: a body of a few cells read between the results of a large part takes a table of its own, and
  /// leaves the large one to the next result.
  static constexpr std::size_t kMostRoomFor = 64;
  QORAddressTable<Listing> table_;
};

/// What a reading of a body's boundaries found below its faces and edges: for each face that it took from the
/// cells the face knows, the edges it counted, for each edge that it took from its vertices, those, and for each
/// edge of one face, whether it is that face's seam. The next reading, most often of a result that keeps most of
/// the body's cells, takes from here what the cells it keeps bound, instead of reading each of them again. Its
/// cells are the body's own, which hold while the body lives, since a body only ever takes in more domains: the
/// body forgets it as it goes.
class FoundBelow {
 public:
  /// Empties it for a reading of a body of that many faces and edges, keeping its room, with room for `below`
  /// cells found below them.
  void Reset(std::size_t faces, std::size_t edges, std::size_t below) {
    entries_[1].clear();
    entries_[0].clear();
    below_.clear();
    seams_.Clear();
    entries_[1].reserve(faces);
    entries_[0].reserve(edges);
    below_.reserve(below);
  }
  /// How many cells it found below faces and edges.
  std::size_t BelowCount() const { return below_.size(); }
  /// Notes what was found below the cell, whose boundary cells are of `dimension`. The cells of each dimension
  /// are noted in the order the body lists them, by tag.
  template <class Cells>
  void Add(int dimension, const QORCell* cell, const Cells& below) {
    Entry entry{cell, static_cast<std::uint32_t>(below_.size()), 0};
    for (const auto& bound : below) below_.push_back(AddressOf(bound));
    entry.count = static_cast<std::uint32_t>(below_.size()) - entry.first;
    entries_[dimension].push_back(entry);
  }
  /// What was found below the cell; false when it was not taken from the cells it knows. The cells are looked for
  /// from `next` on, in the order they were noted: a body lists the cells it keeps of another in the same order, by
  /// tag, so that those of a lower tag than the cell's, which this body does not list before it, are passed over for
  /// good, and one of a higher tag says that the cell was not noted. `next` moves past the cell found.
  bool Find(int dimension, const QORCell* cell, std::size_t& next, std::span<const QORCell* const>& below) const {
    const std::vector<Entry>& entries = entries_[dimension];
    for (; next < entries.size() && entries[next].cell != cell; ++next)
      if (entries[next].cell->GetPersistentTag() > cell->GetPersistentTag()) return false;
    if (next == entries.size()) return false;
    const Entry& entry = entries[next++];
    below = std::span<const QORCell* const>(below_.data() + entry.first, entry.count);
    return true;
  }
  /// Notes whether the edge, which bounds no face of the body but `face`, is its seam.
  void AddSeam(const QOREdge* edge, const QORFace* face, bool seam) {
    if (const auto [known, added] = seams_.Insert(edge); added) *known = {face, seam};
  }
  /// Whether the edge is a seam of the face, as noted; -1 when it was not asked of that face.
  int IsSeam(const QOREdge* edge, const QORFace* face) const {
    const Seam* known = seams_.Find(edge);
    return known && known->face == face ? known->seam : -1;
  }

 private:
  struct Entry {
    const QORCell* cell = nullptr;
    std::uint32_t first = 0, count = 0;
  };
  struct Seam {
    const QORFace* face = nullptr;
    bool seam = false;
  };
  // By the dimension of the cells below: the edges' entries, then the faces'.
  std::vector<Entry> entries_[2];
  std::vector<const QORCell*> below_;
  QORAddressTable<Seam> seams_;
};

/// The distinct faces that a reading of a body's boundaries met around an edge: the first two, and whether there
/// were more.
struct FacesAround {
  const QORFace* first = nullptr;
  const QORFace* second = nullptr;
  bool more = false;
};

/// A vertex met at an edge by a reading of a body's boundaries: their places in the body's lists.
struct VertexOnEdge {
  std::uint32_t vertex = 0, edge = 0;
};

/// A kept reading of a body's boundaries: the body, what the reading found, and what it met around each edge and
/// vertex. What it met answers the body's neighbourhood queries while the body stays as it was read: the
/// resolutions of a feature's references most often ask them of the result stored just before, and the naming of
/// a result asks them of the operands stored before it, which would otherwise make each neighbourhood whole for a
/// few of its edges.
struct Reading {
  const QORBodyData* body = nullptr;
  /// When it was made, in the count of readings: the highest is the last one.
  std::uint64_t made = 0;
  FoundBelow found;
  ListedCells listed;
  std::vector<FacesAround> around;
  std::vector<VertexOnEdge> vertexEdges;
  // The places of the edges at each vertex, from `vertexEdges` once asked: those of the vertex at place p are
  // edgesAt[edgesAtEnds[p]] to edgesAt[edgesAtEnds[p + 1] - 1], in the order of the body's edges.
  std::vector<std::uint32_t> edgesAtEnds, edgesAt;
  bool edgesAtMade = false;
  // Whether a face or wire of the body holds a degenerate edge, once asked: 1 if one does, 0 if none, -1 not asked.
  int degenerate = -1;
  // For a reading being made, the lists it needs beside those kept.
  std::vector<std::ptrdiff_t> known;
  std::vector<const QORCell*> knownEdges;
};

/// How many readings are kept: a result, the operands and the small bodies of its references read since.
constexpr std::size_t kReadingsKept = 4;

/// The readings kept, in one array that is never allocated; a new reading takes the room of the oldest one but the
/// last, so that reading the result of each operation of a part in turn makes no tables or lists anew.
struct KeptReadings {
  std::array<Reading, kReadingsKept> readings;
  std::uint64_t made = 0;
  /// Whether a reading is being made: one that it starts inside its own is not kept.
  bool reading = false;

  /// The reading of the body, or null.
  Reading* Of(const QORBodyData* body) {
    for (Reading& reading : readings)
      if (reading.body == body) return &reading;
    return nullptr;
  }
  /// The last reading of a body that is still there, or null.
  Reading* Latest() {
    Reading* latest = nullptr;
    for (Reading& reading : readings)
      if (reading.body && (!latest || reading.made > latest->made)) latest = &reading;
    return latest;
  }
  /// The reading whose room the next one takes: one of no body, else the oldest; never `latest`.
  Reading& Room(const Reading* latest) {
    Reading* room = nullptr;
    for (Reading& reading : readings) {
      if (&reading == latest) continue;
      if (!reading.body) return reading;
      if (!room || reading.made < room->made) room = &reading;
    }
    return *room;
  }
};

KeptReadings& Kept() {
  static KeptReadings kept;
  return kept;
}

void ForgetBoundaries(const QORBodyData* body) {
  if (Reading* reading = Kept().Of(body)) {
    reading->body = nullptr;
    reading->edgesAtMade = false;
    reading->degenerate = -1;
  }
}

/// The kept reading of the body, when the body holds its cells in a factory: its neighbourhood finds the factory's
/// cells on the shapes around a cell, which are those the reading met as long as they stay in it.
Reading* ReadingOf(const QORBody* body) {
  return body->GetFactory() ? Kept().Of(&QORKernelAccess::DataOf(body)) : nullptr;
}

bool FacesMetAround(const QORBody* body, const QOREdge* edge, std::vector<QORCell*>& faces) {
  const Reading* read = ReadingOf(body);
  const std::ptrdiff_t place = read ? read->listed.Find(edge, 1) : -1;
  // More than two faces around an edge are not kept.
  if (place < 0 || read->around[place].more) return false;
  faces.clear();
  for (const QORFace* face : {read->around[place].first, read->around[place].second}) {
    if (!face) continue;
    if (face->GetFactory() != body->GetFactory()) return false;
    faces.push_back(const_cast<QORFace*>(face));
  }
  return true;
}

bool EdgesMetAt(const QORBody* body, const QORVertex* vertex, std::vector<QORCell*>& edges) {
  Reading* read = ReadingOf(body);
  const std::ptrdiff_t place = read ? read->listed.Find(vertex, 0) : -1;
  if (place < 0) return false;
  if (!read->edgesAtMade) {
    // The vertices met at each edge, in the order of the edges, sorted by vertex: each vertex's edges in order.
    std::vector<std::uint32_t>& ends = read->edgesAtEnds;
    ends.assign(QORKernelAccess::DataOf(body).cells[0].size() + 1, 0);
    for (const VertexOnEdge& met : read->vertexEdges) ++ends[met.vertex + 1];
    for (std::size_t at = 1; at < ends.size(); ++at) ends[at] += ends[at - 1];
    read->edgesAt.resize(read->vertexEdges.size());
    for (const VertexOnEdge& met : read->vertexEdges) read->edgesAt[ends[met.vertex]++] = met.edge;
    // Each end moved up to the next vertex's beginning: put back by one vertex.
    for (std::size_t at = ends.size() - 1; at > 0; --at) ends[at] = ends[at - 1];
    ends[0] = 0;
    read->edgesAtMade = true;
  }
  const QORListedCells& listed = QORKernelAccess::DataOf(body).cells[1];
  edges.clear();
  for (std::uint32_t at = read->edgesAtEnds[place]; at < read->edgesAtEnds[place + 1]; ++at) {
    QORCell* edge = listed[read->edgesAt[at]].Get();
    // A closed edge meets its one vertex at both ends.
    if (!edges.empty() && edges.back() == edge) continue;
    if (edge->GetFactory() != body->GetFactory()) return false;
    edges.push_back(edge);
  }
  return true;
}

bool FacesMetAt(const QORBody* body, const QORVertex* vertex, std::vector<QORCell*>& faces) {
  Reading* read = ReadingOf(body);
  if (!read) return false;
  if (read->degenerate < 0) {
    // A degenerate edge is no cell, and holds a pole of its face that the face's other edges may not hold.
    bool degenerate = false;
    ForEachBelow(QORKernelAccess::DataOf(body).shape, TopAbs_EDGE, [&](const TopoDS_Shape& edge) {
      degenerate = degenerate || BRep_Tool::Degenerated(TopoDS::Edge(edge));
    });
    read->degenerate = degenerate ? 1 : 0;
  }
  std::vector<QORCell*> edges, around;
  if (read->degenerate || !EdgesMetAt(body, vertex, edges)) return false;
  faces.clear();
  for (QORCell* edge : edges) {
    if (!FacesMetAround(body, static_cast<const QOREdge*>(edge), around)) return false;
    for (QORCell* face : around)
      if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  }
  return true;
}

/// The vertices of an edge, as the edge keeps them once asked: an edge that an operation leaves alone comes
/// back in its result, and each result's boundaries are read. `again` reads them from its shape anew, the
/// factory's cells of them now. Null when a vertex of its shape has no cell in the factory, which the edge then
/// does not keep.
const std::vector<QORCell_var>* VerticesOf(QORCell* edge, bool again) {
  const QORTopologyData& data = QORKernelAccess::DataOf(edge);
  if (data.belowKnown && !again) return &data.below;
  // An edge taken out of its factory has no factory to read them from.
  if (!edge->GetFactory()) return nullptr;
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

/// The places in the body's list of that dimension of the cells, all of them, or false.
template <class Cells>
bool PlacesOf(const Cells* cells, const ListedCells& listed, int dimension, std::vector<std::ptrdiff_t>& places) {
  places.clear();
  if (!cells) return false;
  for (const auto& cell : *cells) {
    const std::ptrdiff_t place = listed.Find(AddressOf(cell), dimension);
    if (place < 0) return false;
    places.push_back(place);
  }
  return true;
}

}  // namespace

QORBodyBoundaries QORBody::GetBoundaries() const {
  return QORKernelGuard([&]() -> QORBodyBoundaries {
    EnsureCompleted();
    const auto& faces = data_->cells[2];
    const auto& edges = data_->cells[1];
    const auto& vertices = data_->cells[0];
    // The cells a face or an edge knows below it stand on its shape's own: they are found in the body's lists by
    // the cells themselves, without reading them, since a cell the body lists is the body's on that shape. One
    // the body does not list, since another stood on its shape when the body was made, sends the face or edge
    // to be read from the shapes. What the last reading found below a cell stands on the cell's shape too, and
    // holds here when this body lists all of it.
    KeptReadings& kept = Kept();
    const Reading* latest = kept.Latest();
    const FoundBelow* before = latest ? &latest->found : nullptr;
    // The room of a kept reading but the last; a reading that another starts inside its own makes its own room and
    // is not kept.
    const bool keeping = !kept.reading;
    Reading own;
    Reading& room = keeping ? kept.Room(latest) : own;
    room.body = nullptr;
    room.edgesAtMade = false;
    room.degenerate = -1;
    struct Making {
      KeptReadings& kept;
      bool keeping;
      ~Making() {
        if (keeping) kept.reading = false;
      }
    } making{kept, keeping};
    kept.reading = true;
    ListedCells fresh;
    ListedCells& listed = room.listed.Fits(edges, vertices) ? room.listed : fresh;
    listed.Reset(edges, vertices);
    FoundBelow& found = room.found;
    found.Reset(faces.size(), edges.size(), before ? before->BelowCount() : 0);
    std::optional<CellPlaces> edgeAt, vertexAt;
    std::span<const QORCell* const> foundBefore;
    std::size_t nextBefore[2] = {0, 0};
    const auto knownBefore = [&](const QORCell* cell, int dimension, std::vector<std::ptrdiff_t>& places) {
      if (!before || !before->Find(dimension, cell, nextBefore[dimension], foundBefore) ||
          !PlacesOf(&foundBefore, listed, dimension, places))
        return false;
      found.Add(dimension, cell, foundBefore);
      return true;
    };

    QORBodyBoundaries boundaries;
    boundaries.edgeFaces.assign(edges.size(), 0);
    // The faces of the body around each edge, the first two distinct ones; a degenerate edge is no cell.
    std::vector<FacesAround>& around = room.around;
    around.assign(edges.size(), FacesAround());
    const auto meet = [&](std::ptrdiff_t place, const QORCell* cell) {
      const auto* face = static_cast<const QORFace*>(cell);
      FacesAround& met = around[place];
      if (!met.first) {
        met.first = face;
      } else if (face != met.first && face != met.second) {
        if (met.second)
          met.more = true;
        else
          met.second = face;
      }
    };
    std::vector<std::ptrdiff_t>& known = room.known;
    std::vector<const QORCell*>& knownEdges = room.knownEdges;
    for (const auto& face : faces) {
      if (knownBefore(face.Get(), 1, known)) {
        for (const std::ptrdiff_t place : known) meet(place, face.Get());
        continue;
      }
      const QORTopologyData& faceData = QORKernelAccess::DataOf(face.Get());
      known.clear();
      bool whole = faceData.belowKnown;
      for (const auto& below : faceData.below) {
        if (!whole) break;
        // A cell in neither list is read: a vertex is passed over, an edge sends the face to its shape.
        const Listing listing = listed.Find(below.Get());
        if (listing.dimension == 1)
          known.push_back(listing.place);
        else if (listing.dimension < 0 && below->GetDimension() == 1)
          whole = false;
      }
      if (whole) {
        knownEdges.clear();
        for (const std::ptrdiff_t place : known) {
          meet(place, face.Get());
          knownEdges.push_back(edges[place].Get());
        }
        found.Add(1, face.Get(), knownEdges);
        continue;
      }
      if (!edgeAt) edgeAt.emplace(edges);
      ForEachBelow(QORKernelAccess::ShapeOf(face.Get()), TopAbs_EDGE, [&](const TopoDS_Shape& edge) {
        const std::ptrdiff_t place = edgeAt->Find(edge);
        if (place >= 0) meet(place, face.Get());
      });
    }
    // An edge of one face that is its seam bounds it on both sides. Whether it is stands on the two shapes alone,
    // as the last reading found it.
    for (std::size_t index = 0; index < edges.size(); ++index) {
      const FacesAround& met = around[index];
      boundaries.edgeFaces[index] = met.second ? 2 : met.first ? 1 : 0;
      if (boundaries.edgeFaces[index] != 1) continue;
      const auto* edge = static_cast<const QOREdge*>(edges[index].Get());
      int seam = before ? before->IsSeam(edge, met.first) : -1;
      if (seam < 0) seam = edge->IsSeam(met.first);
      found.AddSeam(edge, met.first, seam != 0);
      if (seam) boundaries.edgeFaces[index] = 2;
    }

    boundaries.vertexOnEdge.assign(vertices.size(), false);
    boundaries.vertexOnFreeEdge.assign(vertices.size(), false);
    std::vector<VertexOnEdge>& vertexEdges = room.vertexEdges;
    vertexEdges.clear();
    vertexEdges.reserve(2 * edges.size());
    for (std::size_t index = 0; index < edges.size(); ++index) {
      const auto onVertex = [&](std::ptrdiff_t place) {
        boundaries.vertexOnEdge[place] = true;
        if (boundaries.edgeFaces[index] == 1) boundaries.vertexOnFreeEdge[place] = true;
        vertexEdges.push_back({static_cast<std::uint32_t>(place), static_cast<std::uint32_t>(index)});
      };
      QORCell* edge = edges[index].Get();
      if (knownBefore(edge, 0, known)) {
        for (const std::ptrdiff_t place : known) onVertex(place);
        continue;
      }
      // Vertices the edge knows that the body does not list are read again: the factory may hold others now.
      const std::vector<QORCell_var>* below = VerticesOf(edge, false);
      if (PlacesOf(below, listed, 0, known) || PlacesOf(below = VerticesOf(edge, true), listed, 0, known)) {
        for (const std::ptrdiff_t place : known) onVertex(place);
        found.Add(0, edge, *below);
        continue;
      }
      if (!vertexAt) vertexAt.emplace(vertices);
      ForEachBelow(QORKernelAccess::ShapeOf(edge), TopAbs_VERTEX, [&](const TopoDS_Shape& vertex) {
        const std::ptrdiff_t place = vertexAt->Find(vertex);
        if (place >= 0) onVertex(place);
      });
    }
    // This reading is the last one now, in place of any earlier one of the body.
    if (&listed != &room.listed) std::swap(room.listed, listed);
    if (keeping) {
      ForgetBoundaries(data_.get());
      room.body = data_.get();
      room.made = ++kept.made;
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
