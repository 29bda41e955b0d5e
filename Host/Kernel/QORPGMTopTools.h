#pragma once
// Topology services over bodies, as features and the naming ask them: the faces an edge borders with
// their sides, the shell of a face with the face's orientation in it, and empty bodies of a given kind.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORList.h"

class QORTopData;

class QORPGMTopTools {
 public:
  /// The faces of `body` that `edge` borders, in stable order (a seam's face twice), into `faces`; the
  /// side of each in `sides` (1 the edge runs forward in the face, -1 backward). `mode` 1 lists every
  /// face; 0 only the faces of the edge's first domain. Returns their number.
  static int GetBorderedFaces(const QORBody* body, const QOREdge* edge, QORListPtrQORFace& faces, QORRawCollint& sides,
                              int mode = 1);
  /// The shell (or lump) of `body` that holds `face`, and the face's orientation in it (1 or -1; 2
  /// both ways); null and 0 when the body does not hold the face.
  static QORDomain* GetShell(const QORBody* body, const QORFace* face, int* orientation = nullptr);
  /// A new empty body of `factory`, for domains of the kind of `model` (a body or a domain).
  static QORBody_var CreateBodyWithTheSameTypeOf(const QORGeometry* model, QORGeoFactory* factory, int flag = 1);

  /// The points of the vertices where `edge` starts and ends, in the edge's own sense. A closed edge gives
  /// its one vertex's point twice; a seam its two ends along the seam. 1 when both were evaluated; 0, and
  /// the points left alone, for a null edge or one without a vertex at an end.
  static int EvalExtremities(const QOREdge* edge, QORMathPoint& start, QORMathPoint& end);

  /// The one edge that bounds both faces, whatever body holds them; null when they share none or several.
  static QOREdge* GetCommonEdge(const QORFace* first, const QORFace* second);
  /// Whether `edge` is sharp between the two faces: 1 sharp (their normals differ by more than
  /// `angularTolerance` radians somewhere along it), 2 not sharp (tangent all along), 0 when the edge does
  /// not border both. With `body`, `convexity` receives 1 for a convex edge, -1 for a concave one, 0 when
  /// not sharp.
  static int GetSharpness(const QOREdge* edge, const QORFace* first, const QORFace* second, double angularTolerance,
                          const QORBody* body = nullptr, int* convexity = nullptr);
  /// The same query within the context of a kernel operation, as the other operations take one; the answer
  /// depends on the geometry alone, so neither the configuration nor the journal of `topData` changes it.
  static int GetSharpness(QORTopData* topData, const QOREdge* edge, const QORFace* first, const QORFace* second,
                          double angularTolerance);
  /// The edges of `body` reached from `edges` through vertices where two edges meet tangentially (within
  /// `angularTolerance`), the given ones first, then the others in stable order.
  static QORListPtrQOREdge PropagateEdges(const QORBody* body, const QORListPtrQOREdge& edges,
                                          double angularTolerance = 0.0087266463);
  /// The faces of `body` reached from `faces` across edges that are not sharp, the others in stable order
  /// after the given ones.
  static QORListPtrQORFace PropagateFaces(const QORBody* body, const QORListPtrQORFace& faces,
                                          double angularTolerance = 0.0087266463);
};
