// The base of the visualization extensions: the software configuration, the visualized children and
// the standard visualization.

#include "Kivaform/MF0STARTUP/QORIZviVisualizationAdapter.h"

#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// Decides whether a feature is drawn by its own custom visualization or by the standard one, which
// is the adapter itself. GetVisualization goes from the feature to its part, checks that the part
// is not exporting, then asks the delegation, and falls back on GetStandardVisualization. The
// configuration is merely stored and handed back.
QOR_REGISTER(QORIZviVisualizationAdapter).Kind(4);

HRESULT QORIZviVisualizationAdapter::SetConfiguration(QORSoftwareConfiguration* configuration) {
  configuration_ = QORSoftwareConfiguration_var(configuration);
  return S_OK;
}

HRESULT QORIZviVisualizationAdapter::GetConfiguration(QORSoftwareConfiguration_var& configuration) {
  configuration = configuration_;
  return S_OK;
}

HRESULT QORIZviVisualizationAdapter::GetVisualizedChildren(QORListValQORBaseUnknown_var& children,
                                                           const QORUnicodeString&) {
  // Emptied before the refusal, so a caller that ignores the result does not read children left
  // from an earlier call.
  children.RemoveAll();
  return E_NOTIMPL;
}

HRESULT QORIZviVisualizationAdapter::GetVisualization(QORBaseUnknown_var& visualization, unsigned char& standard,
                                                      const QORUnicodeString& view) {
  constexpr QORTrail trail{"QORIZviVisualizationAdapter::GetVisualization"};
  visualization = nullptr;
  // Set before anything can fail: the flag drops to 0 only once a custom visualization has been
  // chosen.
  standard = 1;
  const QORBaseUnknown_var feature(Identity());
  if (As<QORIMechanicalFeature>(feature)) {
    const QORISpecObject_var part = QORMfBRepServices::GetPart(feature);
    if (!part) return trail.Fail(100);
    const auto exported = As<QORIZviExportVisu>(part);
    if (!exported) return trail.Fail(200);
    // While the part exports its representation, every feature is drawn as it stands.
    if (exported->IsExporting() == 0) {
      // The custom path needs both delegation interfaces; without either, custom stays 0 and the
      // standard visualization is used. The custom one is requested for the default 3D view
      // whatever view the caller passed.
      unsigned char custom = 0;
      const auto delegation = As<QORIZviVisualizationDelegation>(feature);
      const auto flag = As<QORIZviVisualizationDelegationPriv>(feature);
      if (delegation && flag && SUCCEEDED(flag->IsCustomVisualizationActivated(custom)) && custom == 1 &&
          FAILED(delegation->GetCustomVisualization(visualization, MfDefault3DView)))
        return trail.Fail(300);
      if (custom != 0) {
        standard = 0;
        return S_OK;
      }
    }
  }
  if (FAILED(GetStandardVisualization(visualization, view))) return trail.Fail(400);
  return S_OK;
}

HRESULT QORIZviVisualizationAdapter::GetStandardVisualization(QORBaseUnknown_var& visualization,
                                                              const QORUnicodeString&) {
  visualization = QORBaseUnknown_var(this);
  return S_OK;
}
