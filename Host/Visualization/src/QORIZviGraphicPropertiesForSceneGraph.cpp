// The scene graph's graphic properties factory, which records the refreshes it is told of.

#include "Host/Visualization/QORIZviGraphicPropertiesForSceneGraph.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORVisuRecorder.h"

namespace {

/// The scene graph of one feature's document, which records what it would redraw.
class QORRecordingSceneGraph : public QORIZviGraphicPropertiesForSceneGraph {
  QOR_CLASS(QORRecordingSceneGraph);

 public:
  HRESULT RefreshSceneGraphNodes(const QORBaseUnknown_var& feature, const QORListPtrQORBrpObject& nodes,
                                 int type) override {
    if (!feature) return E_INVALIDARG;
    QORSceneGraphRefreshRecord record{QORBaseUnknown_WR(feature.Get()), {}, false, type, 0};
    for (const QORBrpObject* node : nodes)
      if (node) record.nodeKeys.push_back(node->GetKey());
    QORVisuRecorder::RecordSceneGraphRefresh(record);
    return S_OK;
  }
  HRESULT RefreshSceneGraphFeature(const QORBaseUnknown_var& feature, int type, int mode) override {
    if (!feature) return E_INVALIDARG;
    QORVisuRecorder::RecordSceneGraphRefresh({QORBaseUnknown_WR(feature.Get()), {}, true, type, mode});
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(QORRecordingSceneGraph).Answers<QORIZviGraphicPropertiesForSceneGraph>();

HRESULT QORIZviGraphicPropertiesForSceneGraphFactory::CreateZvrGraphicPropertiesForSceneGraphFactory(
    const QORBaseUnknown_var& feature, QORIZviGraphicPropertiesForSceneGraph_var& object) {
  object = nullptr;
  if (!feature) return E_FAIL;
  object = As<QORIZviGraphicPropertiesForSceneGraph>(QORMake<QORRecordingSceneGraph>());
  return object ? S_OK : E_FAIL;
}
