// The graphic properties for visualizations, which tells them of changes by notification.

#include "Host/Visualization/QORIZviGraphicPropertiesForVisu.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORModify.h"

namespace {

/// Tells the visualizations by notification, as the views would be told.
class QORNotifyingGraphicPropertiesForVisu : public QORIZviGraphicPropertiesForVisu {
  QOR_CLASS(QORNotifyingGraphicPropertiesForVisu);

 public:
  // This host shows every view in the same visualizations, so the view changes nothing of what is told.
  HRESULT SetViewName(const QORUnicodeString&) override { return S_OK; }

  HRESULT RefreshGraphicProperties(const QORISpecObject_var& feature, const QORI3DGeoVisu_var& visualization,
                                   const QORISpecObject_var& second, const QORVisPropertiesValues& values) override {
    if (!feature) return E_INVALIDARG;
    const QORI3DGeoVisu_var told = visualization ? visualization : As<QORI3DGeoVisu>(feature);
    if (!told) return E_FAIL;
    Tell(*told, feature, values);
    if (const auto other = As<QORI3DGeoVisu>(second); other && other != told) Tell(*other, feature, values);
    return S_OK;
  }

 private:
  static void Tell(QORI3DGeoVisu& visualization, const QORISpecObject_var& feature,
                   const QORVisPropertiesValues& values) {
    QORModifyVisProperties notification(feature.Get(), nullptr, 1, QORVPAllPropertyType, values);
    visualization.ReceiveNotification(notification);
  }
};

}  // namespace

QOR_REGISTER(QORNotifyingGraphicPropertiesForVisu).Answers<QORIZviGraphicPropertiesForVisu>();

HRESULT QORZviGraphicPropertiesForVisu::CreateZvrGraphicPropertiesForVisuFactory(
    QORIZviGraphicPropertiesForVisu_var& services) {
  services = As<QORIZviGraphicPropertiesForVisu>(QORMake<QORNotifyingGraphicPropertiesForVisu>());
  return services ? S_OK : E_FAIL;
}
