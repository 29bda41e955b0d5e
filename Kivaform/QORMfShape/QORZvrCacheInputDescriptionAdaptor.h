#pragma once
// An input description that keeps a derived class's answer between two updates of its feature: the type,
// and weak references to the main input or the modified features, keyed by the feature's update stamp.

#include <cstdint>
#include <vector>

#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"
#include "Host/Runtime/QORWeakRef.h"

/// Caches what `ComputeTypeAndInputs` answers while the feature is up to date. It holds weak references
/// only, so the modified features are never kept alive by it.
class QORZvrCacheInputDescriptionAdaptor : public QORIniInputDescriptionAdaptor {
  QOR_CLASS(QORZvrCacheInputDescriptionAdaptor);

 public:
  /// `ManageCache` value that empties the cache; other values enable (odd) or disable (even) it.
  static constexpr std::int32_t kResetCache = 2;

  QORZvrCacheInputDescriptionAdaptor();
  ~QORZvrCacheInputDescriptionAdaptor() override;

  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;

  virtual HRESULT ManageCache(std::int32_t value);
  /// The derived class's answer. For types other than 2 the main input must come first in `features`.
  virtual HRESULT ComputeTypeAndInputs(FeatureType& type, QORBaseUnknown_var& input,
                                       QORListValQORBaseUnknown_var& features) = 0;

 private:
  /// The most entries the cache counts.
  static constexpr std::size_t kMaxEntries = 65535;

  void ResetCache();
  void StoreModifiedFeatures(const QORBaseUnknown_var& input, const QORListValQORBaseUnknown_var& features);
  /// True, with the feature's update stamp, when the feature is up to date and caching is enabled.
  bool MakeUseOfCache(std::int32_t& stamp);
  /// False when the cache is fresh for `stamp` (verified first under the test harness); otherwise empties a
  /// filled cache and answers true.
  bool InvalidCache(std::int32_t stamp);
  /// Under the test harness (not in a performance run), computes the answer again and ends the process
  /// when it differs from what the cache holds.
  void CheckCache();
  /// True when a fresh computation agrees with the cache.
  bool AgreesWithCache(HRESULT status, FeatureType type, const QORBaseUnknown_var& input,
                       const QORListValQORBaseUnknown_var& features) const;
  /// True when `features` holds each cached component once and nothing else.
  bool HoldsExactlyTheEntries(const QORListValQORBaseUnknown_var& features) const;
  /// Computes, and when the computation succeeds stores its answer under `stamp`.
  HRESULT ComputeAndStore(std::int32_t stamp, FeatureType& type, QORBaseUnknown_var& input,
                          QORListValQORBaseUnknown_var& features);
  /// The component of a cached entry, or an empty handle once it is gone.
  QORBaseUnknown_var EntryAt(std::size_t index) const;

  std::vector<QORBaseUnknown_WR> entries_;
  std::int32_t stamp_ = 0;
  unsigned type_ : 2;
  unsigned enabled_ : 1;
  unsigned filled_ : 1;
};
