#pragma once
// The contract that resolves a designated element at the highest tool that consumed its initial feature:
// the root set of a surfacic element, the solid root of a solid one. Its tool is computed again at every
// reading, so that a change of the initial feature's tools moves the resolution with it.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractDynamic.h"

class QORZvrContractHighestTool : public QORZvrContractDynamic {
  QOR_CLASS(QORZvrContractHighestTool);

 public:
  static constexpr std::int32_t kHighestToolBit = 0x40;

  QORZvrContractHighestTool();

  /// Adds the highest-tool bit, then the dynamic bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// Forgets the tool level, then the base's caches.
  HRESULT ResetCaches() override;
  /// The resolution level, computed again when the tool changed or has no #id, or when none is cached.
  /// Always S_OK.
  HRESULT GetCacheResolutionLevel(QORZvrSpecLevel& level) override;
  /// The tool as computed now from the cached initial level. Always S_OK.
  HRESULT GetCacheTool(QORZvrSpecLevel& level) override;
  /// The highest tool of the initial level (else of the level), made valid for the level when one is given.
  HRESULT ComputeToolLevel(QORZvrSpecLevel* level) override;
  /// Also follows the model events of the tool feature.
  HRESULT SetSubscriptions(QORZvrDelegateObjectRoot* root) override;
  /// A highest tool may always change under the element: always dangerous.
  HRESULT DetectsDangerousSituations(unsigned char& dangerous) override;
  void Dump(int level) override;
  /// Mutes the initial level into the mode of the context; forgets every cache when the tool or the
  /// resolution level is in the other mode.
  HRESULT Mute(QORINamingContext_var context) override;
};
