#pragma once
// Pairs the cells of two bodies and says whether they compare the same.

#include <memory>

#include "Host/Kernel/QORBodiesMapping.h"
#include "Host/Kernel/QORBody.h"

/// The mapping of two topological bodies, made again at every build: B-rep features and model checks ask
/// it whether a result changed.
class QORZvrBodyMapping {
 public:
  QORZvrBodyMapping() = default;
  virtual ~QORZvrBodyMapping() = default;

  /// Replaces the current mapping by that of the two bodies; E_FAIL when none could be made.
  HRESULT PleaseBuild(const QORBody_var& first, const QORBody_var& second, unsigned char option, int mode);
  /// `result` 10 when the mapped bodies compare the same, 1 when they differ, 0 when the comparison could
  /// not be read; `tolerance`, when given, is the distance within which cells match. E_FAIL before any build.
  HRESULT PleaseCompare(int& result, double* tolerance = nullptr);

 private:
  std::unique_ptr<QORBodiesMapping> mapping_;
  QORBody_var first_;
  QORBody_var second_;
  int mode_ = 0;
};
