// The kernel's inside: the link from kernel objects to their Open CASCADE data, and the making and lookup of cells,
// domains and bodies.

#include "Host/Kernel/src/QORKernelAccess.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRadixSort.h"

namespace {

/// A tag's bits with its sign turned, so that the unsigned order is the tags' own.
constexpr std::uint32_t TagKey(std::int32_t tag) { return static_cast<std::uint32_t>(tag) ^ 0x80000000u; }
constexpr auto CellTagKey = [](const QORCell* cell) { return TagKey(cell->GetPersistentTag()); };

/// Orders cells met with their tags by tag: equal tags are one cell, met more than once, and come together. The
/// sort's passes go through `scratch`. Cells met in order already, as the new cells of a result mostly are, since
/// they are tagged in the order they are met, are not sorted.
template <class Allocator>
void SortByTag(std::vector<std::pair<std::int32_t, QORCell*>, Allocator>& cells,
               std::vector<std::pair<std::int32_t, QORCell*>, Allocator>& scratch) {
  const auto key = [](const std::pair<std::int32_t, QORCell*>& cell) { return TagKey(cell.first); };
  if (QORInOrder(cells, key)) return;
  QORRadixSort(cells, key, scratch);
}

/// Whether each cell that a cell of the factory keeps below it is still a cell of the factory. Each of them is asked
/// only when the factory has taken an object out since they were last found so: most cuts take none out, and a
/// result keeps most of its operand's faces and edges, whose cells are read again at every cut otherwise.
bool BelowInFactory(const QORGeoFactory* factory, const QORTopologyData& data) {
  const std::uint64_t takenOut = QORKernelAccess::TakenOut(factory);
  if (data.belowFoundAt == takenOut) return true;
  for (const auto& cell : data.below)
    if (cell->GetFactory() != factory) return false;
  data.belowFoundAt = takenOut;
  return true;
}

/// The vertices that the edge's cell keeps, when it keeps them and each is still a cell of the factory: the
/// factory's cells of its shape's vertices then, since a cell stays on its shape while the factory holds it.
/// Null otherwise, and the edge's vertices are to be looked up.
const std::vector<QORCell_var>* KnownVerticesOf(const QORGeoFactory* factory, QORCell* edge) {
  const QORTopologyData& data = QORKernelAccess::DataOf(edge);
  if (!data.belowKnown || !BelowInFactory(factory, data)) return nullptr;
  return &data.below;
}

/// The shapes a walk met, each once, by a code of its place in a list the walk keeps: an open table of codes
/// probed from the shape's hash on, in the walk's room, so that noting a shape copies nothing and takes no block of
/// its own.
class MetShapes {
 public:
  explicit MetShapes(std::pmr::memory_resource* room) : slots_(room) {}
  /// Makes room for `count` shapes.
  void Reserve(std::size_t count) {
    if (2 * count > slots_.size()) Grow(2 * count);
  }
  /// The code noted for the shape when it was met before; otherwise notes `code` for it and gives it back.
  /// `shapeOf` gives the shape of a code noted.
  template <class ShapeOf>
  std::uint32_t Note(const TopoDS_Shape& shape, std::uint32_t code, ShapeOf shapeOf) {
    if (2 * (count_ + 1) > slots_.size()) Grow(2 * (count_ + 1));
    const std::uint32_t hash = HashOf(shape);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.code == kNone) {
        slot = {hash, code};
        ++count_;
        return code;
      }
      if (slot.hash == hash && shapeOf(slot.code).IsSame(shape)) return slot.code;
    }
  }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t code = kNone;
  };
  /// The shape's hash, its bits mixed into the upper half.
  static std::uint32_t HashOf(const TopoDS_Shape& shape) {
    return static_cast<std::uint32_t>(QORShapeHash()(shape) * 0x9E3779B97F4A7C15ull >> 32);
  }
  /// At least `count` slots, a power of two of them, each code placed again.
  void Grow(std::size_t count) {
    std::size_t size = 16;
    while (size < count) size *= 2;
    std::pmr::vector<Slot> previous(size, slots_.get_allocator());
    previous.swap(slots_);
    const std::size_t mask = size - 1;
    for (const Slot& slot : previous)
      if (slot.code != kNone) {
        std::size_t at = slot.hash & mask;
        while (slots_[at].code != kNone) at = (at + 1) & mask;
        slots_[at] = slot;
      }
  }

  std::pmr::vector<Slot> slots_;
  std::size_t count_ = 0;
};

/// The sub-shapes of a shape that are cells, each once, by kind in the order a walk down the shape first
/// meets them. A sub-shape met again is not walked again: all below it was met the first time. Nor is a face
/// whose cells are known, or an edge whose cell keeps its vertices: their cells are taken as they are, as
/// often as they are met (a result keeps most of its operand's faces and edges, and none of them needs a place
/// among the shapes met). The walk goes down to the vertices once it has met every edge, in the order it met
/// them and the vertices outside edges: the vertices come in the order of a walk straight down, and the cells
/// of all the edges are looked up before any is read. For each face it walks, it notes the edges and vertices
/// it met below the face, as often as the face holds them, so that the face learns its cells from them without
/// a walk of its own. What the walk keeps lives in the wrap's room, given back at once when the wrap is done,
/// rather than in a heap block per shape met.
class CellShapes {
 public:
  /// An edge or a vertex met: the edge of that place in OfKind(EDGE), or a vertex outside any edge.
  struct Met {
    std::size_t edge;
    TopoDS_Shape vertex;
  };
  static constexpr std::size_t kNoEdge = static_cast<std::size_t>(-1);

  /// What the walk keeps lives in `room`.
  CellShapes(const QORGeoFactory* factory, const TopoDS_Shape& shape, std::pmr::memory_resource* room)
      : factory_(factory), arena_(room) {
    ListFaces(shape);
    TakeKnownFaces();
    MakeRoom();
    Walk(shape);
    FindEdges();
    WalkVertices();
  }
  const std::pmr::vector<TopoDS_Shape>& OfKind(TopAbs_ShapeEnum kind) const { return byDimension_[DimensionOf(kind)]; }
  /// The cells the factory has of the edges met, null for an edge that has none, in the order of OfKind(EDGE).
  const std::pmr::vector<QORCell*>& EdgeCells() const { return edgeCells_; }
  /// The known faces and their cells, and the vertices of the known edges: a cell once for each known face or
  /// edge that holds it.
  const std::pmr::vector<QORCell*>& Known() const { return known_; }
  /// The edges and the vertices outside edges met below the face at `place` in OfKind(FACE), as often as it
  /// holds them.
  std::span<const Met> BelowFace(std::size_t place) const {
    return {below_.data() + belowEnds_[place], below_.data() + belowEnds_[place + 1]};
  }
  /// Whether the shape holds anything beside its shells, their faces and their wires: a solid anything but shells,
  /// a shell anything but faces, a face met anything but wires.
  bool HoldsOthers() const { return holdsOthers_; }
  /// Whether the face at `place` in OfKind(FACE) holds anything but wires.
  bool FaceHoldsOthers(std::size_t place) const { return faceHoldsOthers_[place] != 0; }
  /// Each face's cell with a bit for each orientation the shape holds it in, by address, as a walk of the
  /// shape's faces finds them; false, with nothing, when the walk met a shape above the faces again, whose
  /// faces it did not list a second time. Every face's cell must be made.
  bool FaceSenses(std::vector<std::pair<const QORCell*, unsigned char>>& senses) const {
    if (metAgain_) return false;
    senses.reserve(faces_.size());
    for (const FaceMet& face : faces_) {
      const QORCell* cell = face.cell ? face.cell : QORKernelAccess::FindCell(factory_, face.shape);
      if (!cell) {
        senses.clear();
        return false;
      }
      senses.emplace_back(cell, static_cast<unsigned char>(1u << face.shape.Orientation()));
    }
    std::sort(senses.begin(), senses.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
    // A face held more than once comes once, with each of its orientations.
    auto kept = senses.begin();
    for (auto at = senses.begin(); at != senses.end(); ++at)
      if (kept != senses.begin() && std::prev(kept)->first == at->first)
        std::prev(kept)->second |= at->second;
      else
        *kept++ = *at;
    senses.erase(kept, senses.end());
    return true;
  }

 private:
  /// A face as the walk meets it, and whether its cells are known.
  struct FaceMet {
    TopoDS_Shape shape;
    QORCell* cell = nullptr;
    const QORTopologyData* data = nullptr;
    bool known = false;
  };

  /// Lists the faces in the order the walk meets them, as often as it does: below each shape other than a
  /// face, the first time it is met. Nothing below a face is a face. `expected`, when given, is what the shape's
  /// holder holds: a shape of another kind makes a part of its own.
  void ListFaces(const TopoDS_Shape& shape, TopAbs_ShapeEnum expected = TopAbs_SHAPE) {
    const TopAbs_ShapeEnum kind = shape.ShapeType();
    if (expected != TopAbs_SHAPE && kind != expected) holdsOthers_ = true;
    if (kind == TopAbs_FACE) {
      faces_.push_back({shape});
      return;
    }
    if (kind > TopAbs_SHELL) return;
    const auto place = static_cast<std::uint32_t>(listedShapes_.size());
    if (listed_.Note(shape, place, [&](std::uint32_t code) -> const TopoDS_Shape& { return listedShapes_[code]; }) !=
        place) {
      metAgain_ = true;
      return;
    }
    listedShapes_.push_back(shape);
    // Room for the shell's faces at once, as growing the list would give it, without copying them on the way.
    if (kind == TopAbs_SHELL) {
      const std::size_t needed = faces_.size() + static_cast<std::size_t>(shape.NbChildren());
      if (needed > faces_.capacity()) faces_.reserve(std::max(needed, 2 * faces_.capacity()));
    }
    // A solid holds shells and a shell faces; a compound, or anything else they hold, is more than one part.
    if (kind != TopAbs_SOLID && kind != TopAbs_SHELL) holdsOthers_ = true;
    for (TopoDS_Iterator below(shape); below.More(); below.Next())
      ListFaces(below.Value(), kind == TopAbs_SOLID ? TopAbs_SHELL : TopAbs_FACE);
  }
  /// Finds which faces know their cells, each step for all of them before the next: the cells, their data and
  /// the cells below them lie all over the heap, and the lookups of one step do not wait for each other. The
  /// data, and the cells below when they are to be asked whether they are still the factory's, are fetched ahead of
  /// the step that reads them.
  void TakeKnownFaces() {
    for (FaceMet& face : faces_) face.cell = QORKernelAccess::FindCell(factory_, face.shape);
    for (FaceMet& face : faces_)
      if (face.cell) {
        face.data = &QORKernelAccess::DataOf(face.cell);
        __builtin_prefetch(face.data);
      }
    const std::uint64_t takenOut = QORKernelAccess::TakenOut(factory_);
    for (const FaceMet& face : faces_)
      if (face.data && face.data->belowKnown && face.data->belowFoundAt != takenOut)
        for (const auto& cell : face.data->below) __builtin_prefetch(cell.Get());
    for (FaceMet& face : faces_)
      if (face.data) face.known = TakeKnown(face.cell, *face.data);
  }
  /// Makes room for what the walk of the faces not known meets, reckoning four edges a wire: the lists hold
  /// shapes, and moving them to a larger block copies each, counting its shape again.
  void MakeRoom() {
    std::size_t wires = 0, walked = 0;
    for (const FaceMet& face : faces_)
      if (!face.known) {
        wires += static_cast<std::size_t>(face.shape.NbChildren());
        ++walked;
      }
    const std::size_t edges = 4 * wires;
    byDimension_[0].reserve(edges);
    byDimension_[1].reserve(edges);
    byDimension_[2].reserve(walked);
    vertexSources_.reserve(edges);
    below_.reserve(2 * edges);
    // The tables are filled to their size, and many wires hold fewer edges: a table that fills up grows.
    edgeAt_.Reserve(edges / 2);
    seen_.Reserve(walked + wires);
  }
  /// Whether the face met is known, from the list when it is the one the list holds next.
  bool IsKnownFace(const TopoDS_Shape& shape) {
    if (nextFace_ < faces_.size() && faces_[nextFace_].shape.IsSame(shape)) return faces_[nextFace_++].known;
    QORCell* face = QORKernelAccess::FindCell(factory_, shape);
    return face && TakeKnown(face, QORKernelAccess::DataOf(face));
  }
  /// Walks down to the edges; a vertex outside an edge is left for the walk of the vertices, in its place
  /// among the edges. `belowFace` tells that a face holds the shape itself, where anything but a wire makes a part
  /// of its own.
  void Walk(const TopoDS_Shape& shape, bool belowFace = false) {
    const TopAbs_ShapeEnum kind = shape.ShapeType();
    if (belowFace && kind != TopAbs_WIRE) faceHoldsOther_ = true;
    if (kind == TopAbs_FACE && IsKnownFace(shape)) return;
    if (kind == TopAbs_VERTEX) {
      vertexSources_.push_back({kNoEdge, shape});
      if (inFace_) below_.push_back({kNoEdge, shape});
      return;
    }
    // A wire is not noted among the shapes met: nothing but edges is below it, each noted as it is met, so a wire
    // met again, which is rare, finds each of them met already.
    if (kind == TopAbs_WIRE) {
      for (TopoDS_Iterator below(shape); below.More(); below.Next()) Walk(below.Value());
      return;
    }
    // Nothing but vertices is below an edge. An edge met again is noted again below the face that holds it.
    if (kind == TopAbs_EDGE) {
      const auto place = static_cast<std::uint32_t>(byDimension_[1].size());
      const std::uint32_t at =
          edgeAt_.Note(shape, place, [&](std::uint32_t code) -> const TopoDS_Shape& { return byDimension_[1][code]; });
      if (at == place) {
        byDimension_[1].push_back(shape);
        vertexSources_.push_back({at, {}});
      }
      if (inFace_) below_.push_back({at, {}});
      return;
    }
    if (!Meet(shape, kind == TopAbs_SOLID || kind == TopAbs_FACE ? DimensionOf(kind) : kAbove)) return;
    // Nothing but wires, edges and vertices is below a face.
    if (kind == TopAbs_FACE) {
      inFace_ = true;
      faceHoldsOther_ = false;
      for (TopoDS_Iterator below(shape); below.More(); below.Next()) Walk(below.Value(), true);
      inFace_ = false;
      belowEnds_.push_back(below_.size());
      faceHoldsOthers_.push_back(faceHoldsOther_);
      holdsOthers_ |= faceHoldsOther_;
      return;
    }
    // Nothing but faces is below a shell, and the list of faces holds them next, in the order met: the walk takes
    // them from there rather than from the shell again.
    if (kind == TopAbs_SHELL) {
      for (int count = shape.NbChildren(); count > 0 && nextFace_ < faces_.size(); --count) {
        if (faces_[nextFace_].known)
          ++nextFace_;
        else
          Walk(faces_[nextFace_].shape);
      }
      return;
    }
    for (TopoDS_Iterator below(shape); below.More(); below.Next()) Walk(below.Value());
  }
  /// Looks up the cells of the edges met, each step for all of them before the next, fetching ahead the data
  /// of each cell and the vertices it keeps.
  void FindEdges() {
    const auto& edges = byDimension_[1];
    edgeCells_.reserve(edges.size());
    for (const TopoDS_Shape& edge : edges) edgeCells_.push_back(QORKernelAccess::FindCell(factory_, edge));
    for (QORCell* edge : edgeCells_)
      if (edge) __builtin_prefetch(&QORKernelAccess::DataOf(edge));
    for (QORCell* edge : edgeCells_)
      if (edge) __builtin_prefetch(QORKernelAccess::DataOf(edge).below.data());
    const std::uint64_t takenOut = QORKernelAccess::TakenOut(factory_);
    for (QORCell* edge : edgeCells_)
      if (edge && QORKernelAccess::DataOf(edge).belowFoundAt != takenOut)
        for (const auto& vertex : QORKernelAccess::DataOf(edge).below) __builtin_prefetch(vertex.Get());
  }
  /// Walks the vertices of the edges met and those outside edges, in the order met: an edge whose cell keeps
  /// its vertices gives them as they are.
  void WalkVertices() {
    for (const VertexSource& source : vertexSources_) {
      if (source.edge == kNoEdge) {
        WalkVertex(source.vertex);
        continue;
      }
      if (QORCell* edge = edgeCells_[source.edge])
        if (const std::vector<QORCell_var>* vertices = KnownVerticesOf(factory_, edge)) {
          for (const auto& vertex : *vertices) known_.push_back(vertex.Get());
          continue;
        }
      for (TopoDS_Iterator below(byDimension_[1][source.edge]); below.More(); below.Next()) WalkVertex(below.Value());
    }
  }
  void WalkVertex(const TopoDS_Shape& vertex) { Meet(vertex, 0); }
  /// Whether the shape is met for the first time, noting it at the end of its list then: a cell's in OfKind() of
  /// its dimension, any other's among the shapes above faces. A shape's kind is its object's, so the lists hold
  /// no shape twice.
  bool Meet(const TopoDS_Shape& shape, int list) {
    std::pmr::vector<TopoDS_Shape>& shapes = list == kAbove ? above_ : byDimension_[list];
    const auto code = static_cast<std::uint32_t>(list) << kListShift | static_cast<std::uint32_t>(shapes.size());
    if (seen_.Note(shape, code, [&](std::uint32_t noted) -> const TopoDS_Shape& {
          const std::uint32_t place = noted & kPlaceMask;
          return noted >> kListShift == kAbove ? above_[place] : byDimension_[noted >> kListShift][place];
        }) != code)
      return false;
    shapes.push_back(shape);
    return true;
  }
  bool TakeKnown(QORCell* face, const QORTopologyData& data) {
    if (!data.belowKnown) return false;
    // A cell taken out of the factory is no longer the one its shape gives: the face is walked again.
    if (!BelowInFactory(factory_, data)) {
      data.below.clear();
      data.belowSeams.clear();
      data.belowKnown = false;
      return false;
    }
    known_.push_back(face);
    for (const auto& cell : data.below) known_.push_back(cell.Get());
    holdsOthers_ |= data.holdsOthers;
    return true;
  }

  /// The dimension of a kind of shape that is a cell.
  static int DimensionOf(TopAbs_ShapeEnum kind) {
    return kind == TopAbs_SOLID ? 3 : kind == TopAbs_FACE ? 2 : kind == TopAbs_EDGE ? 1 : 0;
  }

  /// Where the walk of the vertices goes down.
  using VertexSource = Met;

  const QORGeoFactory* factory_;
  std::pmr::memory_resource* arena_;
  // The codes of the shapes met below faces and edges, each its list (a dimension, or kAbove) and its place there.
  static constexpr int kAbove = 4;
  static constexpr unsigned kListShift = 28;
  static constexpr std::uint32_t kPlaceMask = (1u << kListShift) - 1;
  MetShapes seen_{arena_};
  std::pmr::vector<TopoDS_Shape> above_{arena_};
  // Each edge met, with its place in OfKind(EDGE).
  MetShapes edgeAt_{arena_};
  std::pmr::vector<TopoDS_Shape> byDimension_[4] = {
      std::pmr::vector<TopoDS_Shape>(arena_), std::pmr::vector<TopoDS_Shape>(arena_),
      std::pmr::vector<TopoDS_Shape>(arena_), std::pmr::vector<TopoDS_Shape>(arena_)};
  std::pmr::vector<QORCell*> known_{arena_};
  MetShapes listed_{arena_};
  std::pmr::vector<TopoDS_Shape> listedShapes_{arena_};
  std::pmr::vector<FaceMet> faces_{arena_};
  std::size_t nextFace_ = 0;
  bool metAgain_ = false;
  std::pmr::vector<VertexSource> vertexSources_{arena_};
  std::pmr::vector<QORCell*> edgeCells_{arena_};
  // What was met below each face walked, the face at place i in OfKind(FACE) from belowEnds_[i] on.
  bool inFace_ = false;
  std::pmr::vector<Met> below_{arena_};
  std::pmr::vector<std::size_t> belowEnds_{1, 0, arena_};
  // Whether each face walked holds anything but wires, in the order of OfKind(FACE); whether the face walked now
  // does; whether anything met does.
  std::pmr::vector<unsigned char> faceHoldsOthers_{arena_};
  bool faceHoldsOther_ = false;
  bool holdsOthers_ = false;
};

/// Keeps, by tag, the edges and vertices of a face whose cells are all made, from what the walk met below it:
/// `edgeCells` holds the cell of each edge of OfKind(EDGE), null for a degenerate edge, whose vertices are cells
/// of the face all the same.
void KnowBelow(const QORGeoFactory* factory, QORCell* face, const CellShapes& shapes, std::size_t place,
               std::span<QORCell* const> edgeCells) {
  const QORTopologyData& data = QORKernelAccess::DataOf(face);
  if (data.belowKnown) return;
  // The cells are gathered, each with its tag, in one list that every face reuses, and the face keeps a
  // block of their number.
  static std::vector<std::pair<std::int32_t, QORCell*>> met, scratch;
  met.clear();
  const auto meet = [&](const TopoDS_Shape& vertex) {
    if (QORCell* cell = QORKernelAccess::FindCell(factory, vertex)) met.emplace_back(cell->GetPersistentTag(), cell);
  };
  for (const CellShapes::Met& below : shapes.BelowFace(place)) {
    if (below.edge == CellShapes::kNoEdge) {
      meet(below.vertex);
      continue;
    }
    QORCell* edge = edgeCells[below.edge];
    if (edge) {
      met.emplace_back(edge->GetPersistentTag(), edge);
      if (const std::vector<QORCell_var>* vertices = KnownVerticesOf(factory, edge)) {
        for (const auto& vertex : *vertices) met.emplace_back(vertex->GetPersistentTag(), vertex.Get());
        continue;
      }
    }
    for (TopoDS_Iterator vertex(shapes.OfKind(TopAbs_EDGE)[below.edge]); vertex.More(); vertex.Next())
      meet(vertex.Value());
  }
  // A vertex is met once for each edge it ends, a seam twice: each is kept once.
  SortByTag(met, scratch);
  met.erase(std::unique(met.begin(), met.end()), met.end());
  data.below.clear();
  data.belowSeams.clear();
  data.below.reserve(met.size());
  for (const auto& [tag, cell] : met) data.below.emplace_back(cell);
  data.belowKnown = true;
  data.holdsOthers = shapes.FaceHoldsOthers(place);
  data.belowFoundAt = QORKernelAccess::TakenOut(factory);
}

/// Makes the lists of a body whose one domain holds `cells`, ordered by tag, each marked `met` or, when taken from the
/// list of the one domain of `like` as they were ordered, `met + 1`: its cells of each dimension by tag, and all of
/// them by address, those it shares with `like` in its order. `dimensions`, when given, holds the dimension of each
/// cell; `others`, when given, the cells that `like` does not hold, as the ordering by tag found them.
void ListForBody(std::span<QORCell* const> cells, std::uint64_t met, const QORBodyData* like, QORBodyLists& lists,
                 std::pmr::memory_resource* room, std::span<const unsigned char> dimensions = {},
                 const std::pmr::vector<QORCell*>* others = nullptr) {
  // Each cell is asked its dimension once, and each list is made once to its size: a body keeps them as long as it
  // lives.
  std::pmr::vector<unsigned char> asked(room);
  if (dimensions.size() != cells.size()) {
    asked.reserve(cells.size());
    for (QORCell* cell : cells) asked.push_back(static_cast<unsigned char>(cell->GetDimension()));
    dimensions = asked;
  }
  std::size_t ofDimension[4] = {0, 0, 0, 0};
  for (const unsigned char dimension : dimensions) ++ofDimension[dimension];
  for (short dimension = 0; dimension <= 3; ++dimension) lists.cells[dimension].reserve(ofDimension[dimension]);
  for (std::size_t at = 0; at < cells.size(); ++at) lists.cells[dimensions[at]].emplace_back(cells[at]);
  std::vector<const QORCell*>& held = lists.held;
  held.assign(cells.begin(), cells.end());
  const auto address = [](const QORCell* cell) { return reinterpret_cast<std::uintptr_t>(cell); };
  if (like && others) {
    std::pmr::vector<const QORCell*> rest(others->begin(), others->end(), room);
    QOROrderLike(
        held, met, like->held, [](const QORCell* cell) { return cell; }, address, room, &rest, true);
  } else if (like) {
    QOROrderLike(
        held, met, like->held, [](const QORCell* cell) { return cell; }, address, room);
  } else if (!QORInOrder(held, address))
    QORRadixSort(held, address);
  lists.made = true;
}

/// Makes the lists of a body of several domains, as its completion would gather and sort them (see QORBody::Complete),
/// from its domains' lists, each by tag already: the lists merged, each cell once, where the first domain that holds
/// it puts it, a cell of a lower domain first between equal tags, as a stable sort of the domains' lists one after
/// the other gives. `like` orders the cells by address as in the completion. False, with nothing made, when a
/// domain's list is out of order, which a cell taken out of its factory leaves: the completion sorts those.
bool ListForDomains(const std::vector<QORDomain_var>& domains, const QORBodyData* like, QORBodyLists& lists) {
  using Cells = std::vector<QORCell_var>;
  QORWrapMemory memory;
  std::pmr::memory_resource* room = memory.Resource();
  // Each domain's list, and the place of the head of each that is not run out.
  struct Run {
    const Cells* cells;
    std::size_t next;
  };
  std::pmr::vector<Run> runs(room);
  runs.reserve(domains.size());
  std::size_t count = 0;
  const auto byTag = [](const QORCell_var& a, const QORCell_var& b) {
    return a->GetPersistentTag() < b->GetPersistentTag();
  };
  for (const auto& domain : domains) {
    const Cells& cells = QORKernelAccess::DataOf(domain.Get()).cells;
    if (!std::is_sorted(cells.begin(), cells.end(), byTag)) return false;
    if (!cells.empty()) runs.push_back({&cells, 0});
    count += cells.size();
  }
  const std::uint64_t met = QORKernelAccess::NewMarks();
  std::pmr::vector<QORCell*> merged(room);
  merged.reserve(count);
  while (!runs.empty()) {
    // The head of least tag, the first of them between equal tags.
    std::size_t least = 0;
    for (std::size_t run = 1; run < runs.size(); ++run)
      if ((*runs[run].cells)[runs[run].next]->GetPersistentTag() <
          (*runs[least].cells)[runs[least].next]->GetPersistentTag())
        least = run;
    Run& from = runs[least];
    QORCell* cell = (*from.cells)[from.next].Get();
    if (std::uint64_t& mark = QORKernelAccess::MarkOf(cell); mark != met) {
      mark = met;
      merged.push_back(cell);
    }
    if (++from.next == from.cells->size()) runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(least));
  }
  ListForBody(merged, met, like, lists, room);
  return true;
}

/// The cells of a shape, by tag, each once, without degenerate edges; and the senses that the domain whose data
/// `faceSenses` is, a shell or a lump, holds its faces in. `like`, when given, is an earlier domain's list of cells,
/// which orders those of them that the shape holds. `lists`, when given, takes the lists of a body of this domain
/// alone whose completion is like that of `likeBody` (see QORBody::Complete), the body whose one domain `like` is
/// when both are given. `holdsOthers`, when given, takes whether the shape holds anything beside its shells, their
/// faces and their wires (see CellShapes::HoldsOthers).
void CollectCells(QORGeoFactory* factory, const TopoDS_Shape& shape, std::vector<QORCell_var>& cells,
                  QORTopologyData* faceSenses, const std::vector<QORCell_var>* like, QORBodyLists* lists,
                  const QORBodyData* likeBody, bool* holdsOthers) {
  static constexpr TopAbs_ShapeEnum kinds[] = {TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};
  // Before all that lives in it.
  QORWrapMemory memory;
  std::pmr::memory_resource* room = memory.Resource();
  const CellShapes shapes(factory, shape, room);
  if (holdsOthers) *holdsOthers = shapes.HoldsOthers();
  std::size_t count = shapes.Known().size();
  for (TopAbs_ShapeEnum kind : kinds) count += shapes.OfKind(kind).size();
  // Each cell once, in the order first met: a cell met again is marked already.
  const std::uint64_t met = QORKernelAccess::NewMarks();
  std::pmr::vector<QORCell*> gathered(room);
  gathered.reserve(count);
  const auto gather = [&](QORCell* cell) {
    if (std::uint64_t& mark = QORKernelAccess::MarkOf(cell); mark != met) {
      mark = met;
      gathered.push_back(cell);
    }
  };
  // The cells that the factory has of the shapes met are looked up for all of them before any is read: the
  // lookups do not wait for each other. The walk met each shape once, so making one cell makes none that
  // another shape looked up.
  std::pmr::vector<QORCell*> found(room);
  found.reserve(count - shapes.Known().size());
  for (TopAbs_ShapeEnum kind : kinds) {
    if (kind == TopAbs_EDGE) {
      found.insert(found.end(), shapes.EdgeCells().begin(), shapes.EdgeCells().end());
      continue;
    }
    for (const TopoDS_Shape& sub : shapes.OfKind(kind)) found.push_back(QORKernelAccess::FindCell(factory, sub));
  }
  // New cells are made kind after kind, in the order the walk met them: that order gives their tags. They are
  // held here until the list holds them, and each takes its shape's place in `found`.
  std::pmr::vector<QORCell_var> made(room);
  std::size_t next = 0;
  for (TopAbs_ShapeEnum kind : kinds)
    for (const TopoDS_Shape& sub : shapes.OfKind(kind)) {
      QORCell*& cell = found[next++];
      if (!cell)
        if (QORCell_var madeCell = QORKernelAccess::CellOf(factory, sub))
          cell = made.emplace_back(std::move(madeCell)).Get();
      if (cell) gather(cell);
    }
  for (QORCell* cell : shapes.Known()) gather(cell);
  const std::size_t solids = shapes.OfKind(TopAbs_SOLID).size(), faces = shapes.OfKind(TopAbs_FACE).size();
  const std::span<QORCell* const> edgeCells(found.data() + solids + faces, shapes.OfKind(TopAbs_EDGE).size());
  for (std::size_t place = 0; place < faces; ++place)
    if (QORCell* face = found[solids + place]) KnowBelow(factory, face, shapes, place, edgeCells);
  // The cells that `like` does not hold, which the lists by address take from here when `likeBody` is the body whose
  // one domain `like` lists, of the same cells.
  std::pmr::vector<QORCell*> others(room);
  if (like) {
    QOROrderLike(
        gathered, met, *like, [](const QORCell_var& cell) { return cell.Get(); }, CellTagKey, room, &others);
  } else {
    // Each cell with its tag, so that ordering them reads no cell.
    std::pmr::vector<std::pair<std::int32_t, QORCell*>> byTag(room);
    byTag.reserve(gathered.size());
    for (QORCell* cell : gathered) byTag.emplace_back(cell->GetPersistentTag(), cell);
    std::pmr::vector<std::pair<std::int32_t, QORCell*>> scratch(room);
    SortByTag(byTag, scratch);
    for (std::size_t place = 0; place < byTag.size(); ++place) gathered[place] = byTag[place].second;
  }
  // Each cell is asked its dimension for the lists as the domain's list takes it.
  cells.reserve(gathered.size());
  std::pmr::vector<unsigned char> dimensions(room);
  if (lists) dimensions.reserve(gathered.size());
  for (QORCell* cell : gathered) {
    cells.emplace_back(cell);
    if (lists) dimensions.push_back(static_cast<unsigned char>(cell->GetDimension()));
  }
  if (lists) ListForBody(gathered, met, likeBody, *lists, room, dimensions, like && likeBody ? &others : nullptr);
  // The walk met each face in the orientation the domain holds it in: a later question of a face's sense walks
  // the domain's shape again only when the walk did not list all its faces.
  if (faceSenses) faceSenses->sensesKnown = shapes.FaceSenses(faceSenses->senses);
}

/// The connected parts of a shape, each kind in the order a walk down the shape meets them: solids, shells
/// outside solids, faces outside shells, wires outside faces, edges outside wires, vertices outside edges.
/// One walk finds them all. Nothing is below an edge but its vertices, and nothing below a wire but its edges,
/// which the kernel lets no other shape hold: the walk goes down neither, so a face's wires are met but not
/// walked, and only what a face holds itself (a vertex of its own) can lie outside everything below it.
class DomainShapes {
 public:
  explicit DomainShapes(const TopoDS_Shape& shape) { Walk(shape, 0); }
  const std::vector<TopoDS_Shape>& OfKind(TopAbs_ShapeEnum kind) const { return byKind_[kind]; }

 private:
  static constexpr unsigned Bit(TopAbs_ShapeEnum kind) { return 1u << kind; }
  /// `above` holds a bit for each kind of shape on the way down to `shape`.
  void Walk(const TopoDS_Shape& shape, unsigned above) {
    const TopAbs_ShapeEnum kind = shape.ShapeType();
    const TopAbs_ShapeEnum outside = OutsideOf(kind);
    if (kind == TopAbs_SOLID || (outside != TopAbs_SHAPE && !(above & Bit(outside)))) byKind_[kind].push_back(shape);
    if (kind == TopAbs_WIRE || kind == TopAbs_EDGE || kind == TopAbs_VERTEX) return;
    // Below a face there is no domain but a vertex of its own: a face that holds nothing but wires is not walked, nor
    // a shell of such faces.
    if (kind == TopAbs_FACE && HoldsOnlyWires(shape)) return;
    if (kind == TopAbs_SHELL && HoldsOnlyFacesOfWires(shape)) return;
    for (TopoDS_Iterator below(shape); below.More(); below.Next()) Walk(below.Value(), above | Bit(kind));
  }
  /// Whether a face holds nothing but wires, asked of the shapes it holds as they lie in it, without placing
  /// each where the face lies.
  static bool HoldsOnlyWires(const TopoDS_Shape& face) {
    for (TopoDS_Iterator below(face, false, false); below.More(); below.Next())
      if (below.Value().ShapeType() != TopAbs_WIRE) return false;
    return true;
  }
  /// Whether a shell holds nothing but faces that hold nothing but wires, asked as HoldsOnlyWires asks.
  static bool HoldsOnlyFacesOfWires(const TopoDS_Shape& shell) {
    for (TopoDS_Iterator below(shell, false, false); below.More(); below.Next())
      if (below.Value().ShapeType() != TopAbs_FACE || !HoldsOnlyWires(below.Value())) return false;
    return true;
  }
  /// The kind a domain of this kind is outside of; the whole shape for a solid and for the kinds that make
  /// no domain.
  static TopAbs_ShapeEnum OutsideOf(TopAbs_ShapeEnum kind) {
    switch (kind) {
      case TopAbs_SHELL:
        return TopAbs_SOLID;
      case TopAbs_FACE:
        return TopAbs_SHELL;
      case TopAbs_WIRE:
        return TopAbs_FACE;
      case TopAbs_EDGE:
        return TopAbs_WIRE;
      case TopAbs_VERTEX:
        return TopAbs_EDGE;
      default:
        return TopAbs_SHAPE;
    }
  }

  std::vector<TopoDS_Shape> byKind_[TopAbs_SHAPE + 1];
};

/// The solid that the shape is, or that a compound holds alone, as the compound holds it; none otherwise.
std::optional<TopoDS_Shape> LoneSolidOf(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return std::nullopt;
  if (shape.ShapeType() == TopAbs_SOLID) return shape;
  if (shape.ShapeType() != TopAbs_COMPOUND || shape.NbChildren() != 1) return std::nullopt;
  const TopoDS_Iterator child(shape);
  if (child.Value().ShapeType() != TopAbs_SOLID) return std::nullopt;
  return child.Value();
}

}  // namespace

QORWrapRoom* QORWrapRoom::Take() {
  thread_local QORWrapRoom room;
  if (room.held_) return nullptr;
  room.held_ = true;
  return &room;
}

QORCell* QORKernelAccess::FindCell(const QORGeoFactory* factory, const TopoDS_Shape& shape) {
  return factory->registry_->cells.Find(shape);
}

QORCell_var QORKernelAccess::CellOf(QORGeoFactory* factory, const TopoDS_Shape& shape, std::int32_t tag) {
  const TopoDS_Shape key = shape.Oriented(TopAbs_FORWARD);
  if (QORCell* found = FindCell(factory, key)) return QORCell_var(found);
  auto data = std::make_unique<QORTopologyData>();
  data->shape = key;
  QORCell_var cell;
  switch (shape.ShapeType()) {
    case TopAbs_VERTEX:
      cell = QORCell_var(new QORVertex(factory, std::move(data), tag));
      break;
    case TopAbs_EDGE:
      if (BRep_Tool::Degenerated(TopoDS::Edge(shape))) return {};
      cell = QORCell_var(new QOREdge(factory, std::move(data), tag));
      break;
    case TopAbs_FACE:
      cell = QORCell_var(new QORFace(factory, std::move(data), tag));
      break;
    case TopAbs_SOLID:
      cell = QORCell_var(new QORVolume(factory, std::move(data), tag));
      break;
    default:
      return {};
  }
  factory->registry_->cells.Add(key, cell.Get());
  return cell;
}

std::uint64_t QORKernelAccess::NewMarks() {
  // One count for every thread and factory: a mark is never given twice, so no cell can hold one by chance.
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(2, std::memory_order_relaxed) + 2;
}

QORDomain_var QORKernelAccess::DomainOf(QORGeoFactory* factory, const TopoDS_Shape& shape, QORDomainKind kind,
                                        std::int32_t tag, const std::vector<QORCell_var>* like, QORBodyLists* lists,
                                        const QORBody* likeBody, bool* holdsOthers) {
  if (holdsOthers) *holdsOthers = true;
  const TopoDS_Shape key = shape.Oriented(TopAbs_FORWARD);
  auto& domains = factory->registry_->domains;
  if (QORDomain* found = domains.Find(key)) return QORDomain_var(found);
  auto data = std::make_unique<QORTopologyData>();
  data->shape = key;
  data->isDomain = true;
  data->kind = kind;
  const bool holdsFaces = kind == QORDomainKind::Lump || kind == QORDomainKind::Shell;
  CollectCells(factory, key, data->cells, holdsFaces ? data.get() : nullptr, like, lists,
               likeBody ? &DataOf(likeBody) : nullptr, holdsOthers);
  QORDomain_var domain(new QORDomain(factory, std::move(data), tag));
  domains.Add(key, domain.Get());
  return domain;
}

void QORLetGo(TopoDS_Shape& shape) {
  if (!QORKernelClock::On() || shape.IsNull() || shape.TShape()->GetRefCount() > 1) return shape.Nullify();
  const QORKernelClock::Freeing freeing;
  shape.Nullify();
}

QORTopologyData::~QORTopologyData() {
  QORLetGoOf(belowSeams);
  QORLetGoOf(below);
  QORLetGoOf(geometry);
  QORLetGoOf(cells);
  QORLetGo(shape);
}

void QORKernelAccess::Forget(QORTopology* topology) {
  QORGeoFactory* factory = topology->GetFactory();
  if (!factory || !topology->data_) return;
  const TopoDS_Shape& key = topology->data_->shape;
  if (topology->data_->isDomain)
    factory->registry_->domains.Remove(key, topology);
  else
    factory->registry_->cells.Remove(key, topology);
}

QORBody_var QORKernelAccess::BodyOf(QORGeoFactory* factory, const TopoDS_Shape& shape, const QORBody* like) {
  const QORKernelClock::Part wrapping(QORKernelClock::Work::Wrap);
  // Only a completed body of the same factory and of one domain gives a list of cells in order of tag.
  if (like && (like->GetFactory() != factory || !like->IsCompleted())) like = nullptr;
  const std::vector<QORCell_var>* likeCells =
      like && like->GetNbDomains() == 1 ? &DataOf(like->GetDomain(1)).cells : nullptr;
  static constexpr std::pair<TopAbs_ShapeEnum, QORDomainKind> kinds[] = {
      {TopAbs_SOLID, QORDomainKind::Lump}, {TopAbs_SHELL, QORDomainKind::Shell}, {TopAbs_FACE, QORDomainKind::Shell},
      {TopAbs_WIRE, QORDomainKind::Wire},  {TopAbs_EDGE, QORDomainKind::Wire},   {TopAbs_VERTEX, QORDomainKind::Point}};
  // A result of one solid, as most are, is its lump alone unless the lump's walk meets something beside its shells,
  // their faces and their wires: the lump is wrapped first, as a walk of the connected parts would have it first,
  // and the parts are looked for only then, finding the lump as it is. The walk of the parts would otherwise go
  // through every wire of every face once more.
  if (const std::optional<TopoDS_Shape> solid = LoneSolidOf(shape)) {
    bool holdsOthers = true;
    QORBodyLists lists;
    QORDomain_var lump = DomainOf(factory, *solid, QORDomainKind::Lump, 0, likeCells, &lists, like, &holdsOthers);
    if (!holdsOthers) return BodyOfDomains(factory, {lump}, 0, like, &lists);
  }
  const DomainShapes parts(shape);
  std::size_t count = 0;
  for (const auto& [kind, domainKind] : kinds) count += parts.OfKind(kind).size();
  // The wrap of a body's one domain makes the body's lists as it orders the domain's cells, in the same pass.
  QORBodyLists lists;
  std::vector<QORDomain_var> domains;
  for (const auto& [kind, domainKind] : kinds)
    for (const TopoDS_Shape& part : parts.OfKind(kind)) {
      QORDomain_var domain = DomainOf(factory, part, domainKind, 0, likeCells, count == 1 ? &lists : nullptr, like);
      // A shape held twice in a compound is one domain.
      if (std::find(domains.begin(), domains.end(), domain) == domains.end()) domains.push_back(domain);
    }
  return BodyOfDomains(factory, domains, 0, like, &lists);
}

QORBody_var QORKernelAccess::BodyOfDomains(QORGeoFactory* factory, const std::vector<QORDomain_var>& domains,
                                           std::int32_t tag, const QORBody* like, QORBodyLists* lists) {
  const QORKernelClock::Part wrapping(QORKernelClock::Work::Wrap);
  QORBody_var body(new QORBody(factory, tag));
  for (const auto& domain : domains) body->AddDomain(domain.Get());
  if (like && (like->GetFactory() != factory || !like->IsCompleted())) like = nullptr;
  QORBodyData& data = *body->data_;
  QORBodyLists merged;
  if (data.domains.size() > 1 && ListForDomains(data.domains, like ? &DataOf(like) : nullptr, merged)) lists = &merged;
  if (lists && lists->made && (lists == &merged || data.domains.size() == 1)) {
    for (std::size_t dimension = 0; dimension < 4; ++dimension)
      data.cells[dimension] = std::move(lists->cells[dimension]);
    data.held = std::move(lists->held);
    data.listed = true;
  }
  body->Complete(like);
  return body;
}

QORCurve_var QORKernelAccess::CurveOf(QORGeoFactory* factory, const Handle(Geom_Curve) & source, double first,
                                      double last) {
  Handle(Geom_Curve) curve = source;
  while (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) curve = trimmed->BasisCurve();
  auto data = std::make_unique<QORCurveData>();
  data->curve = curve;
  data->first = first;
  data->last = last;
  if (curve->IsKind(STANDARD_TYPE(Geom_Line))) return QORCurve_var(new QORLine(factory, std::move(data), 0));
  if (curve->IsKind(STANDARD_TYPE(Geom_Circle))) return QORCurve_var(new QORCircle(factory, std::move(data), 0));
  return QORCurve_var(new QORCurve(factory, std::move(data), 0));
}

const QORSurLimits& QORSurfaceData::Limits() const {
  if (!boundedBy_.IsNull()) {
    BRepTools::UVBounds(boundedBy_, limits_.uMin, limits_.uMax, limits_.vMin, limits_.vMax);
    boundedBy_.Nullify();
  }
  return limits_;
}

void QORSurfaceData::SetLimits(const QORSurLimits& limits) {
  limits_ = limits;
  boundedBy_.Nullify();
}

void QORSurfaceData::SetLimitsOfFace(const TopoDS_Face& face) { boundedBy_ = face; }

QORSurface_var QORKernelAccess::SurfaceOfData(QORGeoFactory* factory, std::unique_ptr<QORSurfaceData> data) {
  const Handle(Geom_Surface)& surface = data->surface;
  if (surface->IsKind(STANDARD_TYPE(Geom_Plane))) return QORSurface_var(new QORPlane(factory, std::move(data), 0));
  if (surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
    return QORSurface_var(new QORCylinder(factory, std::move(data), 0));
  if (surface->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
    return QORSurface_var(new QORCone(factory, std::move(data), 0));
  if (surface->IsKind(STANDARD_TYPE(Geom_SphericalSurface)))
    return QORSurface_var(new QORSphere(factory, std::move(data), 0));
  if (surface->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)))
    return QORSurface_var(new QORTorus(factory, std::move(data), 0));
  if (surface->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)))
    return QORSurface_var(new QORRevolutionSurface(factory, std::move(data), 0));
  if (surface->IsKind(STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion)))
    return QORSurface_var(new QORTabulatedCylinder(factory, std::move(data), 0));
  return QORSurface_var(new QORSurface(factory, std::move(data), 0));
}

namespace {

std::unique_ptr<QORSurfaceData> SurfaceDataOf(const Handle(Geom_Surface) & source) {
  Handle(Geom_Surface) surface = source;
  while (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface)) surface = trimmed->BasisSurface();
  auto data = std::make_unique<QORSurfaceData>();
  data->surface = surface;
  return data;
}

}  // namespace

QORSurface_var QORKernelAccess::SurfaceOf(QORGeoFactory* factory, const Handle(Geom_Surface) & source,
                                          const QORSurLimits& limits) {
  auto data = SurfaceDataOf(source);
  data->SetLimits(limits);
  return SurfaceOfData(factory, std::move(data));
}

QORSurface_var QORKernelAccess::SurfaceOf(QORGeoFactory* factory, const Handle(Geom_Surface) & source,
                                          const TopoDS_Face& face) {
  auto data = SurfaceDataOf(source);
  data->SetLimitsOfFace(face);
  return SurfaceOfData(factory, std::move(data));
}
