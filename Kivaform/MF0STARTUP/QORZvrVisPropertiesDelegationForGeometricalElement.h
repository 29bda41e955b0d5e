#pragma once
// The graphic-properties delegation of 3D geometrical elements: the scope that resolves their colour B-rep
// features (that of their result-out feature), and whether they break the continuity of graphic properties.
//
// A cache extension of the late type "GeometricalElement3D".

#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrVisPropertiesDelegationForGeometricalElement : public QORZvrVisPropertiesDelegationAdapter {
  QOR_CLASS(QORZvrVisPropertiesDelegationForGeometricalElement);

 public:
  /// E_FAIL below level 300 of the graphic-properties-and-attributes modification of the configuration
  /// held, or when the element has no result-out feature in the view or that feature no scope.
  HRESULT GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope, const QORUnicodeString& view) override;
  /// The same in the default 3D view.
  HRESULT GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope) override;
  /// Under mixed boolean management, the mode the attribute "BreaksGPContinuityBehavior_For_Test" names;
  /// E_NOTIMPL otherwise.
  HRESULT BreaksGPContinuity(BreaksGPMode& mode) override;
  using QORZvrVisPropertiesDelegationAdapter::BreaksGPContinuity;
  HRESULT OnBreaksGPContinuityChange() override;
};
