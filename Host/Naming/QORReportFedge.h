#pragma once
// A functional edge: an edge between two faces named by their functions.

#include "Host/Naming/QORReportEdgeSelect.h"

class QORReportFedge : public QORReportEdgeSelect {
  QOR_CLASS(QORReportFedge);

 public:
  static const char* GetSelectType() { return "QORReportFedge"; }
  static constexpr char kLabelType = 'G';
  /// The selector of a label text of this kind, or null when the text is not one; `flag` is kept for callers.
  static QORHandle<QORReportFedge> CreateFedgeFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportEdgeSelect::QORReportEdgeSelect;
};
