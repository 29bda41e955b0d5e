#pragma once
// The software configuration of a group or a set, stored as the bytes of its stream. Groups and sets are
// made with one modification of their own at level 1, registered with the running software at load.
//
// An extension of the late type "SymbolicGroupFeature".

#include <cstdint>

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/SymbolicGroups/QORIZvrSymbolicGroupFeatureConfig.h"

class QOREZvrSymbolicGroupFeatureConfig : public QORIZvrSymbolicGroupFeatureConfig {
  QOR_CLASS(QOREZvrSymbolicGroupFeatureConfig);

 public:
  static constexpr const char* kGroupModificationIdentifier = "{66cc75a3-fa81-4af8-aed1-fd8b85678929}";
  static constexpr const char* kSetModificationIdentifier = "{34555d20-8cbe-4fb0-9599-8556afc7416f}";
  /// The numbers under which configurations record the two modifications.
  static constexpr std::int32_t kGroupModification = 0x66cc75a3;
  static constexpr std::int32_t kSetModification = 0x34555d20;
  static constexpr int kModificationLevel = 1;

  /// A new configuration holding only the modification, at level 1.
  static QORSoftwareConfiguration_var NewConfiguration(std::int32_t modification);

  HRESULT StoreSoftwareConfig(QORSoftwareConfiguration* configuration) override;
  HRESULT GetSoftwareConfig(QORSoftwareConfiguration_var& configuration) override;
};
