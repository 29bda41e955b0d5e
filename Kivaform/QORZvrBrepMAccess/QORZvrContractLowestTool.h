#pragma once
// The contract that resolves a designated element at the lowest tool that holds it: the set or body in
// which the designated feature lies directly.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractDynamic.h"

class QORZvrContractLowestTool : public QORZvrContractDynamic {
  QOR_CLASS(QORZvrContractLowestTool);

 public:
  static constexpr std::int32_t kLowestToolBit = 0x20;

  QORZvrContractLowestTool();

  /// Adds the lowest-tool bit, then the dynamic bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// The direct tool of the level, computed once: S_OK when nothing is to compute.
  HRESULT ComputeToolLevel(QORZvrSpecLevel* level) override;
  void Dump(int level) override;
  /// Mutes the tool and initial levels into the mode of the context, and forgets the resolution level when
  /// it is in the other mode.
  HRESULT Mute(QORINamingContext_var context) override;
};
