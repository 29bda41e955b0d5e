#pragma once
// The operation-access branch of a generic feature's log: a log over the feature's operation-access
// feature, rebound to the current one at every read.

#include "Kivaform/MF0STARTUP/QORZvrSpecObjectLog.h"

class QORZvrOperationAccessLog : public QORZvrSpecObjectLog {
  QOR_CLASS(QORZvrOperationAccessLog);

 public:
  QORZvrOperationAccessLog(QORIZviLog* root, QORIZviLog* parent);

  /// A specification value of the operation-access feature.
  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;
  /// Makes the feature of a specification value the generic feature's operation access.
  HRESULT WriteLogValue(const QORZviLogValue& value) override;
};
