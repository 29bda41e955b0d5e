#pragma once
// Services that compute levels from the B-rep mode container: its version, the initial feature of a naming
// node, and the oldest of several features by their sorting numbers.

#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Naming/QORBrpObject.h"

class QORZvrComputeLevelServices {
 public:
  QORZvrComputeLevelServices() = delete;

  /// The head version of the container's data; E_FAIL when it has no data.
  static HRESULT GetBRepModeContVersion(const QORBaseUnknown_var& container, int& version);
  /// The level of the feature that first created the node: in B-rep mode the oldest of its initial ancestors
  /// by number in the container, else its first initial ancestor feature.
  static HRESULT GetInitialFeature(QORBrpObject* node, const QORBaseUnknown_var& container, QORZvrSpecLevel& level);
  /// Among the listed numbers that the container records, the first with the greatest sorting number (only
  /// sorting numbers above 0 count); -1 and E_FAIL when there is none.
  static HRESULT GetOldestFeatureFromBRepModeCont(const QORRawCollint* numbers, const QORBaseUnknown_var& container,
                                                  int& oldest);
};
