// Bodies made on bare geometry: a skin on a surface, a wire on curves and a vertex on a point.

#include "Host/Kernel/QORTopGeometryBodyOperator.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"

// Builds a new topological body from geometry alone, with no input body to start from. Each
// constructor fills one source (a surface with its limits, curves with their parameter ranges, or
// a point), and Compute picks its branch by which source is set. Construction builds no shape: the
// base class calls Compute through Run, under the kernel guard, when GetResult finds no result
// yet. Compute makes the shape, wraps it as a body, then reports the cells to the journal. The
// free functions at the end turn raw pointers and counts into these constructors' arguments.
QORTopGeometryBodyOperator::QORTopGeometryBodyOperator(QORGeoFactory* factory, QORTopData* topData, QORSurface* surface,
                                                       const QORSurLimits& limits)
    : QORTopOperator(factory, topData), surface_(surface), surfaceLimits_(limits) {}

QORTopGeometryBodyOperator::QORTopGeometryBodyOperator(QORGeoFactory* factory, QORTopData* topData,
                                                       const std::vector<QORCurve*>& curves,
                                                       const std::vector<std::pair<double, double>>* limits)
    : QORTopOperator(factory, topData) {
  for (std::size_t index = 0; index < curves.size(); ++index) {
    // Null curves are dropped, yet limits are still read at the original index, so curves_ and
    // curveLimits_ stay paired. Curves {a, null, b} with limits {(0,1), (0,5), (2,3)} leave a with
    // (0,1) and b with (2,3). A given limits vector must therefore be as long as curves, nulls
    // included.
    if (!curves[index]) continue;
    curves_.emplace_back(curves[index]);
    double start = 0, end = 0;
    curves[index]->GetLimits(start, end);
    curveLimits_.emplace_back(limits ? (*limits)[index] : std::pair<double, double>(start, end));
  }
}

QORTopGeometryBodyOperator::QORTopGeometryBodyOperator(QORGeoFactory* factory, QORTopData* topData, QORPoint* point)
    : QORTopOperator(factory, topData), point_(point) {}

QORBody_var QORTopGeometryBodyOperator::Compute() {
  const double resolution = factory_->GetTolerance().GetResolution();
  TopoDS_Shape shape;
  // Making the shape, wrapping it and mapping its history follow one another.
  QORKernelClock::Part part(QORKernelClock::Work::Own);
  {
    if (surface_) {
      const QORSurLimits& l = surfaceLimits_;
      // The last argument is the tolerance below which the maker treats a boundary as degenerate,
      // such as the pole of a sphere.
      BRepBuilderAPI_MakeFace maker(QORKernelAccess::DataOf(surface_.Get()).surface, l.uMin, l.uMax, l.vMin, l.vMax,
                                    resolution);
      if (!maker.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString("skin")});
      shape = maker.Face();
    } else if (!curves_.empty()) {
      BRepBuilderAPI_MakeWire wire;
      BRep_Builder builder;
      TopoDS_Compound loose;
      builder.MakeCompound(loose);
      bool connected = true;
      for (std::size_t index = 0; index < curves_.size(); ++index) {
        const auto [first, last] = curveLimits_[index];
        // Equal limits, such as 2 and 2, yield no edge, so one empty range fails the whole body.
        BRepBuilderAPI_MakeEdge edge(QORKernelAccess::DataOf(curves_[index].Get()).curve, first, last);
        if (!edge.IsDone()) QORThrowKernelError(__FILE__, __LINE__, "ProfileSegmentTooShort");
        // Each edge also goes into the compound, because a gap may show only at a later curve.
        // With A-B, B-C and D-E, the third edge clears connected and the compound already holds
        // all three.
        builder.Add(loose, edge.Edge());
        if (connected) {
          wire.Add(edge.Edge());
          connected = wire.IsDone();
        }
      }
      // Curves that do not join end to end make a body of several wires, one edge each.
      shape = connected ? TopoDS_Shape(wire.Wire()) : TopoDS_Shape(loose);
    } else if (point_) {
      shape = BRepBuilderAPI_MakeVertex(QORToPnt(point_->GetMathPoint())).Vertex();
    } else {
      // Reached for a null surface, a null point, or a curve list that was empty or all null.
      QORThrowNullHandle("QORGeometry");
    }
  }
  part.Then(QORKernelClock::Work::Wrap);
  QORBody_var body = QORKernelAccess::BodyOf(factory_.Get(), shape);
  part.Then(QORKernelClock::Work::History);
  // GetResult swaps topData_ for one holding its caller's journal during the run, so the journal
  // is looked up here, not at construction.
  if (QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr)
    for (QORCell* cell : body->GetAllCells()) {
      QORListPtrQORGeometry to;
      to.Append(cell);
      // The empty source list records that the cell comes from no earlier one.
      journal->Report(QORRZLCreation, {}, to);
    }
  return body;
}

std::unique_ptr<QORTopGeometryBodyOperator> QORPGMCreateTopSkin(QORGeoFactory* factory, QORTopData* topData,
                                                                QORSurface* surface, const QORSurLimits& limits) {
  return std::make_unique<QORTopGeometryBodyOperator>(factory, topData, surface, limits);
}

std::unique_ptr<QORTopGeometryBodyOperator> QORPGMCreateTopOldWire(QORGeoFactory* factory, QORTopData* topData,
                                                                   int count, QORCurve* const* curves,
                                                                   const std::pair<double, double>* limits) {
  // A zero or negative count gives an empty list.
  std::vector<QORCurve*> list(curves, curves + (count > 0 ? count : 0));
  std::vector<std::pair<double, double>> bounds;
  if (limits) bounds.assign(limits, limits + list.size());
  // Passing the address of a local is sound because the constructor copies the pairs before
  // returning.
  return std::make_unique<QORTopGeometryBodyOperator>(factory, topData, list, limits ? &bounds : nullptr);
}

std::unique_ptr<QORTopGeometryBodyOperator> QORPGMCreateTopVertex(QORGeoFactory* factory, QORTopData* topData,
                                                                  QORPoint* point) {
  return std::make_unique<QORTopGeometryBodyOperator>(factory, topData, point);
}
