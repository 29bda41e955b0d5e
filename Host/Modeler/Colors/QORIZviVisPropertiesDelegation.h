#pragma once
// How a feature hands its graphic properties to others: the feature under which the colour B-rep features
// of its sub-elements are aggregated, where visualization events go, the scope that resolves colour B-rep
// features, and whether the feature breaks the continuity of graphic properties with its ancestors.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;

/// How a feature breaks the continuity of graphic properties: not at all, for every property, or only
/// across features of another type.
enum BreaksGPMode : std::int32_t { NoGPBreak = 0, BreaksAllGP = 1, BreaksGPForDifferentFeatureType = 2 };

class QORIZviVisPropertiesDelegation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisPropertiesDelegation);

 public:
  /// The software configuration the answers are given for; null for the running software.
  virtual HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) = 0;
  /// The feature under which the colour B-rep features of this one's sub-elements are aggregated.
  virtual HRESULT GetFeatureForSubElementAgregation(QORBaseUnknown_var& feature) = 0;
  /// The feature whose model events carry this one's visualization changes.
  virtual HRESULT GetFeatureForVisualizationEventPropagation(QORBaseUnknown_var& feature) = 0;
  /// The feature whose properties the nodes of this one's scope take.
  virtual HRESULT GetFeatureThatGivesMyNodesItsProperty(QORBaseUnknown_var& feature) = 0;
  /// Whether a change of the feature's properties must be shown again on this one.
  virtual HRESULT GetVisualizationImpactFromFeature(const QORBaseUnknown_var& feature, unsigned char& impacted) = 0;
  /// The scope in which the colour B-rep features of this one are resolved, in a view or the default one.
  virtual HRESULT GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope, const QORUnicodeString& view) = 0;
  virtual HRESULT GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope) = 0;
  /// Whether the colour B-rep features of this one are aggregated under its ancestors.
  virtual HRESULT UseAncestorsForBRepFeatureAgregation(unsigned char& use) = 0;
  virtual HRESULT BreaksGPContinuity(BreaksGPMode& mode) = 0;
  /// 1 when the feature breaks the continuity in any way.
  virtual HRESULT BreaksGPContinuity(unsigned char& breaks) = 0;
  /// Called after the continuity behaviour of the feature changed.
  virtual HRESULT OnBreaksGPContinuityChange() = 0;
  /// 0 when the feature's nodes may not be grouped for a contextual selection.
  virtual HRESULT CanBeUsedForContextualSelection(unsigned char& usable) = 0;
  /// The object that owns the graphic properties of the feature.
  virtual HRESULT GetOwnerForFeatureGraphicProperties(QORBaseUnknown_var& owner) = 0;
};
using QORIZviVisPropertiesDelegation_var = QORHandle<QORIZviVisPropertiesDelegation>;

/// The base of delegations: it keeps the configuration it is given and has no opinion (E_NOTIMPL, the
/// caller keeps its default) on anything else; the unsigned-char continuity answer follows the mode.
class QORZvrVisPropertiesDelegationAdapter : public QORIZviVisPropertiesDelegation {
 public:
  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) override {
    configuration_ = QORSoftwareConfiguration_var(configuration);
    return S_OK;
  }
  HRESULT GetFeatureForSubElementAgregation(QORBaseUnknown_var& feature) override { return NoOpinion(feature); }
  HRESULT GetFeatureForVisualizationEventPropagation(QORBaseUnknown_var& feature) override {
    return NoOpinion(feature);
  }
  HRESULT GetFeatureThatGivesMyNodesItsProperty(QORBaseUnknown_var& feature) override { return NoOpinion(feature); }
  HRESULT GetVisualizationImpactFromFeature(const QORBaseUnknown_var&, unsigned char&) override { return E_NOTIMPL; }
  HRESULT GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope, const QORUnicodeString&) override {
    scope = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope) override {
    scope = nullptr;
    return E_NOTIMPL;
  }
  HRESULT UseAncestorsForBRepFeatureAgregation(unsigned char&) override { return E_NOTIMPL; }
  HRESULT BreaksGPContinuity(BreaksGPMode&) override { return E_NOTIMPL; }
  HRESULT BreaksGPContinuity(unsigned char& breaks) override {
    BreaksGPMode mode = NoGPBreak;
    const HRESULT result = BreaksGPContinuity(mode);
    if (SUCCEEDED(result)) breaks = mode != NoGPBreak ? 1 : 0;
    return result;
  }
  HRESULT OnBreaksGPContinuityChange() override { return E_NOTIMPL; }
  HRESULT CanBeUsedForContextualSelection(unsigned char&) override { return E_NOTIMPL; }
  HRESULT GetOwnerForFeatureGraphicProperties(QORBaseUnknown_var& owner) override { return NoOpinion(owner); }

 protected:
  /// The configuration given, or null.
  QORSoftwareConfiguration* GetConfiguration() const { return configuration_.Get(); }

 private:
  static HRESULT NoOpinion(QORBaseUnknown_var& answer) {
    answer = nullptr;
    return E_NOTIMPL;
  }
  QORSoftwareConfiguration_var configuration_;
};
