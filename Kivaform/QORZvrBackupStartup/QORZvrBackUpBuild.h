#pragma once
// The build of every back-up feature. The code that computed the feature is missing, so its build always
// fails: the update error it leaves says so, and the update loop reports the feature as failed.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrBackUpBuild : public QORIBuild {
  QOR_CLASS(QORZvrBackUpBuild);

 public:
  /// Records on the feature, and throws, an update error whose diagnostic is "MESSupdate" of "QORZvrBackUp".
  [[noreturn]] HRESULT Build() override;
};
