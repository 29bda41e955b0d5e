// The visualization's recorders.

#include "Host/Visualization/QORVisuRecorder.h"

namespace {
// Head of the chain of live recorders, linked through `outer_`; null when nothing is being
// recorded. It returns a reference so that constructor and destructor can move the head.
QORVisuRecorder*& Innermost() {
  static QORVisuRecorder* innermost = nullptr;
  return innermost;
}
}  // namespace

QORVisuRecorder::QORVisuRecorder() : outer_(Innermost()) { Innermost() = this; }

QORVisuRecorder::~QORVisuRecorder() {
  // Recorders are scoped, so the innermost one always goes first.
  Innermost() = outer_;
}

int QORVisuRecorder::CountRedraws(QORBaseUnknown* object, QORRedrawKind kind) const {
  int count = 0;
  for (const QORRedrawRecord& record : redraws_) {
    QORBaseUnknown* recorded = record.object.GetRaw();
    // Objects match by Identity, not by pointer, so different interfaces of one object count
    // together; a null on either side never counts.
    if (record.kind == kind && recorded && object && recorded->Identity() == object->Identity()) ++count;
  }
  return count;
}

void QORVisuRecorder::RecordRedraw(QORBaseUnknown* object, QORRedrawKind kind) {
  // Each enclosing recorder gets the record too, so an outer one also sees what happened during an
  // inner one.
  for (QORVisuRecorder* recorder = Innermost(); recorder; recorder = recorder->outer_)
    recorder->redraws_.push_back({QORBaseUnknown_WR(object), kind});
}

void QORVisuRecorder::RecordSceneGraphRefresh(const QORSceneGraphRefreshRecord& record) {
  for (QORVisuRecorder* recorder = Innermost(); recorder; recorder = recorder->outer_)
    recorder->sceneGraphRefreshes_.push_back(record);
}
