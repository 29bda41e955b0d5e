#pragma once
// A relimited face: the face as a feature made it, resolved into its current cells.

#include "Host/Naming/QORReportFaceSelect.h"

class QORReportRsur : public QORReportFaceSelect {
  QOR_CLASS(QORReportRsur);

 public:
  static const char* GetSelectType() { return "QORReportRsur"; }
  static constexpr char kLabelType = 'S';
  /// The selector of a label text of this kind, or null when the text is not one.
  static QORHandle<QORReportRsur> CreateFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportFaceSelect::QORReportFaceSelect;
};
