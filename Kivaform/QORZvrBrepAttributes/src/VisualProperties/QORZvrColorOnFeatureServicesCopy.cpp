// The graphic properties of a feature carried through copy and paste, the removal of its colours, and
// whether the settings ask for colour synchronisation.

#include <cstring>

#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Colors/QORIZviGPAndAttributesServices.h"
#include "Host/Modeler/Colors/QORIZviMechanicalFeatureGPAndVisuBehaviors.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

namespace {

// Only this value of the direction selects the paste path; manageVisPropertiesForCCP sends every
// other value, such as 0 or 2, to the clipboard path.
constexpr int kFromClipboard = 1;
constexpr unsigned char kWithColours = 1;
constexpr const char* kContainerFormat = "QORPrtCont";
constexpr const char* kResultFormats[] = {"QORPrtResult", "QORPrtResultWithOutLink"};
constexpr QORVisGeomType kColouredGeometries[] = {QORVPMesh, QORVPEdge, QORVPLine, QORVPPoint, QORVPAsm};

// The comparison is exact and case-sensitive. The format must not be null, since strcmp reads it
// at once; the caller has checked that before it gets here.
bool IsResultFormat(const char* format) {
  for (const char* each : kResultFormats)
    if (std::strcmp(format, each) == 0) return true;
  return false;
}

/// The feature that a modification inside an ordered root starts from: its copy takes that feature's
/// properties rather than the ones the modification shows.
QORISpecObject_var InitialMainInputOfModification(const QORISpecObject_var& source) {
  // A null answer means that no other feature stands in for the source, and the copy then leaves
  // the target's properties alone. Only S_OK counts as being inside an ordered root, so S_FALSE
  // ends here as well.
  if (!As<QORI3DGeometricalElement>(source) || QORZvlSetServices::IsInsideOrderedRoot(source) != S_OK)
    return QORISpecObject_var();
  const auto description = As<QORIInputDescription>(source);
  // The type starts as a creation, so a call that succeeds without writing it is not taken for a
  // modification.
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (!description || FAILED(description->GetFeatureType(type)) ||
      type != QORIInputDescription::FeatureType_Modification)
    return QORISpecObject_var();
  QORBaseUnknown_var initial;
  if (FAILED(QORZvrAbsorptionServices::GetInitialMainInput(source, initial))) return QORISpecObject_var();
  return As<QORISpecObject>(initial);
}

/// The target keeps the colour algorithm that the source keeps of its own.
void CopyColourAlgorithm(const QORISpecObject_var& source, const QORISpecObject_var& target) {
  // The behaviour is read from the source itself, not from the initial input that may have
  // supplied the colours.
  const auto behaviors = As<QORIZviMechanicalFeatureGPAndVisuBehaviors>(source);
  if (!behaviors) return;
  auto behavior = QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior{};
  // A behaviour of 0 is treated like a failed read: the target keeps the algorithm it already has.
  if (FAILED(behaviors->GetColorAlgorithmBehavior(behavior)) || behavior == 0) return;
  if (const auto priv = As<QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv>(target))
    priv->SetColorAlgorithmBehavior(behavior);
}

// The answer is S_OK when at least one of the two modes is exactly 1: general 0 with particular 1
// gives S_OK, while 2 and 0 give S_FALSE. S_FALSE passes a SUCCEEDED test, so callers have to
// compare with S_OK. Both modes start at 0, so one that is left unwritten does not ask for
// synchronisation.
HRESULT SettingsAnswer(const QORBaseUnknown_var& object,
                       HRESULT (*particular)(const QORBaseUnknown_var&, unsigned char&)) {
  if (!object) return E_INVALIDARG;
  unsigned char general = 0, mode = 0;
  QORZvrColorOnNodeServices::GetColorSynchroMode(object, general);
  particular(object, mode);
  return general == 1 || mode == 1 ? S_OK : S_FALSE;
}

}  // namespace

// Only colour and opacity are reset; other properties such as widths, line types and symbols are
// not touched. A feature without visual properties has nothing to remove and counts as a success.
HRESULT QORZvrColorOnFeatureServices::RemoveColorProperties(const QORISpecObject_var& feature) {
  const auto properties = As<QORIVisProperties>(feature);
  if (!properties) return S_OK;
  for (const QORVisGeomType geometry : kColouredGeometries) {
    if (properties->IsGeomTypeDefined(geometry) != S_OK) continue;
    properties->ResetPropertiesAtt(QORVPColor, geometry);
    properties->ResetPropertiesAtt(QORVPOpacity, geometry);
  }
  return S_OK;
}

HRESULT QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForFeature(const QORBaseUnknown_var& object) {
  return SettingsAnswer(object, &QORZvrColorOnNodeServices::GetColorSynchroModeOnFeature);
}

HRESULT QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(const QORBaseUnknown_var& object) {
  return SettingsAnswer(object, &QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements);
}

// All three pointers are required in both directions, although the format is used only when
// pasting.
HRESULT QORZvrColorOnFeatureServices::manageVisPropertiesForCCP(const QORISpecObject_var& source,
                                                                const QORISpecObject_var& target, const char* format,
                                                                int direction) {
  if (!source || !target || !format) return E_INVALIDARG;
  if (direction == kFromClipboard) return manageVisPropertiesForCCPFromClipboard(source, target, format);
  return manageVisPropertiesForCCPToClipboard(source, target);
}

// The format chooses the service: the container format goes through QORZvrVisPropServices, the two
// result formats through the attribute services, and any other format fails. Each failure has its
// own trail number, which tells which check or call stopped the paste.
HRESULT QORZvrColorOnFeatureServices::manageVisPropertiesForCCPFromClipboard(const QORISpecObject_var& source,
                                                                             const QORISpecObject_var& target,
                                                                             const char* format) {
  constexpr QORTrail trail{"QORZvrColorOnFeatureServices::manageVisPropertiesForCCPFromClipboard"};
  if (!source) return trail.Fail(100);
  if (!target) return trail.Fail(200);
  if (!format) return trail.Fail(300);
  if (std::strcmp(format, kContainerFormat) == 0) {
    if (FAILED(QORZvrVisPropServices::ReportGraphicProperties(source, target, kWithColours))) return trail.Fail(500);
    return S_OK;
  }
  if (!IsResultFormat(format)) return trail.Fail(400);
  QORIZviGPAndAttributesServices_var services;
  if (FAILED(QORZviGPAndAttributesServicesFactory::CreateGPAndAttributesServices(services))) return trail.Fail(600);
  if (FAILED(services->ReportGraphicPropertiesAndAttributes(source, target,
                                                            QORIZviGPAndAttributesServices::AllProperties)))
    return trail.Fail(700);
  return S_OK;
}

HRESULT QORZvrColorOnFeatureServices::manageVisPropertiesForCCPToClipboard(const QORISpecObject_var& source,
                                                                           const QORISpecObject_var& target) {
  if (!source || !target) return E_INVALIDARG;
  // A source that is not a modification with an initial input skips the report, and this initial
  // value makes that a success.
  HRESULT answer = S_OK;
  if (const QORISpecObject_var input = InitialMainInputOfModification(source)) {
    // The reset comes before the report, so a colour or opacity already on the target does not
    // remain where the input has none to give.
    RemoveColorProperties(target);
    answer = QORZvrVisPropServices::ReportGraphicProperties(input, target, kWithColours);
  }
  // The algorithm is copied even when the report has failed; the answer tells only how the report
  // went.
  CopyColourAlgorithm(source, target);
  return answer;
}
