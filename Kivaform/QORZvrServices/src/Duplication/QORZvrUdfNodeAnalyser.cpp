// The separation of a scope's nodes into those inside and outside a user-defined feature instance.

#include "Kivaform/QORZvrServices/QORZvrUdfNodeAnalyser.h"

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORIUserFeatureSpec.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {
constexpr QORTrail kTrail{"QORZvrUdfNodeAnalyser::SeparateNodes"};
}  // namespace

QORZvrUdfNodeAnalyser::QORZvrUdfNodeAnalyser(QORBrpScope* scope, const QORISpecObject_var&) : scope_(scope) {}

QORZvrUdfNodeAnalyser::~QORZvrUdfNodeAnalyser() = default;

HRESULT QORZvrUdfNodeAnalyser::SetWorkScope(QORBrpScope* scope) {
  scope_ = scope;
  return S_OK;
}

HRESULT QORZvrUdfNodeAnalyser::SetUserFeatureSpecInstance(const QORISpecObject_var& instance) {
  instance_ = instance;
  return S_OK;
}

HRESULT QORZvrUdfNodeAnalyser::SeparateNodes(int mode) {
  if (!scope_ || !instance_) return kTrail.Fail(9001);
  if (!As<QORIUserFeatureSpec>(instance_)) return kTrail.Fail(9002);
  if (mode == QORZvrSeparationMode::Reuse && !inside_.IsEmpty() && !outside_.IsEmpty()) return S_OK;
  try {
    return Separate();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kTrail.Fail(9099);
  }
}

HRESULT QORZvrUdfNodeAnalyser::Separate() {
  inside_.RemoveAll();
  outside_.RemoveAll();
  const auto userFeature = As<QORIUserFeatureSpec>(instance_);
  const auto nodes = scope_->GetNodes();
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    const QORISpecObject_var initial =
        QORMfGNServices::GetInitialFeature(node, MfNodeModification, MfFathersOrSons_InitialOnly);
    int member = 0;
    if (FAILED(userFeature->IsAMember(initial, member))) return kTrail.Fail(9010);
    (member ? inside_ : outside_).Append(node);
  }
  const int difference = nodes.Size() - inside_.Size() - outside_.Size();
  if (difference != 0) QORSysBftier(difference, "QORZvrUdfNodeAnalyser::SeparateNodes zarbi nbNodes", 0);
  return S_OK;
}

HRESULT QORZvrUdfNodeAnalyser::GetNodesINside(QORListPtrQORBrpObject& nodes) const {
  nodes = inside_;
  return S_OK;
}

HRESULT QORZvrUdfNodeAnalyser::GetNodesOUTside(QORListPtrQORBrpObject& nodes) const {
  nodes = outside_;
  return S_OK;
}
