#pragma once
// The basic topological questions: which cells of a body a cell bounds.

#include "Host/Kernel/QORBody.h"

class QORPGMTopologicalBasic {
 public:
  /// The cells of `body` one dimension up that `cell` bounds, in stable order (a seam's face twice).
  static QORListPtrQORCell GetBnddCells(const QORCell* cell, const QORBody* body);
  /// The faces of `body` that `edge` bounds, into `faces`; returns their number.
  static int GetBnddFaces(const QOREdge* edge, const QORBody* body, QORListPtrQORFace& faces);
};
