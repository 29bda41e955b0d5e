#pragma once
// The edges where two sets of faces of a body meet, as the naming asks them: each edge that borders a face of
// the first set and a face of the second, with its sense on either side.

#include <cstdint>

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORList.h"

/// Signed 32-bit values, one per cell.
using QORRawCollQORLONG32 = QORList<std::int32_t>;

/// How the common edges are listed: 1 as the faces of the first set reach them, in the order of the set;
/// 2 in the body's stable order, whatever the order of the sets.
enum QORRZLVersionCommonEdges : int { QORRZLVersionCommonEdges1 = 1, QORRZLVersionCommonEdges2 = 2 };

/// The edges of `body` between a face of `first` and a face of `second`, each once, into `edges`. For each
/// edge, `senses` receives its sense in the boundary of its face of the first set as the body's domain holds
/// that face (1 or -1), `domains` that face's domain, and `secondSenses` its sense in its face of the second
/// set. A seam joins its face to itself: with `seams` 1 it counts when its face is in both sets (with the
/// sense 0), with 0 it never does. The outputs are emptied first. Returns the number of edges; -1 without a
/// body, -2 when a cell of either set is not a face of the body.
int QORPGMTopGN_CommonEdges(const QORBody* body, const QORListPtrQORCell& first, const QORListPtrQORCell& second,
                            QORListPtrQORCell& edges, QORRawCollQORLONG32& senses, QORListPtrQORDomain& domains,
                            QORRawCollQORLONG32& secondSenses, QORRZLVersionCommonEdges version, int seams);
