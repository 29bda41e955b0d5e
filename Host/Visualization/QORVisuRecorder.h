#pragma once
// What the visualization would have drawn, recorded while a recorder lives so that a test can look: redraw
// requests of tree nodes, and the notifications that reached a viewer. Recorders nest: each sees everything.

#include <vector>

#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORNotification.h"

enum class QORRedrawKind : int { Node = 1, NodeAndChildren = 2 };

struct QORRedrawRecord {
  QORBaseUnknown_WR object;
  QORRedrawKind kind = QORRedrawKind::Node;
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
  void Clear() { redraws_.clear(); }

  /// Records a redraw in every live recorder.
  static void RecordRedraw(QORBaseUnknown* object, QORRedrawKind kind);

 private:
  std::vector<QORRedrawRecord> redraws_;
  QORVisuRecorder* outer_ = nullptr;
};
