#pragma once
// What the visualization would have drawn, recorded while a recorder lives so that a test can look: redraw
// requests of tree nodes, and the notifications that reached a viewer. Recorders nest: each sees everything.

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORNotification.h"

enum class QORRedrawKind : int { Node = 1, NodeAndChildren = 2 };

struct QORRedrawRecord {
  QORBaseUnknown_WR object;
  QORRedrawKind kind = QORRedrawKind::Node;
};

/// A refresh of the scene graph after graphic properties changed on naming nodes: the nodes named by their
/// keys, or every node of the feature.
struct QORSceneGraphRefreshRecord {
  QORBaseUnknown_WR feature;
  std::vector<std::uint32_t> nodeKeys;
  bool wholeFeature = false;
  int type = 0;
  int mode = 0;
};

class QORVisuRecorder {
 public:
  QORVisuRecorder();
  QORVisuRecorder(const QORVisuRecorder&) = delete;
  QORVisuRecorder& operator=(const QORVisuRecorder&) = delete;
  ~QORVisuRecorder();

  const std::vector<QORRedrawRecord>& Redraws() const { return redraws_; }
  /// How many redraws of this kind an object received.
  int CountRedraws(QORBaseUnknown* object, QORRedrawKind kind = QORRedrawKind::Node) const;
  void Clear() {
    redraws_.clear();
    sceneGraphRefreshes_.clear();
  }

  /// Records a redraw in every live recorder.
  static void RecordRedraw(QORBaseUnknown* object, QORRedrawKind kind);

  const std::vector<QORSceneGraphRefreshRecord>& SceneGraphRefreshes() const { return sceneGraphRefreshes_; }
  static void RecordSceneGraphRefresh(const QORSceneGraphRefreshRecord& record);

 private:
  std::vector<QORRedrawRecord> redraws_;
  std::vector<QORSceneGraphRefreshRecord> sceneGraphRefreshes_;
  QORVisuRecorder* outer_ = nullptr;
};
