#pragma once
// The host's exported visualization of an object: its representation, and below it those of the objects it
// shows in the current view (QORIVisuChildren, before its own and after it), level after level. A kernel
// geometry is a geometry node numbered with its persistent tag; any other object is a feature node,
// numbered with the feature's number. An object whose graphic properties say hidden gives a hidden node.

#include <unordered_set>

#include "Host/Visualization/QORIZviExportVisu.h"

class QORExportVisuExt : public QORIZviExportVisu {
  QOR_CLASS(QORExportVisuExt);

 public:
  HRESULT PrepareExport(int level) override;
  HRESULT EndExport() override;
  QORRep_var GetRootRep() override { return root_; }
  int IsExporting() override { return exporting_; }

 protected:
  /// The number of a feature node: the feature's number, 0 for an object that is no feature.
  virtual std::uint32_t NumberOf(QORBaseUnknown* object);

 private:
  QORRep_var MakeNode(QORBaseUnknown* object);
  QORRep_var root_;
  int exporting_ = 0;
};
