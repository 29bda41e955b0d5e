#pragma once
// An edge between two faces, named by the two faces.

#include "Host/Naming/QORReportEdgeSelect.h"

class QORReportIRedge : public QORReportEdgeSelect {
  QOR_CLASS(QORReportIRedge);

 public:
  static const char* GetSelectType() { return "QORReportIRedge"; }
  static constexpr char kLabelType = 'E';
  /// The selector of a label text of this kind, or null when the text is not one; `flag` is kept for callers.
  static QORHandle<QORReportIRedge> CreateIRedgeFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportEdgeSelect::QORReportEdgeSelect;
};

/// Whether the selector names an edge as the intersection of its two supports; false for a null selector.
inline bool IsIntersectionEdge(const QORReportSelect* selector) {
  return dynamic_cast<const QORReportIRedge*>(selector) != nullptr;
}
