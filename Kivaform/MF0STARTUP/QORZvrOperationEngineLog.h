#pragma once
// The operation-engine branch of a generic feature's log: the name of the feature's engine, read and
// written as a string literal through the feature's access interface.

#include "Kivaform/MF0STARTUP/QORZvrGenericFeatureLogAdapter.h"

class QORZvrOperationEngineLog : public QORZvrGenericFeatureLogAdapter {
  QOR_CLASS(QORZvrOperationEngineLog);

 public:
  QORZvrOperationEngineLog(QORIZviLog* root, QORIZviLog* parent);

  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;
  /// Only a string literal that is not empty is written.
  HRESULT WriteLogValue(const QORZviLogValue& value) override;

 private:
  /// The last name read or written.
  QORUnicodeString name_;
};
