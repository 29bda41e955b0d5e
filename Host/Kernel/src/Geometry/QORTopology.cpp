// Cells and domains: their geometry, orientation, boundaries, lengths and areas, centres and bounding boxes.

#include "Host/Kernel/QORTopology.h"
#include "Host/Runtime/QORMetaClass.h"

#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOR_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef QOR_ADDRESS_SANITIZER
#define QOR_ADDRESS_SANITIZER 0
#endif
#if QOR_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Kernel/QORVolume.h"
#include "Host/Kernel/src/QORHeldCells.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"

QOR_REGISTER(QORTopology).Base("QORGeometry");
QOR_REGISTER(QORCell).Base("QORTopology");
QOR_REGISTER(QORVertex).Base("QORCell");
QOR_REGISTER(QOREdge).Base("QORCell");
QOR_REGISTER(QORFace).Base("QORCell");
QOR_REGISTER(QORVolume).Base("QORCell");
QOR_REGISTER(QORDomain).Base("QORTopology");

namespace {

// Cells and domains, and their data, lie in blocks of their own. A result's wrapping makes its new cells one after
// the other, in the order of their tags, and what reads a result's cells afterwards (its history, its lists by
// dimension, its store, the freeing of the result it replaces) reads them mostly in that order. Taken from the heap
// one by one, each would land in whatever hole the kernel's last operation left there; taken from a block one
// after the other, the cells of a wrapping lie side by side in the order they are read. The objects and their data
// have blocks apart, so that the objects, which are read most, lie closest together.
//
// What is given back while its block is still the one its thread takes from (a drill body's cells, freed once the cut
// is made, most often) is taken again by the next object of its size. Otherwise a block is not reused in part: the
// memory of an object stays in its block until the last object there goes, and the block then goes back to the
// heap whole, so that no object outlives its block and a model's memory stays level from one rebuild to the next.

constexpr std::size_t kBlockBytes = 16 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

struct alignas(64) BlockHead {
  // One for each object taken from the block and not given back, and for each place given back that its thread
  // keeps to take again, and one while it is a thread's current block.
  std::atomic<std::size_t> held{1};
};
constexpr std::size_t kFirstObject = sizeof(BlockHead);

BlockHead* BlockOf(void* memory) {
  return reinterpret_cast<BlockHead*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kBlockBytes - 1));
}

void LetGoOfBlock(BlockHead* block, std::size_t count = 1) noexcept {
  if (block->held.fetch_sub(count, std::memory_order_acq_rel) != count) return;
  block->~BlockHead();
#if QOR_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(block, kBlockBytes);
#endif
  ::operator delete(static_cast<void*>(block), kBlockBytes, std::align_val_t(kBlockBytes));
}

/// The block a thread takes the objects of one kind from, how much of it is taken, and the places in it given back
/// on this thread, to be taken again by objects of their size.
class CurrentBlock {
 public:
  CurrentBlock() = default;
  CurrentBlock(const CurrentBlock&) = delete;
  CurrentBlock& operator=(const CurrentBlock&) = delete;
  ~CurrentBlock() { Close(); }

  static std::size_t Rounded(std::size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }

  void* Take(std::size_t size) {
    size = Rounded(size);
    if (given_ && size == givenSize_) {
      void* memory = given_;
#if QOR_ADDRESS_SANITIZER
      ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
      given_ = *static_cast<void**>(memory);
      --givenCount_;
      return memory;
    }
    if (size > kBlockBytes - kFirstObject) throw std::bad_alloc();
    if (!block_ || taken_ + size > kBlockBytes) {
      Close();
      block_ = new (::operator new(kBlockBytes, std::align_val_t(kBlockBytes))) BlockHead();
      taken_ = kFirstObject;
    }
    void* memory = reinterpret_cast<char*>(block_) + taken_;
    taken_ += size;
    block_->held.fetch_add(1, std::memory_order_relaxed);
    return memory;
  }

  /// Keeps the place to take again when it lies in this block and the places kept are of its size; false otherwise.
  bool Keep(void* memory, std::size_t size) noexcept {
    size = Rounded(size);
    if (!block_ || BlockOf(memory) != block_ || (given_ && size != givenSize_)) return false;
    *static_cast<void**>(memory) = given_;
    given_ = memory;
    givenSize_ = size;
    ++givenCount_;
#if QOR_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
    return true;
  }

 private:
  /// The block is no longer taken from: it lets go of the places kept and of its hold as the current block.
  void Close() noexcept {
    if (!block_) return;
    LetGoOfBlock(std::exchange(block_, nullptr), givenCount_ + 1);
    given_ = nullptr;
    givenCount_ = 0;
  }

  BlockHead* block_ = nullptr;
  std::size_t taken_ = 0;
  // The places given back, each holding the next, all of one size.
  void* given_ = nullptr;
  std::size_t givenSize_ = 0, givenCount_ = 0;
};

/// Objects, then data.
thread_local CurrentBlock currentBlocks[2];

void GiveBack(CurrentBlock& current, void* memory, std::size_t size) noexcept {
  if (!memory || current.Keep(memory, size)) return;
#if QOR_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(memory, size);
#endif
  LetGoOfBlock(BlockOf(memory));
}

}  // namespace

void* QORTopology::operator new(std::size_t size) { return currentBlocks[0].Take(size); }

void QORTopology::operator delete(void* object, std::size_t size) noexcept { GiveBack(currentBlocks[0], object, size); }

void* QORTopologyData::operator new(std::size_t size) { return currentBlocks[1].Take(size); }

void QORTopologyData::operator delete(void* data, std::size_t size) noexcept { GiveBack(currentBlocks[1], data, size); }

QORTopology::QORTopology(QORGeoFactory* factory, std::unique_ptr<QORTopologyData> data, std::int32_t tag)
    : QORGeometry(factory, tag), data_(std::move(data)) {}

QORTopology::~QORTopology() {
  // The factory forgets the shape before the data goes.
  if (GetFactory()) QORKernelAccess::Forget(this);
}

namespace {

QORMathBox BoxOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box, false);
  if (box.IsVoid()) return {};
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  return QORMathBox(QORMathPoint(x0, y0, z0), QORMathPoint(x1, y1, z1));
}

const TopoDS_Edge& EdgeShapeOf(const QORTopology* cell) { return TopoDS::Edge(QORKernelAccess::ShapeOf(cell)); }
const TopoDS_Face& FaceShapeOf(const QORTopology* cell) { return TopoDS::Face(QORKernelAccess::ShapeOf(cell)); }

/// The vertex of the edge on the shape: its factory's, made when it has none, or, for an edge taken out of its
/// factory, the one the edge knows.
QORVertex_var VertexOn(const QOREdge* edge, const TopoDS_Vertex& vertex) {
  QORGeoFactory* factory = edge->GetFactory();
  const QORCell_var cell =
      factory ? QORKernelAccess::CellOf(factory, vertex) : QORCell_var(QORHeldCellBelow(edge, vertex));
  return QORVertex_var(static_cast<QORVertex*>(cell.Get()));
}

}  // namespace

QORMathBox QORCell::GetBoundingBox() const {
  return QORKernelGuard([&]() -> QORMathBox { return BoxOf(QORKernelAccess::ShapeOf(this)); });
}

// Vertices.

QORGeometry_var QORVertex::GetGeometry() const { return GetPoint(); }

QORPoint_var QORVertex::GetPoint() const {
  return QORKernelGuard([&]() -> QORPoint_var {
    auto& geometry = QORKernelAccess::DataOf(const_cast<QORVertex*>(this)).geometry;
    if (!geometry) geometry = QORMake<QORPoint>(GetFactory(), GetMathPoint());
    return QORPoint_var(static_cast<QORPoint*>(geometry.Get()));
  });
}

QORMathPoint QORVertex::GetMathPoint() const {
  return QORKernelGuard(
      [&]() -> QORMathPoint { return QORFromPnt(BRep_Tool::Pnt(TopoDS::Vertex(QORKernelAccess::ShapeOf(this)))); });
}

QORParamSide QORVertex::GetPoleSide(const QORFace* face) const {
  return QORKernelGuard([&]() -> QORParamSide {
    if (!face) return QORParamSide::None;
    const TopoDS_Shape& vertex = QORKernelAccess::ShapeOf(this);
    // A pole is the vertex of a degenerate edge of the face; its side is where the edge's p-curve runs.
    for (TopExp_Explorer edges(FaceShapeOf(face), TopAbs_EDGE); edges.More(); edges.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
      if (!BRep_Tool::Degenerated(edge)) continue;
      TopoDS_Vertex first, last;
      TopExp::Vertices(edge, first, last);
      if (!first.IsSame(vertex)) continue;
      double u0, u1, v0, v1;
      BRepTools::UVBounds(FaceShapeOf(face), u0, u1, v0, v1);
      double f, l;
      Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, FaceShapeOf(face), f, l);
      if (pcurve.IsNull()) return QORParamSide::None;
      const gp_Pnt2d middle = pcurve->Value(0.5 * (f + l));
      const double du = std::min(std::abs(middle.X() - u0), std::abs(middle.X() - u1));
      const double dv = std::min(std::abs(middle.Y() - v0), std::abs(middle.Y() - v1));
      if (dv <= du)
        return std::abs(middle.Y() - v0) <= std::abs(middle.Y() - v1) ? QORParamSide::VMin : QORParamSide::VMax;
      return std::abs(middle.X() - u0) <= std::abs(middle.X() - u1) ? QORParamSide::UMin : QORParamSide::UMax;
    }
    return QORParamSide::None;
  });
}

// Edges.

QORGeometry_var QOREdge::GetGeometry() const { return GetCurve(); }

QORCurve_var QOREdge::GetCurve() const {
  return QORKernelGuard([&]() -> QORCurve_var {
    auto& geometry = QORKernelAccess::DataOf(const_cast<QOREdge*>(this)).geometry;
    if (!geometry) {
      double first = 0, last = 0;
      TopLoc_Location location;
      Handle(Geom_Curve) curve = BRep_Tool::Curve(EdgeShapeOf(this), location, first, last);
      if (curve.IsNull()) return {};
      if (!location.IsIdentity()) curve = Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
      geometry = QORKernelAccess::CurveOf(GetFactory(), curve, first, last);
    }
    return QORCurve_var(static_cast<QORCurve*>(geometry.Get()));
  });
}

void QOREdge::GetParams(double& start, double& end) const {
  QORKernelGuard([&] { BRep_Tool::Range(EdgeShapeOf(this), start, end); });
}

int QOREdge::GetOrientationToCurve() const {
  return QORKernelGuard([&]() -> int { return EdgeShapeOf(this).Orientation() == TopAbs_REVERSED ? -1 : 1; });
}

QORVertex_var QOREdge::GetStartVertex() const {
  return QORKernelGuard([&]() -> QORVertex_var {
    TopoDS_Vertex first, last;
    TopExp::Vertices(EdgeShapeOf(this), first, last, true);
    if (first.IsNull()) return {};
    return VertexOn(this, first);
  });
}

QORVertex_var QOREdge::GetEndVertex() const {
  return QORKernelGuard([&]() -> QORVertex_var {
    TopoDS_Vertex first, last;
    TopExp::Vertices(EdgeShapeOf(this), first, last, true);
    if (last.IsNull()) return {};
    return VertexOn(this, last);
  });
}

int QOREdge::IsClosed() const {
  return QORKernelGuard([&]() -> int {
    TopoDS_Vertex first, last;
    TopExp::Vertices(EdgeShapeOf(this), first, last);
    return !first.IsNull() && first.IsSame(last) ? 1 : 0;
  });
}

int QOREdge::IsSeam(const QORFace* face) const {
  return QORKernelGuard([&]() -> int {
    if (!face) return 0;
    const QORTopologyData& faceData = QORKernelAccess::DataOf(const_cast<QORFace*>(face));
    const auto known = std::find_if(faceData.below.begin(), faceData.below.end(),
                                    [&](const QORCell_var& below) { return below.Get() == this; });
    if (!faceData.belowKnown || known == faceData.below.end())
      return BRep_Tool::IsClosed(EdgeShapeOf(this), FaceShapeOf(face)) ? 1 : 0;
    // One of the face's known edges: the answer is kept with them.
    faceData.belowSeams.resize(faceData.below.size(), -1);
    signed char& seam = faceData.belowSeams[static_cast<std::size_t>(known - faceData.below.begin())];
    if (seam < 0) seam = BRep_Tool::IsClosed(EdgeShapeOf(this), FaceShapeOf(face)) ? 1 : 0;
    return seam;
  });
}

double QOREdge::GetLength() const {
  return QORKernelGuard([&]() -> double {
    GProp_GProps properties;
    BRepGProp::LinearProperties(EdgeShapeOf(this), properties);
    return properties.Mass();
  });
}

QORMathPoint QOREdge::EstimateCenter() const {
  double start = 0, end = 0;
  GetParams(start, end);
  QORCurve_var curve = GetCurve();
  return curve ? curve->Eval(0.5 * (start + end)) : QORMathPoint();
}

QORMathVector QOREdge::EvalTangent(double parameter) const {
  QORCurve_var curve = GetCurve();
  QORMathPoint point;
  QORMathVector tangent;
  curve->EvalUpToFirstDerivative(parameter, point, tangent);
  tangent.Normalize();
  return GetOrientationToCurve() * tangent;
}

// Faces.

QORGeometry_var QORFace::GetGeometry() const { return GetSurface(); }

QORSurface_var QORFace::GetSurface() const {
  return QORKernelGuard([&]() -> QORSurface_var {
    auto& geometry = QORKernelAccess::DataOf(const_cast<QORFace*>(this)).geometry;
    if (!geometry) {
      TopLoc_Location location;
      Handle(Geom_Surface) surface = BRep_Tool::Surface(FaceShapeOf(this), location);
      if (surface.IsNull()) return {};
      if (!location.IsIdentity())
        surface = Handle(Geom_Surface)::DownCast(surface->Transformed(location.Transformation()));
      geometry = QORKernelAccess::SurfaceOf(GetFactory(), surface, FaceShapeOf(this));
    }
    return QORSurface_var(static_cast<QORSurface*>(geometry.Get()));
  });
}

QORSurLimits QORFace::GetParamLimits() const {
  return QORKernelGuard([&]() -> QORSurLimits {
    QORSurLimits limits;
    BRepTools::UVBounds(FaceShapeOf(this), limits.uMin, limits.uMax, limits.vMin, limits.vMax);
    return limits;
  });
}

int QORFace::GetOrientationToSurface() const {
  return QORKernelGuard([&]() -> int {
    // The cell's shape is held forward, so its sense is that of the face as it was built.
    return FaceShapeOf(this).Orientation() == TopAbs_REVERSED ? -1 : 1;
  });
}

QORMathDirection QORFace::EvalNormal(double u, double v) const {
  const QORMathDirection normal = GetSurface()->EvalNormal(u, v);
  return GetOrientationToSurface() > 0 ? normal : -normal;
}

void QORFace::EstimateCenterParam(double& u, double& v) const {
  QORKernelGuard([&] {
    const QORSurLimits limits = GetParamLimits();
    limits.GetMiddle(u, v);
    // The middle of the rectangle may lie in a hole or outside a concave face: then walk a grid of the
    // rectangle for a parameter inside, nearest the middle first.
    const TopoDS_Face& face = FaceShapeOf(this);
    const double tolerance = BRep_Tool::Tolerance(face);
    auto inside = [&](double a, double b) {
      BRepClass_FaceClassifier classifier(face, gp_Pnt2d(a, b), tolerance);
      return classifier.State() == TopAbs_IN;
    };
    if (inside(u, v)) return;
    const double middleU = u, middleV = v;
    double best = -1;
    for (int i = 1; i < 16; ++i)
      for (int j = 1; j < 16; ++j) {
        const double a = limits.uMin + (limits.uMax - limits.uMin) * i / 16.0;
        const double b = limits.vMin + (limits.vMax - limits.vMin) * j / 16.0;
        const double distance = (a - middleU) * (a - middleU) + (b - middleV) * (b - middleV);
        if ((best < 0 || distance < best) && inside(a, b)) {
          best = distance;
          u = a;
          v = b;
        }
      }
  });
}

QORMathPoint QORFace::EstimateCenter() const {
  double u = 0, v = 0;
  EstimateCenterParam(u, v);
  return GetSurface()->Eval(u, v);
}

double QORFace::GetArea() const {
  return QORKernelGuard([&]() -> double {
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(FaceShapeOf(this), properties);
    return properties.Mass();
  });
}

int QORFace::IsPointInside(const QORMathPoint& point) const {
  return QORKernelGuard([&]() -> int {
    const TopoDS_Face& face = FaceShapeOf(this);
    const double resolution = GetFactory() ? GetFactory()->GetTolerance().GetResolution() : 1e-3;
    const double tolerance = std::max(resolution, BRep_Tool::Tolerance(face));
    // The classifier judges the point's projection on the surface: the point must be on the surface too.
    QORSurface_var surface = GetSurface();
    double u = 0, v = 0;
    surface->GetParam(point, u, v);
    if (surface->Eval(u, v).DistanceTo(point) > tolerance) return 0;
    BRepClass_FaceClassifier classifier(face, gp_Pnt2d(u, v), tolerance);
    return classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON ? 1 : 0;
  });
}

// Volumes.

double QORVolume::GetVolume() const {
  return QORKernelGuard([&]() -> double {
    GProp_GProps properties;
    BRepGProp::VolumeProperties(QORKernelAccess::ShapeOf(this), properties);
    return properties.Mass();
  });
}

QORMathPoint QORVolume::EstimateCenter() const {
  return QORKernelGuard([&]() -> QORMathPoint {
    GProp_GProps properties;
    BRepGProp::VolumeProperties(QORKernelAccess::ShapeOf(this), properties);
    return QORFromPnt(properties.CentreOfMass());
  });
}

// Domains.

short QORDomain::GetLowDimension() const { return static_cast<short>(data_->kind); }
short QORDomain::GetHighDimension() const { return static_cast<short>(data_->kind); }

int QORDomain::GetNbCells(short dimension) const {
  if (dimension < 0) return static_cast<int>(data_->cells.size());
  int count = 0;
  for (const auto& cell : data_->cells) count += cell->GetDimension() == dimension;
  return count;
}

QORListPtrQORCell QORDomain::GetCells(short dimension) const {
  QORListPtrQORCell cells;
  for (const auto& cell : data_->cells)
    if (dimension < 0 || cell->GetDimension() == dimension) cells.Append(cell.Get());
  return cells;
}

QORCell* QORDomain::GetCell(int position) const {
  if (position < 1 || position > static_cast<int>(data_->cells.size())) return nullptr;
  return data_->cells[position - 1].Get();
}

QORMathBox QORDomain::GetBoundingBox() const {
  return QORKernelGuard([&]() -> QORMathBox { return BoxOf(data_->shape); });
}

int QORDomain::ContainsCell(const QORCell* cell) const {
  for (const auto& held : data_->cells)
    if (held.Get() == cell) return 1;
  return 0;
}

int QORDomain::IsClosed() const {
  return QORKernelGuard([&]() -> int {
    const TopoDS_Shape& shape = data_->shape;
    switch (data_->kind) {
      case QORDomainKind::Lump:
        return 1;
      case QORDomainKind::Shell:
      case QORDomainKind::Wire:
        return BRep_Tool::IsClosed(shape) ? 1 : 0;
      default:
        return 0;
    }
  });
}

namespace {

/// The shape kind whose sense a domain of that kind tells: faces in shells and lumps, edges in wires.
TopAbs_ShapeEnum SensedKind(QORDomainKind kind) {
  switch (kind) {
    case QORDomainKind::Lump:
    case QORDomainKind::Shell:
      return TopAbs_FACE;
    case QORDomainKind::Wire:
      return TopAbs_EDGE;
    default:
      return TopAbs_SHAPE;
  }
}

bool ByAddress(const std::pair<const QORCell*, unsigned char>& a, const std::pair<const QORCell*, unsigned char>& b) {
  return std::less<>()(a.first, b.first);
}

/// Finds, in one walk of the domain's shape, the orientations it holds each of its cells of the sensed kind in.
void FindSenses(const QORTopologyData& domain) {
  const TopAbs_ShapeEnum kind = SensedKind(domain.kind);
  auto& senses = domain.senses;
  senses.clear();
  if (kind != TopAbs_SHAPE) {
    // The cells by the kernel object of their shape, to meet the walk's shapes as the kernel compares them.
    std::vector<std::pair<const TopoDS_TShape*, std::size_t>> byObject;
    for (const auto& cell : domain.cells) {
      const TopoDS_Shape& shape = QORKernelAccess::ShapeOf(cell.Get());
      if (shape.ShapeType() != kind) continue;
      byObject.emplace_back(shape.TShape().get(), senses.size());
      senses.emplace_back(cell.Get(), 0);
    }
    std::sort(byObject.begin(), byObject.end());
    for (TopExp_Explorer walk(domain.shape, kind); walk.More(); walk.Next()) {
      const TopoDS_Shape& held = walk.Current();
      const std::pair<const TopoDS_TShape*, std::size_t> key{held.TShape().get(), 0};
      for (auto at = std::lower_bound(byObject.begin(), byObject.end(), key);
           at != byObject.end() && at->first == key.first; ++at)
        if (QORKernelAccess::ShapeOf(senses[at->second].first).IsSame(held))
          senses[at->second].second |= static_cast<unsigned char>(1u << held.Orientation());
    }
    std::sort(senses.begin(), senses.end(), ByAddress);
  }
  domain.sensesKnown = true;
}

}  // namespace

short QORDomain::GetCellOrientation(const QORCell* cell) const {
  return QORKernelGuard([&]() -> short {
    if (!cell) return 0;
    if (!data_->sensesKnown) FindSenses(*data_);
    // A cell of another kind has no sense here, and one of the sensed kind that the domain does not list is
    // not here.
    const auto& senses = data_->senses;
    const auto found =
        std::lower_bound(senses.begin(), senses.end(), std::pair<const QORCell*, unsigned char>{cell, 0}, ByAddress);
    if (found == senses.end() || found->first != cell) return 0;
    // The cell itself is held forward; the domain's orientation is relative to that. A seam runs both ways.
    const unsigned char same = static_cast<unsigned char>(1u << QORKernelAccess::ShapeOf(cell).Orientation());
    const bool forward = (found->second & same) != 0, reversed = (found->second & ~same) != 0;
    if (forward && reversed) return 2;
    return forward ? 1 : reversed ? -1 : 0;
  });
}
