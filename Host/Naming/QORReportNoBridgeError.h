#pragma once
// The error of a copy that should be named through a bridge to its source and finds none.

#include "Host/Runtime/QORError.h"

class QORReportNoBridgeError : public QORError {
  QOR_CLASS(QORReportNoBridgeError);

 public:
  QORReportNoBridgeError();
  QORError_var CloneSelf() const override;
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;
};
