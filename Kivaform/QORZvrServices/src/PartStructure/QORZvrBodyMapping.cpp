// The mapping of two bodies' cells: building it and comparing them.

#include "Kivaform/QORZvrServices/QORZvrBodyMapping.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"

namespace {
constexpr QORTrail kBuild{"QORZvrBodyMapping::PleaseBuild"};
constexpr QORTrail kCompare{"QORZvrBodyMapping::PleaseCompare"};
/// The comparison of a mapping whose bodies have every cell matched.
constexpr int kSame = 10;
constexpr int kDifferent = 1;
}  // namespace

HRESULT QORZvrBodyMapping::PleaseBuild(const QORBody_var& first, const QORBody_var& second, unsigned char, int mode) {
  mapping_.reset();
  first_ = first;
  second_ = second;
  mode_ = mode;
  if (first && second) mapping_ = CreateBodiesMapping(first.Get(), second.Get(), mode);
  return mapping_ ? S_OK : kBuild.Fail(9001);
}

HRESULT QORZvrBodyMapping::PleaseCompare(int& result, double* tolerance) {
  result = 0;
  if (!mapping_) return kCompare.Fail(9010);
  try {
    // The kernel's mapping is computed when made: a tolerance makes it again within that distance.
    if (tolerance) mapping_ = CreateBodiesMapping(first_.Get(), second_.Get(), mode_, *tolerance);
    if (mapping_) result = mapping_->GetNbDifferences() == 0 ? kSame : kDifferent;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kCompare.Fail(9099);
  }
}
