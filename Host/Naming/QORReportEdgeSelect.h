#pragma once
// The selectors of elements named by their faces: edges between two faces, border edges, vertices. Their
// label lists the items of the faces (sorted, so that the order in which the faces were met does not
// matter), then, only when those faces meet in several such elements, a neighbour group that tells them
// apart: the faces at the ends of the edge, or around the vertex's edges; and when those do not either, the
// twins: where each of the elements they name lay, the own one first.

#include "Host/Naming/QORReportSelect.h"

class QORReportEdgeSelect : public QORReportSelect {
  QOR_CLASS(QORReportEdgeSelect);

 public:
  /// The labels of the supporting faces (or border edges), new strings, in label order.
  QORList<QORString> GetSupportLabel() const;
  /// The labels of the neighbours that tell the element apart; empty when the faces suffice.
  QORList<QORString> GetLimitLabel() const;

 protected:
  using QORReportSelect::QORReportSelect;
  Resolution Resolve(QORBrpScope* scope) const override;
  friend class QORReportSelect;
};
