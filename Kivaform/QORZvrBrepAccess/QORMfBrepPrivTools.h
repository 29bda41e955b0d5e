#pragma once
// The comparison of the bodies of two features through internal bodies of the cells each one generated.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORMfBrepPrivTools {
 public:
  QORMfBrepPrivTools() = delete;

  /// What the body mapping of the two generated bodies answers; `distance` is never written.
  static HRESULT CompareFeatureBodies(const QORISpecObject_var& first, const QORISpecObject_var& second, int& result,
                                      double* distance);
  /// A body of the cells the feature generated, in the factory of its body result.
  static HRESULT CreateBodyFromGenerCells(const QORISpecObject_var& feature, QORBody_var& body,
                                          QORGeoFactory_var& factory);
};
