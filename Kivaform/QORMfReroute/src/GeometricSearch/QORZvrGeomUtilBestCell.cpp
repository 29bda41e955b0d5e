// The candidate edge nearest to a reference point of a body, ties broken on coordinates.

#include <cmath>
#include <memory>
#include <vector>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Math/QORMathConstant.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORMfReroute/src/QORZvrGeomUtilContext.h"

namespace {

constexpr QORTrail kBestCell{"QORZvrGeomUtil::ChooseBestCellVersusBody"};
/// Where a candidate too short to count is put: beyond every real one.
constexpr double kInfinity = QORMathInfinite;

enum ReferenceMode : int { GravityCentre = 0, BoxCentre = 1, Origin = 2 };

/// The criterion of a choice by distance alone, per mode.
constexpr int kDistanceCriteria[3] = {11, 12, 13};
/// The base criterion of the coordinate passes: in the body's frame (per mode), or in absolute coordinates.
constexpr int kFrameBases[2] = {20, 24};
constexpr int kAbsoluteBase = 30;

struct Candidate {
  int position;
  double distance;
  QORMathPoint point;
};

int ReferencePoint(QORBody* body, int mode, QORMathPoint& reference) {
  switch (mode) {
    case GravityCentre:
      return FAILED(QORZvrGeomUtil::GetTheGravityCenter(nullptr, body, reference)) ? 9605 : 0;
    case BoxCentre: {
      const QORMathBox box = body->GetBoundingBox();
      if (box.IsEmpty()) return 9606;
      reference = box.GetCenter();
      return 0;
    }
    default:
      reference = QORMathPoint(0, 0, 0);
      return 0;
  }
}

/// Each candidate's centre and distance to the reference; an edge too short to count lies at infinity.
int MeasureCandidates(const QORListPtrQORCell& cells, const QORMathPoint& reference, std::vector<Candidate>& all) {
  const double length = QORZvrGeomTolerances::Length();
  for (int position = 1; position <= cells.Size(); ++position) {
    auto* edge = dynamic_cast<QOREdge*>(cells[position]);
    if (!edge) return 9615;
    double minor = 0;
    if (FAILED(QORZvrGeomUtil::MinorLengthEdge(nullptr, edge, length, minor))) return 9616;
    Candidate candidate{position, kInfinity, QORMathPoint(kInfinity, kInfinity, kInfinity)};
    if (minor >= length) {
      if (FAILED(QORZvrGeomUtil::GetTheGravityCenter(nullptr, edge, candidate.point))) return 9617;
      candidate.distance = candidate.point.DistanceTo(reference);
    }
    all.push_back(candidate);
  }
  return 0;
}

/// The candidates within the tie tolerance of the smallest value of `key` (a later equal value is the best).
template <class Key>
std::vector<Candidate> Nearest(const std::vector<Candidate>& among, Key key) {
  const double tie = QORZvrGeomTolerances::Tie();
  double best = kInfinity * 10;
  for (const Candidate& candidate : among)
    if (key(candidate) <= best) best = key(candidate);
  std::vector<Candidate> kept;
  for (const Candidate& candidate : among)
    if (std::abs(best - key(candidate)) <= tie) kept.push_back(candidate);
  return kept;
}

/// The local frame of modes 0 and 1: the principal axes of the body's inertia, or the unit axes. It maps p to
/// M⁻¹·p - R, and is used only when it maps R to the origin.
bool LocalFrame(QORBody* body, int mode, const QORMathPoint& reference, QORMath3x3Matrix& inverse) {
  QORMathVector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (mode == GravityCentre) {
    const std::unique_ptr<QORDynMassProperties3D> mass = QORDynCreateMassProperties3D(body);
    double moments[3];
    mass->GetInertiaPrincipal(moments, axes);
    for (const QORMathVector& axis : axes)
      if (axis.Norm() == 0) return false;
  }
  QORMath3x3Matrix matrix(axes[0], axes[1], axes[2]);
  if (matrix.Determinant() < 0.001) matrix = QORMath3x3Matrix(axes[0], axes[1], axes[2] * -1);
  if (!matrix.IsInvertible()) return false;
  inverse = matrix.Inverse();
  const QORMathVector mapped = inverse * (reference - QORMathO) - (reference - QORMathO);
  return mapped.Norm() <= QORZvrGeomTolerances::Tie();
}

/// The coordinate passes on x, y and z; the chosen position with its criterion, or 0 when several remain.
int ChooseByCoordinates(std::vector<Candidate> remaining, int base, int& criterion) {
  auto x = [](const Candidate& c) { return c.point.GetX(); };
  auto y = [](const Candidate& c) { return c.point.GetY(); };
  auto z = [](const Candidate& c) { return c.point.GetZ(); };
  remaining = Nearest(remaining, x);
  if (remaining.size() == 1) return criterion = base + 1, remaining[0].position;
  remaining = Nearest(remaining, y);
  if (remaining.size() == 1) return criterion = base + 2, remaining[0].position;
  remaining = Nearest(remaining, z);
  if (remaining.size() == 1) return criterion = base + 3, remaining[0].position;
  return 0;
}

int Choose(const QORListPtrQORCell& cells, QORBody* body, int mode, int& index, int& criterion) {
  QORMathPoint reference;
  if (const int failure = ReferencePoint(body, mode, reference)) return failure;
  std::vector<Candidate> all;
  if (const int failure = MeasureCandidates(cells, reference, all)) return failure;
  std::vector<Candidate> nearest = Nearest(all, [](const Candidate& c) { return c.distance; });
  if (nearest.size() == 1) {
    index = nearest[0].position;
    criterion = kDistanceCriteria[mode];
    return 0;
  }
  int base = kAbsoluteBase;
  QORMath3x3Matrix inverse;
  if (mode != Origin) {
    if (LocalFrame(body, mode, reference, inverse)) {
      base = kFrameBases[mode];
      for (Candidate& candidate : nearest)
        candidate.point = QORMathO + (inverse * (candidate.point - QORMathO) - (reference - QORMathO));
    } else {
      QORSysBftier(-1346, "QORZvrGeomUtil::ChooseBestCellVersusBody cannot use BodyCGcoord", 0);
    }
  }
  index = ChooseByCoordinates(nearest, base, criterion);
  if (index == 0) return criterion = 0, 9631;
  return 0;
}

}  // namespace

HRESULT QORZvrGeomUtil::ChooseBestCellVersusBody(const QORListPtrQORCell& cells, QORBody* body, int mode, int& index,
                                                 int& criterion) {
  index = 0;
  criterion = 0;
  if (mode < 0) mode = GravityCentre;
  try {
    if (!body || cells.Size() < 2) return kBestCell.Fail(9601);
    if (mode > Origin) return kBestCell.Fail(9607);
    if (const int failure = Choose(cells, body, mode, index, criterion)) {
      index = 0;
      return kBestCell.Fail(failure);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    index = 0;
    criterion = 0;
    return kBestCell.Fail(9699);
  }
}
