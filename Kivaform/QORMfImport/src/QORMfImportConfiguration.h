#pragma once
// The configuration under which an import computes its result: made fresh on the feature, stamped with the
// current import level, stored back when the feature asks for it, and released on every path.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

class QORMfImportConfiguration {
 public:
  explicit QORMfImportConfiguration(const QORISpecObject_var& feature) : feature_(feature) {
    if (feature_) {
      QORMfAlgoConfigServices::CreateConfigurationData(feature_);
      QORMfAlgoConfigServices::GetConfiguration(feature_, configuration_, toStore_);
    }
    QORMfImportServices::PutImportVersion(QORMfImportServices::GetCurrentImportLevelModif(), configuration_.Get());
  }
  ~QORMfImportConfiguration() { Release(); }
  QORMfImportConfiguration(const QORMfImportConfiguration&) = delete;
  QORMfImportConfiguration& operator=(const QORMfImportConfiguration&) = delete;

  QORSoftwareConfiguration* Get() const { return configuration_.Get(); }
  /// Stores the configuration on the feature when it asked for it, then releases it.
  void StoreAndRelease() {
    if (toStore_ && configuration_) QORMfAlgoConfigServices::StoreConfiguration(feature_, configuration_.Get());
    Release();
  }
  void Release() { configuration_ = nullptr; }

 private:
  QORISpecObject_var feature_;
  QORSoftwareConfiguration_var configuration_;
  int toStore_ = 0;
};
