#pragma once
// The operands of a feature that computed geometry: the features to compute before it, the two sides whose
// intersection made an edge, and every feature that directly built it.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

class QORIZvrApplicativeOperands : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrApplicativeOperands);

 public:
  virtual HRESULT GetOperandsToCompute(QORListValQORISpecObject_var& operands) = 0;
  virtual HRESULT GetEffectiveFeaturesToCompute(QORListValQORISpecObject_var& features) = 0;
  /// The operands on either side of the edge of the access, under a featurize mode and an intersection-edge
  /// version.
  virtual HRESULT GetIntersectedOperands_Fenn(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second,
                                              QORIBRepAccess_var access, std::uint32_t mode, int version) = 0;
  virtual HRESULT GetIntersectedOperands_BRF(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second,
                                             QORIBRepAccess_var access, std::uint32_t mode) = 0;
  virtual HRESULT GetIntersectedOperands_New(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second,
                                             QORIBRepAccess_var access) = 0;
  virtual HRESULT GetFeatureResolutionMode(int& mode) = 0;
  virtual HRESULT GetAllDirectBuildingOperands(QORListValQORISpecObject_var& operands) = 0;
  virtual HRESULT GetIntersectedOperands(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second) = 0;
};
using QORIZvrApplicativeOperands_var = QORHandle<QORIZvrApplicativeOperands>;
