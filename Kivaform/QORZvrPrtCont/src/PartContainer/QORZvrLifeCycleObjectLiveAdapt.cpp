// The removal of a live shape, with the deletion of its live bridge in the naming graph.

#include "Kivaform/QORZvrPrtCont/QORZvrLifeCycleObjectLiveAdapt.h"

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORIUuid.h"

QOR_REGISTER(QOREMLSSLifeCycle)
    .Kind(4)
    .Base("QORMfLifeCycleObjectAdapter")
    .Extends("MechanicalLiveShapeStructure", "MechanicalLiveShapeZeroDim", "MechanicalLiveShapeMonoDim",
             "MechanicalLiveShapeBiDim")
    .Answers<LifeCycleObject>();

namespace {

constexpr QORTrail kTrail{"QORZvrLifeCycleObjectLiveAdapt::remove"};
/// The deletion mode of a live bridge that goes with its feature.
constexpr int kWithFeature = 1;

}  // namespace

void QORZvrLifeCycleObjectLiveAdapt::remove(int mode) {
  DeleteLiveBridge();
  QORMfLifeCycleObjectAdapter::remove(mode);
}

void QORZvrLifeCycleObjectLiveAdapt::DeleteLiveBridge() {
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(QORBaseUnknown_var(Identity()));
  const auto identified = As<QORIUuid>(Identity());
  if (!graph || !identified) return;
  QORUuid uuid;
  if (FAILED(identified->GetUuid(uuid))) return;
  QORBrpBridge* bridge = nullptr;
  if (FAILED(graph->GetAssociatedLiveBridgeFromUuid(uuid, bridge))) {
    kTrail.Leave(9001);
    return;
  }
  if (bridge && FAILED(graph->DeleteLiveBridge(bridge, kWithFeature))) kTrail.Leave(9002);
}
