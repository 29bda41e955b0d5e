#pragma once
// A vertex, named by the faces around it, or, on the border where they do not tell it apart (the corners of
// a sketch's face), by the border edges around it, each named by its own node.

#include "Host/Naming/QORReportEdgeSelect.h"

class QORReportVertex : public QORReportEdgeSelect {
  QOR_CLASS(QORReportVertex);

 public:
  static const char* GetSelectType() { return "QORReportVertex"; }
  static constexpr char kLabelType = 'X';
  /// The selector of a label text of this kind, or null when the text is not one; `flag` is kept for callers.
  static QORHandle<QORReportVertex> CreateVertexFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportEdgeSelect::QORReportEdgeSelect;
};
