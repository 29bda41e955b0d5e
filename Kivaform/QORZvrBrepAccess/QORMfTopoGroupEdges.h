#pragma once
// The grouping of the edges of a body into chains, each chain propagated from a start edge.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Runtime/QORList.h"

class QORMfTopoGroupEdges {
 public:
  QORMfTopoGroupEdges() = delete;

  /// The chains of the edges of interest, propagated from the start edges (all the edges when none are
  /// given) with a propagator of the given type: the chain edges one chain after the other, the size of each
  /// chain, the orientation and supporting shell of each chain edge when asked for, and the position of each
  /// start edge among the chain edges (0 when in none). `unused` is not read. Out orientations are given
  /// exactly when edge orientations are, out domains exactly when domains are. E_FAIL with a breadcrumb.
  static HRESULT MakeGroups(int version, int type, QORBody* body, const QORListValQORBaseUnknown_var* startEdges,
                            const QORRawCollint* startOrientations, const QORListValQORBaseUnknown_var* unused,
                            const QORListValQORBaseUnknown_var& edges, const QORRawCollint* edgeOrientations,
                            const QORListValQORBaseUnknown_var* domains, QORListValQORBaseUnknown_var& outEdges,
                            QORRawCollint& outSizes, QORRawCollint* outOrientations,
                            QORListValQORBaseUnknown_var* outDomains, QORRawCollint* outStartPositions);

  /// The same grouping over cells and domains.
  static HRESULT PropagAndGroup(int version, int type, QORBody* body, const QORListPtrQORCell* startEdges,
                                const QORRawCollint* startOrientations, const QORListPtrQORCell* unused,
                                const QORListPtrQORCell& edges, const QORRawCollint* edgeOrientations,
                                const QORListPtrQORDomain* domains, QORListPtrQORCell& outEdges,
                                QORRawCollint& outSizes, QORRawCollint* outOrientations,
                                QORListPtrQORDomain* outDomains, QORRawCollint* outStartPositions);

  /// The orientation mode of a call, 0 to 3, from the orientation switch and the version.
  static int OrientationMode(int version, bool withStartOrientations);
};
