// Whether two wires are one: by their cells and orientations, else by their measures and deviation.

#include <algorithm>
#include <cmath>
#include <memory>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORTopologicalDeviation.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORMfReroute/src/QORMfWireEnds.h"
#include "Kivaform/QORMfReroute/src/QORZvrGeomUtilContext.h"

namespace {

// Decides whether two wires are the same and in which sense: 1 for the same sense, -1 for opposite
// senses, 0 for no match. CompareWireBodies reads cells and orientations from both bodies and
// hands them to ComparePseudoWireBodies, which pairs the cells and, for closed wires, tries once
// more from another starting cell. Only when that gives 0 are lengths, ends and deviation
// compared. A result of 0 comes with S_OK, so callers must read both the status and the result.
constexpr QORTrail kPseudoWires{"QORZvrGeomUtil::ComparePseudoWireBodies"};
constexpr QORTrail kWires{"QORZvrGeomUtil::CompareWireBodies"};

/// How the cells of two wires match, position by position, in the same and in the reverse order.
struct CellMatch {
  int sameOrder = 0, reverseOrder = 0, equal = 0, opposite = 0;
};

// Cells match by pointer identity, not by shape. The four lists must have the same size, which
// ComparePseudoWireBodies checks before the call.
CellMatch MatchCells(const QORListPtrQORCell& cellsA, const QORListPtrQORCell& cellsB,
                     const QORRawCollint& orientationsA, const QORRawCollint& orientationsB) {
  CellMatch match;
  const int count = cellsA.Size();
  auto compare = [&](int a, int b) {
    // Orientations are tallied only for paired cells, so a total equal to the cell count means
    // that every cell was paired and agreed.
    if (orientationsA[a] == orientationsB[b]) ++match.equal;
    if (orientationsA[a] == -orientationsB[b]) ++match.opposite;
  };
  for (int position = 1; position <= count; ++position) {
    // Lists are 1-based: with 5 cells, position 2 is mirrored by 4 and position 3 by itself.
    const int mirror = count + 1 - position;
    if (cellsA[position] == cellsB[position]) {
      ++match.sameOrder;
      // The middle cell of an odd count faces itself in both orders. Without this line a reversed
      // wire of 3 cells would reach only 2 in `reverseOrder`.
      if (position == mirror) ++match.reverseOrder;
      compare(position, position);
    } else if (cellsA[position] == cellsB[mirror]) {
      ++match.reverseOrder;
      compare(position, mirror);
    }
  }
  return match;
}

/// Where the second closed wire must start to be compared again: the place of A's first cell, else of its
/// last one within 1..n-1; 0 for none.
int RotationStart(const QORListPtrQORCell& cellsA, const QORListPtrQORCell& cellsB) {
  const int count = cellsA.Size();
  int start = cellsB.Locate(cellsA[1]);
  // Place 1 is no use as a start, since rotating from it would leave the list unchanged.
  if (start < 2) {
    // This serves a second wire that begins on the same cell but runs the other way. For A = (a,
    // b, c) and B = (a, c, b), a is at 1 and c at 2; starting B at 2 gives (c, b, a), which is A
    // in reverse order.
    start = cellsB.Locate(cellsA[count]);
    if (start < 1 || start > count - 1) return 0;
  }
  return start;
}

template <class List>
List Rotated(const List& list, int start) {
  List rotated;
  // The index wraps round within 1..n. For (a, b, c, d) and start 3 the places read are 3, 4, 1,
  // 2, giving (c, d, a, b). An empty list never enters the loop, so the remainder by its size is
  // not evaluated.
  for (int offset = 0; offset < list.Size(); ++offset) rotated.Append(list[(start - 1 + offset) % list.Size() + 1]);
  return rotated;
}

/// A wire body's one domain: its closure, its edges and their orientations in domain order. 0, or the code
/// of what the body lacks.
int ReadWire(QORBody* body, int& closed, QORListPtrQORCell& cells, QORRawCollint& orientations) {
  if (body->GetNbDomains() != 1) return 9404;
  if (body->GetHighDimension() != 1) return 9405;
  // A wire and nothing else: its lowest dimension is its highest.
  if (body->GetLowDimension() != 1) return 9406;
  QORDomain* domain = body->GetDomain(1);
  if (!domain) return 9420;
  closed = domain->IsClosed();
  for (QORCell* cell : domain->GetCells(1)) {
    if (!cell) return 9424;
    // Cell and orientation are appended together, so the same position in both lists speaks of the
    // same edge.
    cells.Append(cell);
    orientations.Append(domain->GetCellOrientation(cell));
  }
  return 0;
}

/// The two ends of an open wire, where the chain of its edges starts and where it ends: the sign of the
/// comparison rests on which end is which.
int WireEnds(QORBody* body, QORMathPoint ends[2]) {
  QORDomain* domain = body->GetDomain(1);
  if (!domain) return 9412;
  const QORMfWireEnds path = QORMfWireEnds::Of(domain);
  if (!path.start || !path.end) return 9413;
  // Each vertex must have its point before its coordinates are read.
  if (!path.start->GetPoint() || !path.end->GetPoint()) return 9414;
  ends[0] = path.start->GetMathPoint();
  ends[1] = path.end->GetMathPoint();
  return 0;
}

/// The comparison by measures: lengths, then the ends of open wires, then the deviation. 0, or a code.
int CompareGeometrically(QORTopData* data, QORGeoFactory* factory, QORBody* first, QORBody* second, bool open,
                         double tolerance, int& result) {
  const std::unique_ptr<QORDynMassProperties3D> firstMass = QORDynCreateMassProperties3D(first);
  const std::unique_ptr<QORDynMassProperties3D> secondMass = QORDynCreateMassProperties3D(second);
  if (!firstMass || !secondMass) return 9407;
  const double firstLength = firstMass->GetLength(), secondLength = secondMass->GetLength();
  // Written as a negated comparison so that a length that is not a number is refused along with
  // zero and negative ones. The divisions below need both lengths positive.
  if (!(firstLength > 0) || !(secondLength > 0)) return 9408;
  const double mean = (firstLength + secondLength) / 2;
  // Lengths of 100 and 103 differ by about 0.029 of the second one, so a tolerance of 0.02 ends
  // here. `result` then keeps the 0 set by the caller.
  if (std::abs(1 - firstLength / secondLength) > tolerance) return 0;
  bool reversed = false;
  // Ends are compared only when both wires are open. Otherwise `reversed` stays false and this
  // comparison can give 1 or 0 but not -1.
  if (open) {
    QORMathPoint ends1[2], ends2[2];
    if (const int failure = WireEnds(first, ends1)) return failure;
    if (const int failure = WireEnds(second, ends2)) return failure;
    const double d12 = ends1[0].DistanceTo(ends2[1]), d11 = ends1[0].DistanceTo(ends2[0]);
    const double d21 = ends1[1].DistanceTo(ends2[0]), d22 = ends1[1].DistanceTo(ends2[1]);
    double near1 = d11, near2 = d22;
    // The crossed pairing is taken only if it is nearer at both ends; otherwise start stays paired
    // with start and end with end.
    if (d12 < d11 && d21 < d22) {
      reversed = true;
      near1 = d12;
      near2 = d21;
    }
    // The farther pair decides, so both ends must agree. With a mean length of 200 and a tolerance
    // of 0.01, neither gap may exceed 2.
    if (std::max(near1, near2) / mean > tolerance) return 0;
  }
  const std::unique_ptr<QORTopologicalDeviation> deviation =
      QORPGMCreateTopologicalDeviation(factory, data, first, second, mean * tolerance, 1);
  if (!deviation) return 9441;
  deviation->Run();
  // The deviation says whether the wires coincide; the sign comes from the pairing of the ends
  // above.
  if (deviation->GetDeviation() / mean <= tolerance) result = reversed ? -1 : 1;
  return 0;
}

}  // namespace

HRESULT QORZvrGeomUtil::ComparePseudoWireBodies(const QORListPtrQORCell& cellsA, const QORListPtrQORCell& cellsB,
                                                const QORRawCollint& orientationsA, const QORRawCollint& orientationsB,
                                                int closedA, int closedB, int& result, int alreadyRotated) {
  result = 0;
  const int count = cellsA.Size();
  // Different counts or empty lists are a plain "no match" and not a failure.
  if (count != cellsB.Size() || count == 0) return S_OK;
  if (orientationsA.Size() != count || orientationsB.Size() != count) return S_OK;
  const CellMatch match = MatchCells(cellsA, cellsB, orientationsA, orientationsB);
  // The order only proves that all cells are paired; the sign comes from the orientations alone.
  // If some agree and others are opposite, neither total reaches the count and the result stays 0.
  if (match.sameOrder == count || match.reverseOrder == count) {
    if (match.equal == count) result = 1;
    if (match.opposite == count) result = -1;
  }
  // Two closed wires may list the same loop from different cells, hence the second try.
  // `alreadyRotated` holds the recursion to one level.
  if (result != 0 || !closedA || !closedB || alreadyRotated) return S_OK;
  const int start = RotationStart(cellsA, cellsB);
  if (start == 0) return S_OK;
  // Cells and orientations are rotated from the same start so that they stay paired.
  if (FAILED(ComparePseudoWireBodies(cellsA, Rotated(cellsB, start), orientationsA, Rotated(orientationsB, start),
                                     closedA, closedB, result, 1)))
    return kPseudoWires.Fail(9481);
  return S_OK;
}

HRESULT QORZvrGeomUtil::CompareWireBodies(QORTopData* data, QORGeoFactory* factory, QORBody* first, QORBody* second,
                                          int factor, double tolerance, int& result, int* firstClosed,
                                          int* secondClosed, QORListPtrQORCell* secondCells,
                                          QORRawCollint* secondOrientations) {
  result = 0;
  // The value -1 tells the caller that the closure was not read. It remains after an early
  // failure, and also when both arguments are the same body.
  if (firstClosed) *firstClosed = -1;
  if (secondClosed) *secondClosed = -1;
  try {
    if (!first || !second) return kWires.Fail(9401);
    double bound = QORZvrGeomTolerances::Relative();
    // A factor of 1 to 10 scales the caller's tolerance, so 3 with 0.01 gives a bound of 0.03. A
    // factor of 0 ignores `tolerance` and keeps the default, and other values are refused.
    if (factor >= 1 && factor <= 10) {
      if (tolerance < 0) return kWires.Fail(9402);
      bound = factor * tolerance;
    } else if (factor != 0) {
      return kWires.Fail(94021);
    }
    if (first == second) return result = 1, S_OK;
    const QORZvrGeomTopData topData(data);
    if (!topData.Get()) return kWires.Fail(9403);
    int closed[2] = {0, 0};
    QORListPtrQORCell cells[2];
    QORRawCollint orientations[2];
    QORBody* bodies[2] = {first, second};
    for (int index = 0; index < 2; ++index)
      if (const int failure = ReadWire(bodies[index], closed[index], cells[index], orientations[index]))
        return kWires.Fail(failure);
    if (firstClosed) *firstClosed = closed[0];
    if (secondClosed) *secondClosed = closed[1];
    // The caller's lists replace those read from the second body only when both are given. The
    // closure flag and the comparison by measures still use the body itself.
    if (secondCells && secondOrientations) {
      if (secondCells->Size() != secondOrientations->Size()) return kWires.Fail(9431);
      cells[1] = *secondCells;
      orientations[1] = *secondOrientations;
    }
    if (FAILED(ComparePseudoWireBodies(cells[0], cells[1], orientations[0], orientations[1], closed[0], closed[1],
                                       result, 0)))
      return kWires.Fail(secondCells ? 9435 : 9433);
    if (result != 0) return S_OK;
    if (const int failure = CompareGeometrically(topData.Get(), factory ? factory : first->GetFactory(), first, second,
                                                 !closed[0] && !closed[1], bound, result))
      return kWires.Fail(failure);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The result is cleared again so that a value set before the exception does not go out with a
    // failure.
    result = 0;
    return kWires.Fail(9499);
  }
}
