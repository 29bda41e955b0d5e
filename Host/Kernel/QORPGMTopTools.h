#pragma once
// Topology services over bodies, as features and the naming ask them: the faces an edge borders with
// their sides, the shell of a face with the face's orientation in it, and empty bodies of a given kind.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORList.h"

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
};
