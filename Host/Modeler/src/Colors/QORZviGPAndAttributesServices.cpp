// The graphic properties of one object reported onto another, per geometry type.

#include "Host/Modeler/Colors/QORIZviGPAndAttributesServices.h"
#include "Host/Visualization/QORIVisProperties.h"

namespace {

/// The host's graphic-property and attribute services: every property of a geometry type moves in one
/// write, so the target's listeners hear of each geometry type once.
class QORZviGPAndAttributesServices : public QORIZviGPAndAttributesServices {
  QOR_CLASS(QORZviGPAndAttributesServices);

 public:
  HRESULT ReportGraphicPropertiesAndAttributes(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target,
                                               int serviceMode, int reportMode, int replace) override;
};

QOR_REGISTER(QORZviGPAndAttributesServices).Answers<QORIZviGPAndAttributesServices>().Creatable();

/// Keeps of `values` what the service mode carries.
void Select(QORVisPropertiesValues& values, int serviceMode) {
  if (serviceMode == QORIZviGPAndAttributesServices::WithoutColors) {
    values.Reset(QORVPColor);
    values.Reset(QORVPOpacity);
  } else if (serviceMode == QORIZviGPAndAttributesServices::ColorsOnly) {
    QORVisPropertiesValues colours;
    colours.Merge(values, QORVPColor);
    colours.Merge(values, QORVPOpacity);
    values = colours;
  }
}

/// Leaves out of `values` what the target carries already.
void KeepTargetsOwn(QORVisPropertiesValues& values, QORIVisProperties& target, QORVisGeomType geometry) {
  QORVisPropertiesValues held;
  if (target.GetPropertiesAtt(held, QORVPAllPropertyType, geometry) != S_OK) return;
  for (int type = QORVPColor; type < QORVPAllPropertyType; ++type)
    if (held.IsValuated(static_cast<QORVisPropertyType>(type))) values.Reset(static_cast<QORVisPropertyType>(type));
}

HRESULT QORZviGPAndAttributesServices::ReportGraphicPropertiesAndAttributes(const QORBaseUnknown_var& source,
                                                                            const QORBaseUnknown_var& target,
                                                                            int serviceMode, int /*reportMode*/,
                                                                            int replace) {
  if (!source || !target) return E_INVALIDARG;
  if (serviceMode < AllProperties || serviceMode > WithoutColors) return E_INVALIDARG;
  const auto from = As<QORIVisProperties>(source);
  const auto onto = As<QORIVisProperties>(target);
  if (!from || !onto) return E_FAIL;
  HRESULT answer = S_OK;
  for (int index = 0; index < QORVisGeomTypeCount; ++index) {
    const auto geometry = static_cast<QORVisGeomType>(index);
    if (from->IsGeomTypeDefined(geometry) != S_OK) continue;
    QORVisPropertiesValues values;
    if (from->GetPropertiesAtt(values, QORVPAllPropertyType, geometry) != S_OK) continue;
    Select(values, serviceMode);
    if (!replace) KeepTargetsOwn(values, *onto, geometry);
    if (values.IsEmpty()) continue;
    if (FAILED(onto->SetPropertiesAtt(values, QORVPAllPropertyType, geometry))) answer = E_FAIL;
  }
  return answer;
}

}  // namespace
