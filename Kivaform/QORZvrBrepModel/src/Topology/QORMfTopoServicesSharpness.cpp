// The sharpness of an edge between two faces, as the kernel judges it.

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr QORTrail kSharpnessTrail{"QORMfTopoServices::GetSharpness erreur, sortie MfUnknownSharpness"};

/// Half a degree, in radians.
constexpr double kSharpnessTolerance = 0.0087266463;

/// What the kernel answers for an edge whose faces' normals differ somewhere along it.
constexpr int kKernelSharp = 1;

}  // namespace

QORMfSharpnessType QORMfTopoServices::GetSharpness(const QOREdge_var& edge, const QORFace_var& first,
                                                   const QORFace_var& second) {
  if (!edge) return kSharpnessTrail.Leave(5240), MfUndeterminedSharpness;
  if (!first) return kSharpnessTrail.Leave(5241), MfUndeterminedSharpness;
  if (!second) return kSharpnessTrail.Leave(5242), MfUndeterminedSharpness;
  const QORMfScopedTopData topData(nullptr);
  const int kernel =
      QORPGMTopTools::GetSharpness(topData.Get(), edge.Get(), first.Get(), second.Get(), kSharpnessTolerance);
  return kernel == kKernelSharp ? MfSharpEdge : MfSmoothEdge;
}
