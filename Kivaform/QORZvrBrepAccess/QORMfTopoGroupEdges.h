#pragma once
// The grouping of the edges of an intersection edge into connected groups.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORList.h"

class QORMfTopoGroupEdges {
 public:
  QORMfTopoGroupEdges() = delete;

  /// The edge cells of the body in connected groups under the propagation mode: the grouped cells group
  /// after group, and the size of each group.
  static HRESULT MakeGroups(int version, int propagationMode, const QORBody_var& body,
                            const QORListValQORBaseUnknown_var& cells, const QORRawCollint& orientations,
                            QORListValQORBaseUnknown_var& grouped, QORRawCollint& sizes);
};
