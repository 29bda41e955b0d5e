// The default graphic properties of a part: getting, setting and loading them through the part's
// helper, the standard ones used, their reset and their transfer from another part.

#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicProperties.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QOR_REGISTER(QORZvrDefaultGraphicProperties)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIZviDefaultGraphicProperties>();

QORBrpGraph* QORZvrDefaultGraphicProperties::FindGraph() {
  const auto linkable = As<QORILinkableObject>(GetImpl(0));
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return nullptr;
  const auto container = As<QORIContainer>(document->Container("QORMFBRP"));
  return container ? QORMfFindBrpGraph(container) : nullptr;
}

QORZvrDefaultGraphicPropertiesHelper& QORZvrDefaultGraphicProperties::Helper() {
  if (!initialized_) {
    initialized_ = true;
    helper_.SetQORBrpGraph(FindGraph());
    helper_.Init();
  }
  return helper_;
}

HRESULT QORZvrDefaultGraphicProperties::GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values,
                                                                         QORValuesForStandardTheme::MeshObject object) {
  return Helper().GetDefaultGraphicPropertiesValue(type, values, object);
}

HRESULT QORZvrDefaultGraphicProperties::SetDefaultGraphicPropertiesValue(int type, const QORVisPropertiesValues& values,
                                                                         QORValuesForStandardTheme::MeshObject object) {
  return Helper().SetDefaultGraphicPropertiesValue(type, values, object);
}

HRESULT QORZvrDefaultGraphicProperties::AreDefaultGraphicPropertiesValuated(unsigned char& valuated) {
  return Helper().AreDefaultGraphicPropertiesValuated(valuated);
}

HRESULT QORZvrDefaultGraphicProperties::LoadStandardGraphicProperties(QORValuesForStandardTheme::Standards standard,
                                                                      QORValuesForStandardTheme* values) {
  return Helper().LoadStandardGraphicProperties(standard, values);
}

HRESULT QORZvrDefaultGraphicProperties::RetrieveStandardGraphicPropertiesUsed(
    QORValuesForStandardTheme::Standards& standard) {
  return Helper().RetrieveStandardGraphicPropertiesUsed(standard);
}

HRESULT QORZvrDefaultGraphicProperties::ResetQORVisPropertiesValues(int type,
                                                                    QORValuesForStandardTheme::MeshObject object) {
  return Helper().ResetQORVisPropertiesValues(type, object);
}

HRESULT QORZvrDefaultGraphicProperties::TransferDefaultGraphicPropertiesFrom(QORBaseUnknown_var& source) {
  return Helper().TransferDefaultGraphicPropertiesFrom(source);
}
