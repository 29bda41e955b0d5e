#pragma once
// A border edge: an edge of one face only (a free edge of a skin). A border edge that has a node of its own
// (the edge of a sketch, named by its element) is named by that node, as the history of what was made from
// it names it; one without, or one its node does not tell apart, is named through the face it bounds.

#include "Host/Naming/QORReportEdgeSelect.h"

class QORReportBRedge : public QORReportEdgeSelect {
  QOR_CLASS(QORReportBRedge);

 public:
  static const char* GetSelectType() { return "QORReportBRedge"; }
  static constexpr char kLabelType = 'B';
  /// The selector of a label text of this kind, or null when the text is not one; `flag` is kept for callers.
  static QORHandle<QORReportBRedge> CreateBRedgeFromExtendedLabel(const QORString& text, int flag);
  /// The content of a border-edge item whose item is the edge's own node; one named through its face has none.
  static constexpr const char* kNamedByItsNode = "1";
  /// The item of the edge's own node in a border-edge label named by it; null for any other label.
  static const QORGNLabel* OwnItem(const QORGNLabel& label);

 private:
  friend class QORReportSelect;
  using QORReportEdgeSelect::QORReportEdgeSelect;
};
