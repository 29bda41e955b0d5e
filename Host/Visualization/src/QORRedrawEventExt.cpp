// Redraw requests, recorded.

#include "Host/Visualization/QORRedrawEventExt.h"

#include "Host/Visualization/QORVisuRecorder.h"

// Passes the object from GetImpl(0) to the recorder as a request for the node alone or with its
// children.
QOR_REGISTER(QORRedrawEventExt).Kind(2).Extends("QORSpecObject").Answers<QORIRedrawEvent>();

void QORRedrawEventExt::Redraw() { QORVisuRecorder::RecordRedraw(GetImpl(0), QORRedrawKind::Node); }
void QORRedrawEventExt::RedrawChildren() { QORVisuRecorder::RecordRedraw(GetImpl(0), QORRedrawKind::NodeAndChildren); }
