// The show state of a 3D geometrical element, kept in its global graphic properties.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORIVisProperties.h"

namespace {

class QOREGeom3DGraphicProperties : public QORIGraphicProperties {
  QOR_CLASS(QOREGeom3DGraphicProperties);

 public:
  HRESULT SetShowAttr(QORShowAttribut show) override {
    const auto properties = Properties();
    if (!properties) return E_FAIL;
    QORVisPropertiesValues values;
    values.SetShow(show);
    return properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
  }

  QORShowAttribut GetShowAttr() override {
    QORShowAttribut show = QORShowAttr;
    QORVisPropertiesValues values;
    if (const auto properties = Properties())
      if (properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) == S_OK) values.GetShow(show);
    return show;
  }

 private:
  QORIVisProperties_var Properties() { return As<QORIVisProperties>(GetImpl()); }
};

}  // namespace

QOR_REGISTER(QOREGeom3DGraphicProperties).Kind(2).Extends("GeometricalElement3D").Answers<QORIGraphicProperties>();
