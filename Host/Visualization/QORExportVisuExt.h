#pragma once
// The host's exported visualization of an object: the representation its 3D visualization builds afresh
// (for the part, those of its bodies and sets, of the features they show and of the kernel geometry these
// made), or, for an object without one, its node with below it those of the objects it shows in the current
// view (QORIVisuChildren, before its own and after it), level after level. A kernel geometry is a geometry
// node numbered with its persistent tag; any other object is a feature node, numbered with the feature's
// number. An object whose graphic properties say hidden gives a hidden node.

#include <unordered_set>

#include "Host/Visualization/QORIZviExportVisu.h"

class QORExportVisuExt : public QORIZviExportVisu {
  QOR_CLASS(QORExportVisuExt);

 public:
  HRESULT PrepareExport(int level) override;
  HRESULT EndExport() override;
  QORRep_var GetRootRep() override { return root_; }
  int IsExporting() override { return exporting_; }

 private:
  /// The tree of the objects shown around each object's own representation.
  QORRep_var ShownAround(QORBaseUnknown* object, bool everyLevel);
  QORRep_var root_;
  int exporting_ = 0;
};
