#pragma once
// Topology questions of the generic naming about the cells it names: the domain that each edge of a result
// is named in.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORList.h"

class QORGngTopoServices {
 public:
  QORGngTopoServices() = delete;

  /// The domain of `body` of each edge, into `domains` (emptied first, one per edge): the domain of the
  /// first face of `faces` that the edge borders, else the first domain of the body that holds the edge.
  /// 0, or 1 when an edge is null or not in the body (the domains found before it stay).
  static int GetTopoEdgesDomains(const QORBody* body, const QORListPtrQORCell& faces, const QORListPtrQORCell& edges,
                                 QORListPtrQORDomain& domains);
};
