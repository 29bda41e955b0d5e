// Re-pointing a B-rep feature: the toggle of its orientation, which rebuilds the feature at once when asked.

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

namespace {

/// The mode of Inverse that rebuilds the feature after the toggle.
constexpr int kInverseAndUpdate = 0;

/// Marks the feature out of date and updates it with recovery forbidden meanwhile; an intersection edge is
/// only marked.
void UpdateAfterInverse(QORMfBRep& feature, unsigned char& recoveryAllowed) {
  const auto spec = As<QORISpecObject>(&feature);
  if (!spec) return;
  spec->SetUpToDate(0);
  if (As<QORIMfIntersectionEdge>(&feature)) return;
  recoveryAllowed = 0;
  try {
    spec->Update(QORBaseUnknown_var());
  } catch (const QORThrown&) {
    recoveryAllowed = 1;
    throw;
  }
  recoveryAllowed = 1;
}

}  // namespace

void QORMfBRep::Inverse(int mode) {
  SetBRepInverseMode(GetBRepInverseMode() == MfInversedMode ? MfNotInversedMode : MfInversedMode);
  if (mode != kInverseAndUpdate) return;
  try {
    UpdateAfterInverse(*this, _recoveryAllowed);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) throw;
    QORMfTrace::trace << QORMfTraceManip::comError << "QORMfBRep::Inverse KO" << QORMfTraceManip::endl;
    thrown.Flush();
  }
}
