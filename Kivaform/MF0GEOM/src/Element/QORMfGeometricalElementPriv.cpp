// The copy of a feature's body result into a geometrical element when a user feature is instantiated, through
// the partial bridge or by a rebuild of the element's scope.

#include "Kivaform/MF0GEOM/QORMfGeometricalElementPriv.h"

#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORIMfProcReportPriv.h"
#include "Kivaform/QORZvrServices/QORZvrUdfNodeAnalyser.h"

// Copies the body result of a source feature into this element on behalf of a user feature
// instance. The instance and the copy mode are kept in members and must be set before
// CopyBodyResultUDF, which fails without an instance. In partial bridge mode the source's nodes
// are first separated into inside and outside lists, and the element's report stores the source
// body with them. In any other mode the element's scope is replaced by a new one holding a copy of
// the body and the source's nodes. Each failure test has a numbered trail, and modeler errors
// become a failed status too.
QOR_REGISTER(QORMfGeometricalElementPriv).Kind(2).Extends("GeometricalElement").Answers<QORIGeometricalElementPriv>();

namespace {

constexpr QORTrail kTrail{"QORMfGeometricalElementPriv::CopyBodyResultUDF"};

/// Separates the source's nodes when the user feature asks for the partial bridge: answers their
/// separation, or a failure.
HRESULT SeparateNodes(QORBrpScope* scope, const QORISpecObject_var& instance, QORListPtrQORBrpObject& inside,
                      QORListPtrQORBrpObject& outside) {
  // The analyser needs its scope and instance before SeparateNodes, and the two lists are read
  // once that has succeeded; on failure they stay as the caller passed them.
  QORZvrUdfNodeAnalyser analyser;
  analyser.SetWorkScope(scope);
  analyser.SetUserFeatureSpecInstance(instance);
  if (analyser.SeparateNodes(0) < 0) return kTrail.Fail(9010);
  analyser.GetNodesINside(inside);
  analyser.GetNodesOUTside(outside);
  return S_OK;
}

}  // namespace

HRESULT QORMfGeometricalElementPriv::SetUserFeatureInstance(const QORISpecObject_var& instance) {
  userFeatureInstance_ = instance;
  return S_OK;
}

HRESULT QORMfGeometricalElementPriv::SetUserFeatureCopyMode(int mode) {
  // Not checked here: CopyBodyResultUDF compares it with PartialBridge, and every other value
  // leads to RebuildScope.
  mode_ = mode;
  return S_OK;
}

HRESULT QORMfGeometricalElementPriv::CopyBodyResultUDF(const QORBaseUnknown_var& source,
                                                       QORMfStoreProcReportNamingType namingType,
                                                       QORSoftwareConfiguration* configuration) {
  try {
    const auto element = As<QORISpecObject>(Identity());
    if (!element) return kTrail.Fail(9001);
    if (!userFeatureInstance_) return kTrail.Fail(9002);
    if (!source) return kTrail.Fail(9003);
    QORBrpScope* sourceScope = QORMfGNServices::GetScope(As<QORISpecObject>(source), nullptr, 0);
    if (!sourceScope) return kTrail.Fail(9004);
    const bool partialBridge = mode_ == QORMfUserFeatureCopyMode::PartialBridge;
    QORListPtrQORBrpObject inside, outside;
    if (partialBridge)
      if (FAILED(SeparateNodes(sourceScope, userFeatureInstance_, inside, outside))) return E_FAIL;
    const QORBody_var sourceBody = QORMfGNServices::GetBody(sourceScope);
    if (!sourceBody) return kTrail.Fail(9020);
    // Made before RebuildScope is called, so a failed copy returns while the element's old scope
    // is still in place.
    const QORBody_var copy = QORMfTopoServices::CopyBody(sourceBody, configuration);
    if (!copy) return kTrail.Fail(9022);
    if (partialBridge)
      return CopyThroughPartialBridge(element, source, sourceBody, namingType, configuration, inside, outside);
    return RebuildScope(element, sourceScope, copy);
  } catch (const QORThrown& thrown) {
    // Errors of other kinds pass on to the caller, who must be ready for an exception as well as
    // for a failed status.
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    thrown.Flush();
    return kTrail.Fail(9099);
  }
}

HRESULT QORMfGeometricalElementPriv::CopyThroughPartialBridge(
    const QORISpecObject_var& element, const QORBaseUnknown_var& source, const QORBody_var& sourceBody,
    QORMfStoreProcReportNamingType namingType, QORSoftwareConfiguration* configuration, QORListPtrQORBrpObject& inside,
    QORListPtrQORBrpObject& outside) {
  const auto report = As<QORIMfProcReport>(element);
  const auto privateReport = As<QORIMfProcReportPriv>(element);
  // Both interfaces are needed: one creates the report, the other stores the bodies in it.
  if (!report || !privateReport) return kTrail.Fail(9030);
  QORBaseUnknown_var startPoint = source;
  report->CreateReport(configuration, startPoint);
  QORListValQORBaseUnknown_var bodies;
  bodies.Append(sourceBody);
  const HRESULT status = privateReport->StoreReportWithPartialBridge(bodies, namingType, inside, outside);
  // Negative values alone count as failure; a positive status, 1 for example, is handed back
  // unchanged after completion.
  if (status < 0) return kTrail.Fail(9031);
  QORMfBRepServices::Completed(element, 0);
  return status;
}

HRESULT QORMfGeometricalElementPriv::RebuildScope(const QORISpecObject_var& element, QORBrpScope* sourceScope,
                                                  const QORBody_var& copy) {
  QORBrpGraph* graph = QORMfBRepUtils::GetGraph(element->GetFeatContainer());
  if (!graph) return kTrail.Fail(9040);
  const std::uint32_t number = QORMfBRepServices::GetDiezele(element);
  // The new scope takes the element's own number, so the old holder of that number has to go
  // first: for element 42, scope 42 is deleted and then created again.
  if (QORBrpScope* old = graph->FindScope(number)) graph->DeleteScope(old);
  QORBrpScope* scope = graph->CreateScope(number, 0);
  if (!scope) return kTrail.Fail(9031);
  // GetImplementationValue of the geometrical element reads a scope's associated objects, so this
  // is what makes the copy available as a body result.
  scope->SetAssociatedObject(copy);
  for (QORBrpObject* node : sourceScope->GetNodes())
    if (node) scope->AddToScope(node, 1);
  QORMfBRepServices::Completed(element, 0);
  return S_OK;
}
