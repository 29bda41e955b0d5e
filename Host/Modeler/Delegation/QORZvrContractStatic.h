#pragma once
// The base of the static contracts: they resolve at a level fixed once, not computed from a tool.

#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"

class QORZvrContractStatic : public QORZvrContractAbstract {
 public:
  /// Adds the static bit (0x1), then the base's bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// Keeps a resolution level already cached; else the given level becomes it. E_FAIL with neither.
  HRESULT ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects, QORReportSelect* select) override;
  /// Initialises the resolution level from the designated object: a B-rep access's support, a delegate's
  /// level, or a feature.
  HRESULT InitWithOriginalData(QORILinkableObject_var& source) override;
  /// Writes the contract's title and DumpContract's text to the trace.
  void Dump(int level) override;

  static constexpr std::int32_t kStaticBit = 0x1;
};
