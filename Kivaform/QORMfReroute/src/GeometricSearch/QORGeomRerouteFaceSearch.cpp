// The face half of the point search: the candidate face passing nearest each point whose foot lies inside
// the face and, under the normal filter, whose normal there agrees with the point's direction.

#include <memory>

#include "Host/Kernel/QORDistanceMinOperator.h"
#include "Host/Kernel/QORPositionPtFaceOperator.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Math/QORMathConstant.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCandidates.h"

namespace {

// The two searches hand Failed both a general result and a detailed number. The two distance
// functions and the inside test leave the number on their trail and return that same number, so
// their callers can only test for zero or non-zero.
constexpr QORTrail kFaces{"Erreur GetFacesFromPoint;"};
constexpr QORTrail kFace{"Erreur GetFaceFromPoint;"};
constexpr QORTrail kMinDistance{"Erreur PrivGetMinDistanceFace;"};
constexpr QORTrail kMinDistanceTopo{"Erreur PrivGetMinDistanceFace_2;"};
constexpr QORTrail kNormal{"Erreur GetNormalTest;"};
constexpr QORTrail kInside{"Erreur GetPtInsideFaceTest;"};

using namespace QORGeomRerouteCandidates::Results;
using QORGeomRerouteCandidates::Failed;

/// The face search's fixed constants: box margin and early stop in search distances, separation factor.
constexpr double kBoxMargin = 30.0;
// With a search distance of 0.1, a face accepted as best at under 0.05 ends the scan, so
// candidates after it are not measured, even nearer ones.
constexpr double kEarlyStop = 0.5;
constexpr double kSeparation = 5.0;
/// The starting best, second-best and candidate distances of a point.
constexpr double kNoBest = 1000000.0;
// The three starting values rise by one, so the starting best lies below the starting second and
// an unmeasured candidate lies above both.
constexpr double kNoSecond = 1000001.0;
constexpr double kNotMeasured = 1000002.0;
/// The squared cosine of the largest angle between a face's normal and the point's direction: about 24.1
/// degrees.
constexpr double kNormalThreshold = 0.833;
/// The dimension of the face-side support of a foot that lies inside the face.
constexpr short kOnSurface = 2;

// Both tests are off unless asked for. The multi-point search fills them from the option block,
// the single-point one from entries 1 and 3 of its filter list.
struct FaceFilters {
  bool box = false;
  bool normal = false;
};

/// The distance from the point to one candidate face, or false when a filter passes it over.
bool MeasureFace(const FaceFilters& filters, const QORGeoFactory_var& factory, QORBody* body, QORCartesianPoint* point,
                 const QORMathDirection& direction, QORCell* face, double margin, double& distance) {
  // The box test comes first so that a face far from the point is dropped before a temporary
  // vertex and a distance operator are made for it.
  if (filters.box && !QORGeomRerouteCandidates::IsInBox(face, point->GetMathPoint(), margin)) return false;
  QORSurface* surface = nullptr;
  QORSurParam parameter;
  distance = kNotMeasured;
  // A non-zero return also covers a foot on the face's boundary. The distance may already be
  // written by then, so the caller must not use it when this function returns false.
  if (PrivGetMinDistanceFace_2(factory, &point, &face, nullptr, &surface, &distance, &parameter) != 0) return false;
  QORMathDirection normal;
  // The normal is taken at the foot, so this test needs the surface and the parameter that the
  // distance call has just filled. A failure inside the test passes the face over just as a wrong
  // angle does.
  if (filters.normal && GetNormalTest(&direction, body, face, surface, &parameter, &normal) != 0) return false;
  short position = 0;
  return GetPtInsideFaceTest(factory, &point, face, &parameter, &position) == 0;
}

}  // namespace

// Each point gets one full scan of the candidates through MeasureFace, and its accepted face is
// recorded before the next point is looked at. The search distance is used as given: box margin,
// early stop and acceptance all scale with it.
int GetFacesFromPoint(const QORGeomRerouteMode* mode, double distance, QORGeoFactory_var factory, int pointCount,
                      QORCartesianPoint** points, QORMathDirection* directions, QORBody* body,
                      QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCellListOut& cells,
                      QORDistanceListOut& distances) {
  // Both arrays must hold pointCount entries. The directions are required even with the normal
  // filter off, because an entry is passed on for each candidate measured.
  if (!factory || !points || !directions || !body || !cellsToSearchIn || !mode || pointCount < 1)
    return Failed(kFaces, kInvalidInput, 9001);
  try {
    const QORListPtrQORCell& candidates = cellsToSearchIn->Cells;
    if (candidates.Size() < 1) return Failed(kFaces, kInvalidInput, 9002);
    const FaceFilters filters{mode->Filter01_BoiteEncombrementActive != 0, mode->Filter03_TangenteActive != 0};
    for (int index = 0; index < pointCount; ++index) {
      QORCartesianPoint* point = points[index];
      if (!point) return Failed(kFaces, kInvalidInput, 9003);
      QORGeomRerouteCandidates::Nearest nearest{kNoBest, kNoSecond};
      bool stopped = false;
      for (QORCell* face : candidates) {
        double measured = kNotMeasured;
        // A null candidate or one that a filter or an operator turns down is skipped, and the scan
        // goes on with the next one.
        if (!face ||
            !MeasureFace(filters, factory, body, point, directions[index], face, kBoxMargin * distance, measured))
          continue;
        // The assignment inside the condition is meant: the flag must outlive the loop, since the
        // acceptance test below takes an early stop as enough by itself.
        if (nearest.Offer(face, measured) && (stopped = measured < kEarlyStop * distance)) break;
      }
      // One point without an accepted face ends the whole call, and what was recorded for the
      // points before it is not taken back here.
      if (!nearest.cell || !(stopped || nearest.IsNearOrSeparated(distance, kSeparation)))
        return Failed(kFaces, kNoneAccepted, 9006);
      QORGeomRerouteCandidates::Record(cells, distances, nearest.cell, nearest.best);
    }
    return kSuccess;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return Failed(kFaces, kCaught, 9099);
  }
}

// Works like the multi-point search for one point given by coordinates. The measuring functions
// want a kernel point, so one is made in the factory for the length of the search.
int GetFaceFromPoint(const QORRawCollint* filterList, double distance, QORGeoFactory_var factory,
                     const QORMathPoint& point, const QORMathDirection& direction, QORBody_var& body,
                     QORListPtrQORCell* candidates, QORCell_var& cell, double& cellDistance) {
  // Reset ahead of the checks, so that a failing return leaves a null cell and an infinite
  // distance instead of the caller's old values.
  cell = {};
  cellDistance = QORMathInfinite;
  // Four entries are demanded although just the first and third are read here; the list counts
  // from one.
  if (!factory || !body || !candidates || candidates->IsEmpty() || !filterList || filterList->Size() < 4)
    return Failed(kFace, kInvalidInput, 9001);
  try {
    const QORPoint_var made = factory->CreatePoint(point);
    // The point of the search cannot be made: a failure, not a search that found nothing.
    if (!made) return Failed(kFace, kCannotCreate, 9007);
    // Lives until the try block is left, so success, the refusal below and a throw all end it in
    // the same way.
    const QORGeomRerouteCandidates::Temporary removal(factory.Get(), made.Get());
    const FaceFilters filters{(*filterList)[1] != 0, (*filterList)[3] != 0};
    QORGeomRerouteCandidates::Nearest nearest{kNoBest, kNoSecond};
    bool stopped = false;
    // The older form scans from the last candidate: of two faces at one distance it keeps the later.
    for (int position = candidates->Size(); position >= 1 && !stopped; --position) {
      QORCell* face = (*candidates)[position];
      double measured = kNotMeasured;
      if (!face ||
          !MeasureFace(filters, factory, body.Get(), made.Get(), direction, face, kBoxMargin * distance, measured))
        continue;
      if (nearest.Offer(face, measured)) stopped = measured < kEarlyStop * distance;
    }
    // As in the multi-point form, a best face at exactly the search distance is held to separation.
    const bool separated =
        nearest.best >= distance && nearest.second > kSeparation * nearest.best && nearest.improvements >= 2;
    // With a search distance of 1, a best of 0.8 is taken at once. A best of 1.2 needs a second
    // above 6 and at least two improvements: a second of 7 passes, one of 5 is refused. Without
    // two improvements, a best at or beyond the search distance is refused whatever its second.
    if (!nearest.cell || !(stopped || nearest.best < distance || separated)) return Failed(kFace, kNoneAccepted, 9006);
    cell = QORCell_var(nearest.cell);
    cellDistance = nearest.best;
    return kSuccess;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return Failed(kFace, kCaught, 9099);
  }
}

// Measures against the face's surface with the face as domain. It has no check on where the foot
// lies, so unlike PrivGetMinDistanceFace_2 it does not refuse a foot on the boundary. Orientation,
// surface, distance and parameter may each be null when not wanted.
int PrivGetMinDistanceFace(QORGeoFactory_var factory, QORCartesianPoint** point, QORCell** face, short* orientation,
                           QORSurface** surface, double* distance, QORSurParam* parameter) {
  if (surface) *surface = nullptr;
  // A null cell and a cell that is no face both end as null here and share the code 9001.
  auto* cell = face ? dynamic_cast<QORFace*>(*face) : nullptr;
  if (!point || !*point || !cell || !factory) return kMinDistance.Leave(9001), 9001;
  try {
    const QORSurface_var carrier = As<QORSurface>(cell->GetGeometry());
    if (orientation) *orientation = static_cast<short>(cell->GetOrientationToSurface());
    if (!carrier) return kMinDistance.Leave(9002), 9002;
    // The caller gets a bare pointer without a hold of its own. It is set before the operator
    // runs, so it can be non-null on a failing return.
    if (surface) *surface = carrier.Get();
    const QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
    if (!configuration) return kMinDistance.Leave(9003), 9003;
    const std::unique_ptr<QORDistanceMinOperator> minimum =
        QORRZLCreateDistanceMin(factory.Get(), configuration.Get(), *point, carrier.Get(), true, 0);
    if (!minimum) return kMinDistance.Leave(9004), 9004;
    // The operator was made on the surface alone, so the face has to be set before Run for it to
    // count in the result.
    minimum->SetDomain(cell);
    minimum->Run();
    if (parameter) minimum->GetParams(parameter->u, parameter->v);
    if (distance) *distance = minimum->GetDistance();
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kMinDistance.Leave(9005), 9005;
  }
}

// Measures between cells: the point becomes a vertex of a temporary body, and the operator runs
// from that vertex to the face. This lets it ask which part of the face carries the foot.
int PrivGetMinDistanceFace_2(QORGeoFactory_var factory, QORCartesianPoint** point, QORCell** face, short* orientation,
                             QORSurface** surface, double* distance, QORSurParam* parameter) {
  if (surface) *surface = nullptr;
  auto* cell = face ? dynamic_cast<QORFace*>(*face) : nullptr;
  if (!point || !*point || !cell || !factory) return kMinDistanceTopo.Leave(9001), 9001;
  try {
    // The vertex is built on a copy, so the caller's own point does not become part of the
    // temporary body.
    const QORPoint_var copy = factory->CreatePoint((*point)->GetMathPoint());
    if (!copy) return kMinDistanceTopo.Leave(9003), 9003;
    QORTopData topData;
    const auto made = QORPGMCreateTopVertex(factory.Get(), &topData, copy.Get());
    if (made) made->Run();
    const QORBody_var temporary = made ? made->GetResult() : QORBody_var();
    const QORGeomRerouteCandidates::Temporary removePoint(factory.Get(), copy.Get());
    // Both guards stand before the check of the body, so the copied point is covered even when no
    // body was made. Locals end in reverse order: first the operator, then the body's guard, then
    // the point's.
    const QORGeomRerouteCandidates::Temporary removeBody(factory.Get(), temporary.Get());
    if (!temporary) return kMinDistanceTopo.Leave(9002), 9002;
    const QORListPtrQORCell vertices = temporary->GetAllCells(0);
    // Kernel lists count from one, so this is the first vertex.
    QORCell* vertex = vertices.IsEmpty() ? nullptr : vertices[1];
    if (!vertex) return kMinDistanceTopo.Leave(9004), 9004;
    const std::unique_ptr<QORDistanceMinOperator> minimum = QORPGMCreateDistanceMinTopo(factory.Get(), vertex, cell, 1);
    if (!minimum) return kMinDistanceTopo.Leave(9005), 9005;
    minimum->Run();
    // Written before the checks that follow, so after 9007 or 9008 the distance is set while the
    // parameter is not.
    if (distance) *distance = minimum->GetDistance();
    const QORSurface_var carrier = As<QORSurface>(cell->GetGeometry());
    if (orientation) *orientation = static_cast<short>(cell->GetOrientationToSurface());
    if (!carrier) return kMinDistanceTopo.Leave(9007), 9007;
    if (surface) *surface = carrier.Get();
    // A foot on the face's boundary is no point of its surface's inside.
    if (minimum->GetSecondSupportDimension() != kOnSurface) return kMinDistanceTopo.Leave(9008), 9008;
    if (parameter) minimum->GetParams(parameter->u, parameter->v);
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kMinDistanceTopo.Leave(9009), 9009;
  }
}

// Returns 0 when the normal agrees, 1 when it does not, and another result when the test could not
// be made. The body is only checked for null. The normal handed out is the surface's own, without
// regard to the face's orientation, and is given even when the test fails.
int GetNormalTest(const QORMathDirection* direction, QORBody* body, QORCell* face, QORSurface* surface,
                  const QORSurParam* parameter, QORMathDirection* normal) {
  if (!direction || !body || !face || !surface || !parameter) return kNormal.Leave(9001), kInvalidInput;
  try {
    const QORMathDirection own = surface->EvalNormal(parameter->u, parameter->v);
    if (normal) *normal = own;
    const double product = QORMathVector(*direction) * QORMathVector(own);
    // Squaring drops the sign, so a normal pointing the opposite way agrees too: a product of
    // -0.95 gives 0.9025 and passes, while 0.9 gives 0.81 and does not.
    return product * product < kNormalThreshold ? 1 : 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kNormal.Leave(9002), kCaught;
  }
}

// Classifies the parameter pair on the face; the point itself is only checked for null. The pair
// must therefore come from the same face's surface.
int GetPtInsideFaceTest(QORGeoFactory_var factory, QORCartesianPoint** point, QORCell* face,
                        const QORSurParam* parameter, short* position) {
  // Set first, so a return before the classifier has answered reads as outside.
  if (position) *position = QORPositionPtFaceOperator::Outside;
  auto* cell = dynamic_cast<QORFace*>(face);
  if (!point || !*point || !cell || !parameter || !factory) return kInside.Leave(9001), 9001;
  try {
    const std::unique_ptr<QORPositionPtFaceOperator> classifier =
        QORRZLCreatePositionPtFaceOperator(factory.Get(), parameter->u, parameter->v, cell);
    if (!classifier) return kInside.Leave(9002), 9002;
    classifier->Run();
    const int found = classifier->GetPosition();
    if (position) *position = static_cast<short>(found);
    // Only Outside is turned down; any other position the operator reports counts as inside.
    if (found == QORPositionPtFaceOperator::Outside) return kInside.Leave(9003), 9003;
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kInside.Leave(9004), 9004;
  }
}
