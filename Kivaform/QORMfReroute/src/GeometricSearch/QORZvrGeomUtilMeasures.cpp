// Lengths, centres and matching measures of cells and bodies.

#include <cmath>
#include <memory>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORMfReroute/src/QORZvrGeomUtilContext.h"

namespace {

// Measures edges, faces and bodies through mass properties, and looks in a list for cells that
// measure like a given one. The public methods reset their scalar or list results, then run their
// work inside Guard and leave with S_OK or a numbered failure. MinorLengthEdge and
// CumulLengthCellEdges both rest on ExactLengthEdge, while FindMatchingCell measures the reference
// and then has MatchCandidates measure the candidates. No state is kept between calls.
constexpr QORTrail kGravityCenter{"QORZvrGeomUtil::GetTheGravityCenter"};
constexpr QORTrail kExactLength{"QORZvrGeomUtil::ExactLengthEdge"};
constexpr QORTrail kCumulLength{"QORZvrGeomUtil::CumulLengthCellEdges"};
constexpr QORTrail kMinorLength{"QORZvrGeomUtil::MinorLengthEdge"};
constexpr QORTrail kMatchingCell{"QORZvrGeomUtil::FindMatchingCell"};

// A body is tried first and anything else goes through CellOf. An object that is neither gives
// null, which the caller has to test before reading any property.
std::unique_ptr<QORDynMassProperties3D> MassOf(QORGeometry* object) {
  if (auto* body = dynamic_cast<QORBody*>(object)) return QORDynCreateMassProperties3D(body);
  if (auto* cell = CellOf(object)) return QORDynCreateMassProperties3D(cell);
  return nullptr;
}

/// The single vertex of a body of dimension 0 with one vertex, else null; `empty` when that vertex is null.
bool IsSingleVertex(QORGeometry* object, QORVertex*& vertex) {
  auto* body = dynamic_cast<QORBody*>(object);
  // The count is checked before the list is read, so that place 1, the first in these 1-based
  // lists, exists.
  if (!body || body->GetHighDimension() != 0 || body->GetNbCells(0) != 1) return false;
  // The answer is still true when this cast gives null, so the caller must test the vertex itself.
  vertex = dynamic_cast<QORVertex*>(body->GetAllCells(0)[1]);
  return true;
}

/// A cell's measure for matching: an edge's length, a face's wet area; with its centre.
struct CellMeasure {
  double measure = 0;
  QORMathPoint centre;
};

// The flag `edge` must agree with the real kind of the cell, which both callers establish by a
// cast first. On false, `measured` is left as it came.
bool Measure(QORCell* cell, bool edge, CellMeasure& measured) {
  const std::unique_ptr<QORDynMassProperties3D> mass = QORDynCreateMassProperties3D(cell);
  if (!mass) return false;
  measured.measure = edge ? mass->GetLength() : mass->GetWetArea();
  measured.centre = mass->GetCenterOfGravity();
  return true;
}

/// The positions of the matching candidates (of the close ones when any), or a failure code.
int MatchCandidates(const CellMeasure& reference, bool edge, const QORListPtrQORCell& candidates,
                    QORRawCollint& positions) {
  // The one value serves twice below: as a ratio between measures, and as a plain distance between
  // centres.
  const double relative = QORZvrGeomTolerances::Relative();
  QORRawCollint matches, close;
  for (int position = 1; position <= candidates.Size(); ++position) {
    QORCell* candidate = candidates[position];
    const bool sameKind =
        edge ? dynamic_cast<QOREdge*>(candidate) != nullptr : dynamic_cast<QORFace*>(candidate) != nullptr;
    CellMeasure measured;
    // A null candidate, or one of another kind than the reference, ends the whole search with a
    // failure; it is not skipped.
    if (!sameKind || !Measure(candidate, edge, measured)) return edge ? 9311 : 9315;
    // The gap is taken relative to the reference. With a reference of 50 and a bound of 0.01, a
    // candidate of 50.4 gives 0.008 and is kept, while 51 gives 0.02 and is passed over. The
    // division relies on FindMatchingCell having turned away references under the minimum.
    if (std::abs(measured.measure - reference.measure) / reference.measure >= relative) continue;
    matches.Append(position);
    if (measured.centre.DistanceTo(reference.centre) < relative) close.Append(position);
  }
  if (matches.IsEmpty()) return 9321;
  // Closeness of centres only narrows the result. Matches 2, 5 and 7 with 5 close give 5 alone;
  // with none close, all three are returned.
  positions = close.IsEmpty() ? matches : close;
  return 0;
}

}  // namespace

HRESULT QORZvrGeomUtil::GetTheGravityCenter(QORTopData* data, QORGeometry* object, QORMathPoint& centre, double* volume,
                                            double* area, double* length, QORMath3x3Matrix* inertia) {
  // The optional results are cleared ahead of every check, so a failure leaves zeros in them.
  // `centre` is not cleared and keeps the caller's value until one is computed.
  for (double* value : {volume, area, length})
    if (value) *value = 0;
  if (inertia) *inertia = QORMath3x3Matrix();
  return kGravityCenter.Guard(9599, [&] {
    // The casts also turn away a null object. A vertex is accepted only when wrapped in a body,
    // not as a bare cell.
    if (!dynamic_cast<QORBody*>(object) && !dynamic_cast<QORFace*>(object) && !dynamic_cast<QOREdge*>(object))
      return kGravityCenter.Fail(9501);
    const QORZvrGeomTopData topData(data);
    // The test is on what the wrapper yields and not on `data`, which ChooseBestCellVersusBody
    // passes as null.
    if (!topData.Get()) return kGravityCenter.Fail(9502);
    QORVertex* vertex = nullptr;
    // A lone point takes its centre straight from the vertex and needs no mass properties. Volume,
    // area, length and inertia keep the values they were reset to.
    if (IsSingleVertex(object, vertex)) {
      if (!vertex) return kGravityCenter.Fail(9504);
      centre = vertex->GetMathPoint();
      return S_OK;
    }
    const std::unique_ptr<QORDynMassProperties3D> mass = MassOf(object);
    if (!mass) return kGravityCenter.Fail(9503);
    centre = mass->GetCenterOfGravity();
    if (volume) *volume = mass->GetVolume();
    if (area) *area = mass->GetWetArea();
    if (length) *length = mass->GetLength();
    if (inertia) *inertia = mass->GetInertiaMatrix();
    return S_OK;
  });
}

HRESULT QORZvrGeomUtil::ExactLengthEdge(QORTopData* data, QOREdge* edge, double& length) {
  length = 0;
  return kExactLength.Guard(9199, [&] {
    if (!edge) return kExactLength.Fail(9101);
    const QORZvrGeomTopData topData(data);
    if (!topData.Get()) return kExactLength.Fail(9102);
    const std::unique_ptr<QORDynMassProperties3D> mass = QORDynCreateMassProperties3D(edge);
    if (!mass) return kExactLength.Fail(9103);
    length = mass->GetLength();
    return S_OK;
  });
}

HRESULT QORZvrGeomUtil::CumulLengthCellEdges(QORTopData* data, const QORListPtrQORCell& edges, double& length) {
  length = 0;
  return kCumulLength.Guard(9299, [&] {
    const QORZvrGeomTopData topData(data);
    if (!topData.Get()) return kCumulLength.Fail(9201);
    // An empty list gives 0 with S_OK, and an edge listed twice is counted twice.
    for (QORCell* cell : edges) {
      double one = 0;
      // A cell that is not an edge becomes null in the cast, which ExactLengthEdge refuses, so it
      // stops the sum instead of being left out.
      if (FAILED(ExactLengthEdge(data, dynamic_cast<QOREdge*>(cell), one))) return kCumulLength.Fail(9202);
      length += one;
    }
    return S_OK;
  });
}

// Finds out cheaply whether an edge reaches a threshold. The result may be the chord instead of
// the length, so it is fit for comparing with the threshold and not for summing. A half circle of
// radius 10 with a threshold of 5 returns its chord, 20, though its length is about 31.4.
HRESULT QORZvrGeomUtil::MinorLengthEdge(QORTopData* data, QOREdge* edge, double threshold, double& length) {
  length = 0;
  return kMinorLength.Guard(9099, [&] {
    if (!edge) return kMinorLength.Fail(9001);
    // A zero or negative threshold selects the default length tolerance.
    const double bound = threshold > 0 ? threshold : QORZvrGeomTolerances::Length();
    QORMathPoint start, end;
    // When the extremities cannot be evaluated the chord counts as 0, which sends the edge to the
    // exact measure below.
    const double chord = QORPGMTopTools::EvalExtremities(edge, start, end) ? start.DistanceTo(end) : 0;
    // The chord is below the length; where it is short the edge may still be long (a closed edge).
    if (chord >= bound) {
      length = chord;
      return S_OK;
    }
    if (FAILED(ExactLengthEdge(data, edge, length))) return kMinorLength.Fail(9002);
    return S_OK;
  });
}

HRESULT QORZvrGeomUtil::FindMatchingCell(QORTopData* data, QORCell* cell, const QORListPtrQORCell& candidates,
                                         QORRawCollint& positions) {
  positions.RemoveAll();
  return kMatchingCell.Guard(9399, [&] {
    if (!cell) return kMatchingCell.Fail(9301);
    // This flag picks the measure, the minimum and the failure codes for the rest of the search.
    const bool edge = dynamic_cast<QOREdge*>(cell) != nullptr;
    if (!edge && !dynamic_cast<QORFace*>(cell)) return kMatchingCell.Fail(9302);
    const QORZvrGeomTopData topData(data);
    if (!topData.Get()) return kMatchingCell.Fail(9303);
    CellMeasure reference;
    if (!Measure(cell, edge, reference)) return kMatchingCell.Fail(edge ? 9304 : 9305);
    const double minimum = edge ? QORZvrGeomTolerances::ReferenceEdge() : QORZvrGeomTolerances::ReferenceArea();
    // A reference that is too small is refused here because MatchCandidates divides by its
    // measure.
    if (reference.measure < minimum) return kMatchingCell.Fail(9306);
    if (const int failure = MatchCandidates(reference, edge, candidates, positions)) {
      positions.RemoveAll();
      return kMatchingCell.Fail(failure);
    }
    // Packs both counts in one number: 12 candidates with 3 positions found give -12003.
    QORSysBftier(-(1000 * candidates.Size()) - positions.Size(), "QORZvrGeomUtil::FindMatchingCell resultat trouve", 0);
    return S_OK;
  });
}
