// The graphic properties of 3D geometrical elements and their temporary owner.

#include "Host/Visualization/QOREGeom3DVisProperties.h"

QOR_REGISTER(QOREGeom3DVisProperties)
    .Kind(2)
    .Base("QORVisPropertiesExt")
    .Extends("GeometricalElement3D")
    .Answers<QORIVisProperties>();

HRESULT QOREGeom3DVisProperties::IChangeGeomEltType() {
  ++typeRecomputes_;
  return S_OK;
}

namespace {
/// Temporary properties: they count what is written to them.
class QORTemporaryVisProperties : public QORVisPropertiesExt {
  QOR_CLASS(QORTemporaryVisProperties);

 public:
  HRESULT SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, QORVisGeomType geomType,
                           unsigned int index, int option) override {
    const HRESULT status = QORVisPropertiesExt::SetPropertiesAtt(values, type, geomType, index, option);
    if (status == S_OK) ++writes;
    return status;
  }
  unsigned int writes = 0;
};
}  // namespace

QOR_REGISTER(QORTemporaryVisProperties).Base("QORVisPropertiesExt").Answers<QORIVisProperties>();

HRESULT QOREGeom3DVisProperties::GetTemporaryOwner(QORIVisProperties_var& owner, int create) {
  if (!temporary_ && create) temporary_ = QORMake<QORTemporaryVisProperties>();
  owner = temporary_ ? As<QORIVisProperties>(temporary_.Get()) : QORIVisProperties_var();
  return owner ? S_OK : E_FAIL;
}

HRESULT QOREGeom3DVisProperties::GetTemporaryPropertiesCount(unsigned int& count) const {
  const auto* made = dynamic_cast<const QORTemporaryVisProperties*>(temporary_.Get());
  count = made ? made->writes : 0;
  return made ? S_OK : E_FAIL;
}

void QOREGeom3DVisProperties::ResetTemporaryOwner() { temporary_ = nullptr; }
