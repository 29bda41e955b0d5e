#pragma once
// A wire edge: an edge of a wire body, which has a node of its own.

#include "Host/Naming/QORReportFaceSelect.h"

class QORReportWire : public QORReportFaceSelect {
  QOR_CLASS(QORReportWire);

 public:
  static const char* GetSelectType() { return "QORReportWire"; }
  static constexpr char kLabelType = 'W';
  /// The selector of a label text of this kind, or null when the text is not one.
  static QORHandle<QORReportWire> CreateFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportFaceSelect::QORReportFaceSelect;
};
