// The visualized children of geometrical sets, hybrid bodies and bodies.

#include "Kivaform/MF0STARTUP/QOREZviVisualizationForTypes.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Kivaform/MF0STARTUP/QOREZvrServicesForVisu.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

// Registers visualization adapters for five types and answers which children appear under a
// geometrical set, a hybrid body or a body. The three listings empty the caller's list, create a
// services object of their own and pass it the adapter's identity, so traversal state from one
// call does not reach the next. A hybrid body, and an ordered geometrical set with bags switched
// on, go to the root linear body listing; the other paths leave the choice of traversal to
// GetVisibleChildren.
QOR_REGISTER(QOREZviVisualizationForWFSTool)
    .Kind(4)
    .Base("QORIZviVisualizationAdapter")
    .Extends("WFSTool")
    .Answers<QORIZviVisualization>();
QOR_REGISTER(QOREZviVisualizationForGenericFeature)
    .Kind(4)
    .Base("QORIZviVisualizationAdapter")
    .Extends("GenericFeature")
    .Answers<QORIZviVisualization>();
QOR_REGISTER(QOREZviVisualizationForGenericFeatureSecondaryResult)
    .Kind(4)
    .Base("QORIZviVisualizationAdapter")
    .Extends("GenericFeatureSecondaryResult")
    .Answers<QORIZviVisualization>();
QOR_REGISTER(QOREZviVisualizationForHybridBody)
    .Kind(4)
    .Base("QORIZviVisualizationAdapter")
    .Extends("HybridBody")
    .Answers<QORIZviVisualization>();
QOR_REGISTER(QOREZviVisualizationForMechanicalTool)
    .Kind(4)
    .Base("QORIZviVisualizationAdapter")
    .Extends("MechanicalTool")
    .Answers<QORIZviVisualization>();

namespace {

/// Fresh services for one computation, released with the handle.
QORIZviServicesForVisu_var CreateServices() {
  QORIZviServicesForVisu_var services;
  // An empty handle is the failure signal; the callers test it before use and turn it into their
  // own error.
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services))) return {};
  return services;
}

}  // namespace

HRESULT QOREZviVisualizationForWFSTool::GetVisualizedChildren(QORListValQORBaseUnknown_var& children,
                                                              const QORUnicodeString& view) {
  constexpr QORTrail trail{"QOREZviVisualizationForWFSTool::GetVisualizedChildren"};
  children.RemoveAll();
  const auto services = CreateServices();
  if (!services) return trail.Fail(100);
  const QORBaseUnknown_var tool(Identity());
  // An unordered set is listed at once, without configuration or build mode, and success of any
  // kind becomes S_OK.
  if (!QOREZvrServicesForVisu::IsOrderedGeometricalSet(tool)) {
    if (FAILED(services->GetVisibleChildren(tool, children, view, 0))) return trail.Fail(500);
    return S_OK;
  }
  if (FAILED(services->SetConfiguration(Configuration()))) return trail.Fail(200);
  if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(tool)) != 1) {
    if (FAILED(services->GetVisibleChildren(tool, children, view, 0))) return trail.Fail(400);
    return S_OK;
  }
  // The mode has to be set before the listing, because the traversal reads it while classifying
  // children: with the bag bit, nested sets are no longer opened into their features.
  services->SetBuildRepMode(QOREZvrServicesForVisu::BagForAggregatedOGS);
  if (FAILED(services->GetVisuChildrenForRootLinearBody(tool, children, view, 1, 1))) return trail.Fail(300);
  return S_OK;
}

HRESULT QOREZviVisualizationForHybridBody::GetVisualizedChildren(QORListValQORBaseUnknown_var& children,
                                                                 const QORUnicodeString& view) {
  children.RemoveAll();
  const auto services = CreateServices();
  if (!services) return E_FAIL;
  services->SetConfiguration(Configuration());
  // The status goes back as received, so a success code such as S_FALSE for an empty list reaches
  // the caller, whereas the other two listings fold it into S_OK.
  return services->GetVisuChildrenForRootLinearBody(QORBaseUnknown_var(Identity()), children, view, 1, 1);
}

HRESULT QOREZviVisualizationForMechanicalTool::GetVisualizedChildren(QORListValQORBaseUnknown_var& children,
                                                                     const QORUnicodeString& view) {
  constexpr QORTrail trail{"QOREZviVisualizationForMechanicalTool::GetVisualizedChildren"};
  children.RemoveAll();
  const auto services = CreateServices();
  if (!services) return trail.Fail(100);
  if (FAILED(services->GetVisibleChildren(QORBaseUnknown_var(Identity()), children, view, 0))) return trail.Fail(200);
  return S_OK;
}
