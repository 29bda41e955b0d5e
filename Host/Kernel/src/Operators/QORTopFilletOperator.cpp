// The fillet and chamfer operators on edges of a solid body.

#include "Host/Kernel/QORTopFilletOperator.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelHistory.h"
#include "Host/Kernel/src/QORPlainFaceCheck.h"

namespace {

/// The wires of a face as its own shape holds them, whichever way the face is used.
std::vector<TopoDS_Wire> WiresOf(const TopoDS_Face& face) {
  std::vector<TopoDS_Wire> wires;
  for (TopoDS_Iterator wire(face.Oriented(TopAbs_FORWARD)); wire.More(); wire.Next())
    if (wire.Value().ShapeType() == TopAbs_WIRE) wires.push_back(TopoDS::Wire(wire.Value()));
  return wires;
}

/// Whether the box holds the other, within `gap`.
bool Holds(const Bnd_Box2d& box, const Bnd_Box2d& other, double gap) {
  double x0, y0, x1, y1, u0, v0, u1, v1;
  box.Get(x0, y0, x1, y1);
  other.Get(u0, v0, u1, v1);
  return x0 <= u0 + gap && y0 <= v0 + gap && x1 >= u1 - gap && y1 >= v1 - gap;
}

/// The boxes, in the plane's parameters, of the wires and edges of the planar faces that a dressing boxed, for
/// the dressing after it. A dressing of a body that a dressing made mostly modifies a face that the one before
/// modified too, the face the dressed features stand on, and keeps all but a few of its wires: the same wires, on
/// the same plane; and where the operation between them made the face's wires anew, most of their edges are still
/// the same. A box is that of BRepTools::AddUVBounds, which reads the curve the edge holds on the surface, or
/// projects its curve on a plane that it holds none on; an edge's shape keeps its curves as they were made, so an
/// edge used the same way on the same surface, at the same place, has the same box, and a wire's box is the union
/// of its edges' boxes, exactly, as AddUVBounds adds each edge's box to the wire's. The wires and edges are held,
/// so that no other is made where one of them lies while its box is kept.
class UVBoxes {
 public:
  /// Begins a dressing: the boxes the dressing before it found stay for it, those found before that go.
  void Begin() {
    wires_.Begin();
    edges_.Begin();
  }

  /// The box of a wire of the face on `surface` at `location`, as BRepTools::AddUVBounds gives it.
  const Bnd_Box2d& OfWire(const TopoDS_Face& face, const Handle(Geom_Surface) & surface,
                          const TopLoc_Location& location, const TopoDS_Wire& wire) {
    return wires_.Find(wire, surface, location, face.Orientation(), [&](Bnd_Box2d& box) {
      for (TopExp_Explorer edge(wire, TopAbs_EDGE); edge.More(); edge.Next())
        box.Add(OfEdge(face, surface, location, TopoDS::Edge(edge.Current())));
    });
  }

  /// The box of an edge of the face on `surface` at `location`, as BRepTools::AddUVBounds adds it.
  const Bnd_Box2d& OfEdge(const TopoDS_Face& face, const Handle(Geom_Surface) & surface,
                          const TopLoc_Location& location, const TopoDS_Edge& edge) {
    return edges_.Find(edge, surface, location, face.Orientation(),
                       [&](Bnd_Box2d& box) { BRepTools::AddUVBounds(face, edge, box); });
  }

 private:
  /// The boxes of shapes of one kind, by the shape's object; a shape matches where it is the same shape, used
  /// the same way, on a face of the same surface at the same place and used the same way.
  template <class Shape>
  class Found {
   public:
    void Begin() {
      last_ = std::move(now_);
      now_.clear();
    }

    template <class Make>
    const Bnd_Box2d& Find(const Shape& shape, const Handle(Geom_Surface) & surface, const TopLoc_Location& location,
                          TopAbs_Orientation faceOrientation, Make make) {
      const auto matches = [&](const Entry& entry) {
        return entry.shape.IsEqual(shape) && entry.surface == surface && entry.location == location &&
               entry.faceOrientation == faceOrientation;
      };
      const Key key{shape.TShape().get(), surface.get()};
      for (auto [at, end] = now_.equal_range(key); at != end; ++at)
        if (matches(at->second)) return at->second.box;
      for (auto [at, end] = last_.equal_range(key); at != end; ++at)
        if (matches(at->second)) return now_.emplace(key, at->second)->second.box;
      Entry entry{shape, surface, location, faceOrientation, {}};
      make(entry.box);
      return now_.emplace(key, std::move(entry))->second.box;
    }

   private:
    using Key = std::pair<const TopoDS_TShape*, const Geom_Surface*>;
    struct Hash {
      std::size_t operator()(const Key& key) const {
        return std::hash<const void*>()(key.first) ^ (std::hash<const void*>()(key.second) << 1);
      }
    };
    struct Entry {
      Shape shape;
      Handle(Geom_Surface) surface;
      TopLoc_Location location;
      TopAbs_Orientation faceOrientation;
      Bnd_Box2d box;
    };
    std::unordered_multimap<Key, Entry, Hash> last_, now_;
  };

  Found<TopoDS_Wire> wires_;
  Found<TopoDS_Edge> edges_;
};

/// Which wires of a face a dressing modified are held the same way by the face it modified (`kept`, by the wires
/// of the first), and which of that face's wires the first holds (`keptBefore`).
void KeptWires(const std::vector<TopoDS_Wire>& wires, const std::vector<TopoDS_Wire>& wiresBefore,
               std::vector<bool>& kept, std::vector<bool>& keptBefore) {
  kept.assign(wires.size(), false);
  keptBefore.assign(wiresBefore.size(), false);
  std::vector<std::pair<const TopoDS_TShape*, std::size_t>> byShape;
  byShape.reserve(wiresBefore.size());
  for (std::size_t index = 0; index < wiresBefore.size(); ++index)
    byShape.emplace_back(wiresBefore[index].TShape().get(), index);
  std::sort(byShape.begin(), byShape.end());
  for (std::size_t index = 0; index < wires.size(); ++index) {
    const TopoDS_TShape* const shape = wires[index].TShape().get();
    const auto first = std::lower_bound(byShape.begin(), byShape.end(), std::make_pair(shape, std::size_t{0}));
    for (auto held = first; held != byShape.end() && held->first == shape; ++held)
      if (wiresBefore[held->second].IsEqual(wires[index])) kept[index] = keptBefore[held->second] = true;
  }
}

/// Widens `gap` to the tolerance of the edge and of each of its vertices.
void WidenToTolerances(const TopoDS_Edge& edge, double& gap) {
  gap = std::max(gap, BRep_Tool::Tolerance(edge));
  for (TopoDS_Iterator vertex(edge); vertex.More(); vertex.Next())
    if (vertex.Value().ShapeType() == TopAbs_VERTEX)
      gap = std::max(gap, BRep_Tool::Tolerance(TopoDS::Vertex(vertex.Value())));
}

/// Adds to `changed` the box, in the parameters of the plane both faces lie on (`surface` at `location`), of each
/// edge that one of the two faces holds and the other does not, and widens `gap` to the largest tolerance of their
/// edges and vertices; false where a face holds anything but wires of edges. A wire that both faces hold (`kept` and
/// `keptBefore`, by the wires of each) holds the same edges in both: its edges are read once and looked for only among
/// the others' edges, which are all that can be taken away or added, rather than mapping every edge of both faces.
bool ChangedEdges(const TopoDS_Face& face, const TopoDS_Face& before, const Handle(Geom_Surface) & surface,
                  const TopLoc_Location& location, const std::vector<bool>& kept, const std::vector<bool>& keptBefore,
                  UVBoxes& boxes, Bnd_Box2d& changed, double& gap) {
  // The edges of the wires that are not kept, with the first use of each in each face, as a map of each
  // face's edges would hold it, and whether a kept wire holds it too.
  TopTools_IndexedMapOfShape others;
  std::vector<TopoDS_Edge> inFace, inBefore;
  std::vector<bool> inKept;
  std::vector<TopoDS_Shape> keptEdges;
  const auto gather = [&](const TopoDS_Face& on, const std::vector<bool>& keptOn, std::vector<TopoDS_Edge>& firstUse,
                          bool readingKept) {
    std::size_t index = 0;
    for (TopoDS_Iterator wire(on); wire.More(); wire.Next(), ++index) {
      if (wire.Value().ShapeType() != TopAbs_WIRE || index >= keptOn.size()) return false;
      for (TopoDS_Iterator edge(wire.Value()); edge.More(); edge.Next()) {
        if (edge.Value().ShapeType() != TopAbs_EDGE) return false;
        // A kept wire's edges and vertices are the same in both faces: they are read in one.
        if (keptOn[index] && !readingKept) continue;
        WidenToTolerances(TopoDS::Edge(edge.Value()), gap);
        if (keptOn[index]) {
          keptEdges.push_back(edge.Value());
          continue;
        }
        const auto at = static_cast<std::size_t>(others.Add(edge.Value()));
        if (at > inKept.size()) {
          inFace.resize(at);
          inBefore.resize(at);
          inKept.resize(at, false);
        }
        if (firstUse[at - 1].IsNull()) firstUse[at - 1] = TopoDS::Edge(edge.Value());
      }
    }
    return index == keptOn.size();
  };
  if (!gather(face, kept, inFace, true) || !gather(before, keptBefore, inBefore, false)) return false;
  if (others.Extent() > 0)
    for (const TopoDS_Shape& edge : keptEdges)
      if (const int at = others.FindIndex(edge)) inKept[static_cast<std::size_t>(at) - 1] = true;
  for (std::size_t at = 0; at < inKept.size(); ++at) {
    if (inKept[at]) continue;
    if (!inFace[at].IsNull() && inBefore[at].IsNull()) changed.Add(boxes.OfEdge(face, surface, location, inFace[at]));
    if (!inBefore[at].IsNull() && inFace[at].IsNull())
      changed.Add(boxes.OfEdge(before, surface, location, inBefore[at]));
  }
  return true;
}

/// What the analysis of a face that a dressing made or changed needs to see. A planar face that the dressing
/// modified from one face of the body it was given, on the same plane and at the same tolerance, is seen with
/// its outer wire, the wires the dressing changed and every wire that comes within the box of the edges it
/// took away or added; any other face is seen whole. A wire left out is one of the given face's, held the same
/// way and away from all that changed: nothing it bounds or meets can have changed, and on a face of many
/// holes its analysis would cost more than the dressing.
TopoDS_Face FaceToAnalyse(const TopoDS_Face& face, const TopoDS_Face& before, UVBoxes& uvBoxes) {
  if (before.IsNull()) return face;
  TopLoc_Location location, locationBefore;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
  if (surface.IsNull() || surface != BRep_Tool::Surface(before, locationBefore) || location != locationBefore ||
      !Handle(Geom_Plane)::DownCast(surface) || BRep_Tool::Tolerance(face) != BRep_Tool::Tolerance(before) ||
      BRep_Tool::NaturalRestriction(face) || face.Orientation() != before.Orientation())
    return face;
  const std::vector<TopoDS_Wire> wires = WiresOf(face), wiresBefore = WiresOf(before);
  if (wires.size() < 3) return face;

  std::vector<bool> kept, keptBefore;
  KeptWires(wires, wiresBefore, kept, keptBefore);
  // The box of the edges taken away and added, in the plane's parameters, which the two faces share, widened
  // by twice the largest tolerance of either face's edges and vertices, within which the analysis counts two
  // of them as meeting.
  Bnd_Box2d changed;
  double gap = BRep_Tool::Tolerance(face);
  if (!ChangedEdges(face, before, surface, location, kept, keptBefore, uvBoxes, changed, gap)) return face;
  if (changed.IsVoid()) return face;
  gap *= 2;
  changed.Enlarge(gap);

  Bnd_Box2d whole;
  std::vector<Bnd_Box2d> boxes(wires.size());
  for (std::size_t index = 0; index < wires.size(); ++index) {
    boxes[index] = uvBoxes.OfWire(face, surface, location, wires[index]);
    if (boxes[index].IsVoid()) return face;
    whole.Add(boxes[index]);
  }
  std::vector<TopoDS_Wire> seen;
  for (std::size_t index = 0; index < wires.size(); ++index) {
    const TopoDS_Wire& wire = wires[index];
    // The outer wire, or one that could be it, bounds every other: its box holds the face's.
    if (!kept[index] || !changed.IsOut(boxes[index]) || Holds(boxes[index], whole, gap)) seen.push_back(wire);
  }
  if (seen.size() == wires.size()) return face;
  BRep_Builder builder;
  TopoDS_Face part;
  builder.MakeFace(part, surface, location, BRep_Tool::Tolerance(face));
  for (const TopoDS_Wire& wire : seen) builder.Add(part, wire);
  part.Orientation(face.Orientation());
  return part;
}

/// One use of an edge by a face of a shell: the edge's kernel object, the face, the way the edge runs there and
/// where it is placed, as an index into the shell's list of places, or -1 where it is not moved.
struct EdgeUse {
  const TopoDS_TShape* edge;
  int face;
  int place;
  TopAbs_Orientation orientation;
};

bool Oriented(const TopoDS_Shape& shape) {
  return shape.Orientation() == TopAbs_FORWARD || shape.Orientation() == TopAbs_REVERSED;
}

/// Whether the shell is plainly one that the kernel's check of shells finds closed and consistently oriented: it
/// holds two faces or more, each once, each forward or reversed and made of wires of edges that are forward or
/// reversed, and no face's or edge's object at two places; every edge is used twice, either by two faces in which
/// it runs opposite ways or by one face, or else is degenerate and used once; and every face is reached from any
/// other across the edges. Of an edge used twice by one face that check asks nothing, whichever ways it runs there
/// and whether or not it is closed on the face: a seam, a slit that runs along the edge and back and an edge run
/// twice the same way all pass it.
/// What that check finds at fault in a shell (a face held twice, a face not reached from the others, an edge
/// used once that is not degenerate, an edge of three faces or more in a shell of several parts, an edge that
/// runs the same way in two faces) such a shell has none of. A shell that is not plainly sound may still pass,
/// and the kernel's check decides. This is one pass over the faces and their edges, with one list of the uses:
/// the kernel's check maps the shell's edges to their faces twice over and walks both faces again for every
/// edge, which on a body of many faces costs more than ten times as much.
bool PlainlyClosedAndOriented(const TopoDS_Shape& shell) {
  // Kept from one shell to the next, so that each check reuses what the one before made room for.
  thread_local std::vector<const TopoDS_TShape*> keptFaces;
  thread_local std::vector<EdgeUse> keptUses;
  std::vector<const TopoDS_TShape*>& faces = keptFaces;
  std::vector<EdgeUse>& uses = keptUses;
  faces.clear();
  uses.clear();
  std::vector<TopLoc_Location> places;
  const auto placeOf = [&](const TopLoc_Location& location) {
    if (location.IsIdentity()) return -1;
    places.push_back(location);
    return static_cast<int>(places.size()) - 1;
  };
  const auto samePlace = [&](int one, int other) {
    return one == other || (one >= 0 && other >= 0 && places[one].IsEqual(places[other]));
  };
  for (TopoDS_Iterator face(shell); face.More(); face.Next()) {
    const TopoDS_Shape& current = face.Value();
    if (current.ShapeType() != TopAbs_FACE || !Oriented(current)) return false;
    const int index = static_cast<int>(faces.size());
    faces.push_back(current.TShape().get());
    for (TopoDS_Iterator wire(current); wire.More(); wire.Next()) {
      if (wire.Value().ShapeType() != TopAbs_WIRE) return false;
      for (TopoDS_Iterator edge(wire.Value()); edge.More(); edge.Next()) {
        const TopoDS_Shape& use = edge.Value();
        if (use.ShapeType() != TopAbs_EDGE || !Oriented(use)) return false;
        uses.push_back({use.TShape().get(), index, placeOf(use.Location()), use.Orientation()});
      }
    }
  }
  if (faces.size() < 2) return false;
  // A face held twice, or one face's object placed twice, is left to the kernel's check.
  std::sort(faces.begin(), faces.end());
  if (std::adjacent_find(faces.begin(), faces.end()) != faces.end()) return false;

  std::sort(uses.begin(), uses.end(), [](const EdgeUse& one, const EdgeUse& other) { return one.edge < other.edge; });
  std::vector<int> parent(faces.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&](int at) {
    while (parent[at] != at) at = parent[at] = parent[parent[at]];
    return at;
  };
  std::size_t sets = faces.size();
  for (std::size_t first = 0, next = 0; first < uses.size(); first = next) {
    next = first + 1;
    while (next < uses.size() && uses[next].edge == uses[first].edge) ++next;
    // Uses of one object in two places are two edges, which are left to the kernel's check.
    for (std::size_t use = first + 1; use < next; ++use)
      if (!samePlace(uses[use].place, uses[first].place)) return false;
    const EdgeUse& one = uses[first];
    if (next - first == 1) {
      if (!static_cast<const BRep_TEdge*>(one.edge)->Degenerated()) return false;
      continue;
    }
    const EdgeUse& other = uses[first + 1];
    if (next - first != 2 || (one.face != other.face && one.orientation == other.orientation)) return false;
    const int a = root(one.face), b = root(other.face);
    if (a != b) {
      parent[a] = b;
      --sets;
    }
  }
  return sets == 1;
}

/// Whether the kernel's check of shells finds the shell closed and consistently oriented.
bool ClosedAndOriented(const TopoDS_Shell& shell) {
  if (PlainlyClosedAndOriented(shell)) return true;
  BRepCheck_Shell check(shell);
  return check.Closed() == BRepCheck_NoError && check.Orientation() == BRepCheck_NoError;
}

/// Whether a dressing's result is sound: every face that it made or changed passes the kernel's analysis
/// (its wires, edges and vertices against its surface; see FaceToAnalyse for what of a modified face that
/// takes), and every shell is closed and consistently oriented. A face it shares with the body it was given
/// is that body's, unchanged, and is not analysed again: on a body of many faces that analysis would cost
/// several times the dressing itself. A face of a plane or a cylinder that is plainly sound by exact geometry,
/// such as the face a fillet rounds a straight edge with, passes without the analysis, which costs more than ten
/// times as much on a face of a few lines and circles; the analysis decides any other.
bool SoundWhereChanged(const TopoDS_Shape& body, const TopoDS_Shape& result, BRepFilletAPI_LocalOperation& maker) {
  thread_local UVBoxes uvBoxes;
  uvBoxes.Begin();
  TopTools_IndexedMapOfShape before;
  TopExp::MapShapes(body, TopAbs_FACE, before);
  // The face of the given body that each modified face comes from; a face that comes from two comes from none.
  TopTools_DataMapOfShapeShape origins;
  TopTools_IndexedMapOfShape mixed;
  for (int index = 1; index <= before.Extent(); ++index)
    for (const TopoDS_Shape& image : maker.Modified(before(index))) {
      if (image.ShapeType() != TopAbs_FACE || mixed.Contains(image)) continue;
      if (origins.IsBound(image)) {
        origins.UnBind(image);
        mixed.Add(image);
      } else {
        origins.Bind(image, before(index));
      }
    }
  for (TopExp_Explorer face(result, TopAbs_FACE); face.More(); face.Next()) {
    if (before.Contains(face.Current())) continue;
    const TopoDS_Shape* origin = origins.Seek(face.Current());
    const TopoDS_Face analysed =
        FaceToAnalyse(TopoDS::Face(face.Current()), origin ? TopoDS::Face(*origin) : TopoDS_Face(), uvBoxes);
    if (!QORPlainlySoundFace(analysed) && !BRepCheck_Analyzer(analysed).IsValid()) return false;
  }
  bool shelled = false;
  for (TopExp_Explorer shell(result, TopAbs_SHELL); shell.More(); shell.Next()) {
    if (!ClosedAndOriented(TopoDS::Shell(shell.Current()))) return false;
    shelled = true;
  }
  return shelled;
}

}  // namespace

QORTopFilletOperator::QORTopFilletOperator(QORGeoFactory* factory, QORTopData* topData, Kind kind, QORBody* body,
                                           const QORListPtrQOREdge& edges, double size)
    : QORTopOperator(factory, topData), kind_(kind), body_(body), size_(size) {
  for (QOREdge* edge : edges) edges_.Append(QOREdge_var(edge));
}

QORBody_var QORTopFilletOperator::Compute() {
  const char* tooLarge = kind_ == Kind::Fillet ? "FilletTooLarge" : "ChamferTooLarge";
  if (!body_ || body_->GetNbCells(3) == 0) QORThrowKernelError(__FILE__, __LINE__, "FilletNotSolid");
  if (edges_.IsEmpty()) QORThrowKernelError(__FILE__, __LINE__, "FilletNoEdge");
  if (size_ <= factory_->GetTolerance().GetResolution())
    QORThrowKernelError(__FILE__, __LINE__, "FilletSizeNotPositive");
  for (const auto& edge : edges_)
    if (!edge || !body_->ContainsCell(edge.Get())) QORThrowKernelError(__FILE__, __LINE__, "FilletEdgeNotInBody");

  const TopoDS_Shape& shape = QORKernelAccess::DataOf(body_.Get()).shape;
  std::unique_ptr<BRepFilletAPI_LocalOperation> maker;
  bool built = true;
  {
    // Setting the operation up is the kernel's own work, as it is for any caller of it: the maker maps the
    // ancestry of the whole body, and each edge added finds the chain of edges it dresses. The build follows.
    const QORKernelClock::Part own(QORKernelClock::Work::Own);
    if (kind_ == Kind::Fillet) {
      auto fillet = std::make_unique<BRepFilletAPI_MakeFillet>(shape);
      for (const auto& edge : edges_) fillet->Add(size_, TopoDS::Edge(QORKernelAccess::ShapeOf(edge.Get())));
      maker = std::move(fillet);
    } else {
      auto chamfer = std::make_unique<BRepFilletAPI_MakeChamfer>(shape);
      for (const auto& edge : edges_) chamfer->Add(size_, TopoDS::Edge(QORKernelAccess::ShapeOf(edge.Get())));
      maker = std::move(chamfer);
    }
    // A radius that does not fit fails inside the computation, as a status or as an exception.
    try {
      maker->Build();
    } catch (const Standard_Failure&) {
      built = false;
    }
  }
  if (!built || !maker->IsDone() || maker->Shape().IsNull() || !SoundWhereChanged(shape, maker->Shape(), *maker))
    QORThrowKernelError(__FILE__, __LINE__, tooLarge);
  QORHistory history;
  history.modified = [&](const TopoDS_Shape& input) { return maker->Modified(input); };
  history.generated = [&](const TopoDS_Shape& input) { return maker->Generated(input); };
  // Wrapping the result, mapping its history and freeing the operation's working data follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Wrap);
  QORBody_var result = QORKernelAccess::BodyOf(factory_.Get(), maker->Shape(), body_.Get());
  part.Then(QORKernelClock::Work::History);
  QORReportHistoryOfOperands(topData_ ? topData_->GetJournal() : nullptr, {body_.Get()}, result.Get(), history);
  // Freeing the operation's working data is the kernel's own work too, as it is for any caller of it.
  part.Then(QORKernelClock::Work::Own);
  maker.reset();
  return result;
}

std::unique_ptr<QORTopFilletOperator> QORPGMCreateTopFillet(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                            const QORListPtrQOREdge& edges, double radius) {
  return std::make_unique<QORTopFilletOperator>(factory, topData, QORTopFilletOperator::Kind::Fillet, body, edges,
                                                radius);
}

std::unique_ptr<QORTopFilletOperator> QORPGMCreateTopChamfer(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                                                             const QORListPtrQOREdge& edges, double distance) {
  return std::make_unique<QORTopFilletOperator>(factory, topData, QORTopFilletOperator::Kind::Chamfer, body, edges,
                                                distance);
}
