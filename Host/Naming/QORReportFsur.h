#pragma once
// A functional face: the face a feature means by its role, resolved like a relimited face.

#include "Host/Naming/QORReportFaceSelect.h"

class QORReportFsur : public QORReportFaceSelect {
  QOR_CLASS(QORReportFsur);

 public:
  static const char* GetSelectType() { return "QORReportFsur"; }
  static constexpr char kLabelType = 'F';
  /// The selector of a label text of this kind, or null when the text is not one.
  static QORHandle<QORReportFsur> CreateFromExtendedLabel(const QORString& text, int flag);

 private:
  friend class QORReportSelect;
  using QORReportFaceSelect::QORReportFaceSelect;
};
