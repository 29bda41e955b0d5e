// The edges where two sets of faces of a body meet, with the sense in which each face borders them.

#include "Host/Kernel/QORPGMTopGNCommonEdges.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "Host/Kernel/QORPGMTopTools.h"

namespace {

// Lists the edges along which a face of the first set meets a face of the second, with the sense
// of the edge in each face and the shell of the first face. The main function validates both sets,
// asks MeetAlong about each edge of the first set's faces, and writes the matches to four parallel
// lists. SenseIn combines the edge's side with the face's sense in its shell, so the senses are
// relative to the shell and not to the bare face.
bool IsFaceOf(const QORBody* body, const QORCell* cell) {
  return cell && cell->GetDimension() == 2 && body->ContainsCell(cell);
}

/// The sense of an edge in the boundary of a face, as the face's domain holds the face: 0 when either runs
/// both ways.
int SenseIn(const QORBody* body, const QORFace* face, int side) {
  int shellSense = 0;
  QORPGMTopTools::GetShell(body, face, &shellSense);
  const bool sided = side == 1 || side == -1;
  const bool shelled = shellSense == 1 || shellSense == -1;
  // An edge on side -1 of a face held with sense -1 gives 1: the two reversals cancel.
  return sided && shelled ? side * shellSense : 0;
}

struct CommonEdge {
  QOREdge* edge = nullptr;
  int sense = 0;
  QORDomain* domain = nullptr;
  int secondSense = 0;
};

/// The meeting of `face` with the second set along `edge`, when there is one.
bool MeetAlong(const QORBody* body, QORFace* face, QOREdge* edge, const QORListPtrQORCell& second, int seams,
               CommonEdge& common) {
  const QORList<QORBoundedCell> bounded = body->GetBoundedCells(edge);
  // A seam is bounded by one face alone, on both its sides, so there is no neighbour to look for.
  const bool seam = std::all_of(bounded.begin(), bounded.end(),
                                [&](const QORBoundedCell& side) { return side.cell == static_cast<QORCell*>(face); });
  if (seam) {
    // A seam counts when the caller asks for seams and the face is in both sets. Its senses are 0,
    // since the face runs along it both ways.
    if (!seams || !second.Locate(face)) return false;
    common = {edge, 0, QORPGMTopTools::GetShell(body, face), 0};
    return true;
  }
  int ownSide = 0;
  for (const QORBoundedCell& side : bounded)
    if (side.cell == static_cast<QORCell*>(face)) ownSide = side.side;
  for (const QORBoundedCell& side : bounded) {
    // The first neighbour found in the second set is taken. If three faces share the edge, at most
    // one of the others is reported.
    if (side.cell == static_cast<QORCell*>(face) || !second.Locate(side.cell)) continue;
    auto* other = static_cast<QORFace*>(side.cell);
    common = {edge, SenseIn(body, face, ownSide), QORPGMTopTools::GetShell(body, face),
              SenseIn(body, other, side.side)};
    return true;
  }
  return false;
}

}  // namespace

int QORPGMTopGN_CommonEdges(const QORBody* body, const QORListPtrQORCell& first, const QORListPtrQORCell& second,
                            QORListPtrQORCell& edges, QORRawCollQORLONG32& senses, QORListPtrQORDomain& domains,
                            QORRawCollQORLONG32& secondSenses, QORRZLVersionCommonEdges version, int seams) {
  // The lists are emptied before the checks, so a negative return leaves no old results in them.
  edges.RemoveAll();
  senses.RemoveAll();
  domains.RemoveAll();
  secondSenses.RemoveAll();
  if (!body) return -1;
  // One null cell, cell of another dimension or cell outside the body rejects the whole call. The
  // casts to faces further down rely on this check.
  for (const QORListPtrQORCell* set : {&first, &second})
    for (QORCell* cell : *set)
      if (!IsFaceOf(body, cell)) return -2;
  std::vector<CommonEdge> found;
  std::unordered_set<const QOREdge*> taken;
  for (QORCell* cell : first) {
    auto* face = static_cast<QORFace*>(cell);
    for (QOREdge* edge : body->GetFaceEdges(face)) {
      CommonEdge common;
      // When the sets overlap, an edge can be reached from both its faces. It is kept once, with
      // the senses as seen from the face that comes earlier in the first set.
      if (taken.count(edge) || !MeetAlong(body, face, edge, second, seams, common)) continue;
      taken.insert(edge);
      found.push_back(common);
    }
  }
  // This version orders the edges by tag; otherwise they stay in the order in which the first
  // set's faces reach them.
  if (version == QORRZLVersionCommonEdges2)
    std::stable_sort(found.begin(), found.end(), [](const CommonEdge& a, const CommonEdge& b) {
      return a.edge->GetPersistentTag() < b.edge->GetPersistentTag();
    });
  for (const CommonEdge& common : found) {
    edges.Append(common.edge);
    senses.Append(common.sense);
    domains.Append(common.domain);
    secondSenses.Append(common.secondSense);
  }
  // Zero means that the sets do not meet, while -1 and -2 report a missing body and a cell that is
  // not one of its faces.
  return static_cast<int>(found.size());
}
