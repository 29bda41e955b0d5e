#pragma once
// The algorithm configurations of a part: each kind stored in the part document as a small feature of
// the part's "PartAlgoConfigs" list, read back on demand, and cached while handed out and not yet stored.
//
// An extension of the late type "MechanicalPart".

#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartAlgoConfigs : public QORIZviPartAlgoConfigs {
  QOR_CLASS(QORMfPartAlgoConfigs);

 public:
  HRESULT StoreConfig(const GUID* id) override;
  HRESULT GetConfig(const GUID* id, QORSoftwareConfiguration_var& configuration) override;
  HRESULT ReplaceConfig(const GUID* id, QORSoftwareConfiguration* configuration) override;
  HRESULT RemoveConfig(const GUID* id) override;
  HRESULT IsConfigStored(const GUID* id) override;

 private:
  /// A configuration handed out and not yet stored; at most one per kind.
  struct CacheEntry {
    GUID id;
    QORSoftwareConfiguration_var configuration;
  };

  QORISpecObject_var CreateConfigFeature();
  HRESULT WriteConfigAttributes(const QORISpecObject_var& feature, const QORSoftwareConfiguration* configuration,
                                const GUID& id);
  HRESULT AppendConfigFeature(const QORISpecObject_var& feature);
  /// The last feature of the part's list whose identifier is `id`.
  HRESULT FindStoredFeature(const GUID* id, QORISpecObject_var& feature);
  /// A new configuration read from the feature's stream.
  static HRESULT ReadFeatureConfig(const QORISpecObject_var& feature, QORSoftwareConfiguration_var& configuration);
  /// Takes the first feature of the kind out of the part's list.
  HRESULT RemoveStoredFeature(const GUID& id);

  CacheEntry* FindEntry(const GUID& id);
  void AddEntry(const GUID& id, const QORSoftwareConfiguration_var& configuration);
  HRESULT RemoveEntry(const GUID& id);

  std::vector<CacheEntry> cache_;
};
