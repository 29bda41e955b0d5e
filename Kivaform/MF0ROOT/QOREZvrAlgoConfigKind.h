#pragma once
// What the three kinds of part configuration share: which software modifications a kind holds, whether
// the part's stored configuration of the kind is current, and its creation at part creation. Each kind is
// an extension of the late type "MechanicalPart" and holds no state.

#include <cstdint>
#include <span>

#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"

/// One software modification of a kind: its name, its number and its current level.
struct QORZvrKindModification {
  const char* name;
  std::int32_t id;
  int currentLevel;
};

template <class Interface>
class QOREZvrAlgoConfigKind : public Interface {
 public:
  HRESULT IsUpToDate(bool& upToDate) override {
    upToDate = true;
    const auto configs = Configs();
    // A part without a stored configuration counts as new.
    if (!configs || configs->IsConfigStored(&Kind()) != S_OK) return S_OK;
    const auto configuration = Fetch(configs);
    if (!configuration) return S_OK;
    for (const QORZvrKindModification& modification : Modifications()) {
      if (!upToDate) break;
      if (AppliesToPart(modification) && configuration->GetLevel(modification.id) != modification.currentLevel)
        upToDate = false;
    }
    return S_OK;
  }

  HRESULT InitConfig() override {
    const auto configs = Configs();
    if (!configs) return S_OK;
    if (const auto configuration = Fetch(configs)) {
      for (const QORZvrKindModification& modification : Modifications()) {
        if (!AppliesToNewPart(modification)) continue;
        configuration->AddModification(modification.id, modification.currentLevel);
        AddedToNewPart(modification);
      }
    }
    configs->StoreConfig(&Kind());
    return S_OK;
  }

  HRESULT GetConfig(QORSoftwareConfiguration_var& configuration) override {
    configuration = nullptr;
    const auto configs = Configs();
    return configs ? configs->GetConfig(&Kind(), configuration) : E_FAIL;
  }

 protected:
  virtual const GUID& Kind() const = 0;
  virtual std::span<const QORZvrKindModification> Modifications() const = 0;
  virtual bool AppliesToNewPart(const QORZvrKindModification&) { return true; }
  virtual bool AppliesToPart(const QORZvrKindModification&) { return true; }
  virtual void AddedToNewPart(const QORZvrKindModification&) {}

  QORIZviPartAlgoConfigs_var Configs() { return As<QORIZviPartAlgoConfigs>(this->Identity()); }

  QORSoftwareConfiguration_var Fetch(const QORIZviPartAlgoConfigs_var& configs) {
    QORSoftwareConfiguration_var configuration;
    if (FAILED(configs->GetConfig(&Kind(), configuration))) return {};
    return configuration;
  }

  /// The configuration an upgrade starts from: a new one when the kind is stored (it replaces the stored
  /// one whole), else the kind's cached or new one.
  QORSoftwareConfiguration_var UpgradeStart(const QORIZviPartAlgoConfigs_var& configs, bool& stored) {
    stored = configs->IsConfigStored(&Kind()) == S_OK;
    return stored ? QORMake<QORSoftwareConfiguration>() : Fetch(configs);
  }

  /// Writes the upgraded configuration: ReplaceConfig of a stored kind, else StoreConfig.
  HRESULT UpgradeFinish(const QORIZviPartAlgoConfigs_var& configs, const QORSoftwareConfiguration_var& configuration,
                        bool stored) {
    return stored ? configs->ReplaceConfig(&Kind(), configuration.Get()) : configs->StoreConfig(&Kind());
  }
};
