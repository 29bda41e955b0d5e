#pragma once
// A border edge: an edge of one face only (a free edge of a skin).

#include "Host/Naming/QORReportEdgeSelect.h"

class QORReportBRedge : public QORReportEdgeSelect {
  QOR_CLASS(QORReportBRedge);

 public:
  static const char* GetSelectType() { return "QORReportBRedge"; }
  static constexpr char kLabelType = 'B';
  /// The selector of a label text of this kind, or null when the text is not one; `flag` is kept for callers.
  static QORHandle<QORReportBRedge> CreateBRedgeFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportEdgeSelect::QORReportEdgeSelect;
};
