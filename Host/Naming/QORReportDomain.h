#pragma once
// A domain or a volume, which has a node of its own.

#include "Host/Naming/QORReportFaceSelect.h"

class QORReportDomain : public QORReportFaceSelect {
  QOR_CLASS(QORReportDomain);

 public:
  static const char* GetSelectType() { return "QORReportDomain"; }
  static constexpr char kLabelType = 'D';
  /// The selector of a label text of this kind, or null when the text is not one.
  static QORHandle<QORReportDomain> CreateFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportFaceSelect::QORReportFaceSelect;
};
