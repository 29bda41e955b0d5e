#pragma once
// The topology that an object designates, scanned through the naming graph.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORZvrTopoScanServices {
 public:
  QORZvrTopoScanServices() = delete;

  /// For a B-rep access, a B-rep feature, a geometry access or a body: its body, its cells, their
  /// orientations in the naming graph and their nodes.
  static HRESULT GetOrientationsTopoGN(const QORBaseUnknown_var& object, QORBody_var& body,
                                       QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                       QORListValQORBaseUnknown_var& nodes);
};
