#pragma once
// The operands of every geometrical element of the part: the adapter's answers, with the master features
// of the operands and the in/out access of a first shape.
//
// An extension of the late type "GeometricalElement".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrApplicativeOperandsAdap.h"

class QORMfApplicativeOperandsExt : public QORZvrApplicativeOperandsAdap {
  QOR_CLASS(QORMfApplicativeOperandsExt);

 public:
  /// The second operand a boolean operation brings, the features an aggregating tool generated, or the
  /// feature itself.
  HRESULT GetEffectiveFeaturesToCompute(QORListValQORISpecObject_var& features) override;
  /// As the adapter's, both operands taken as their master features; a first shape answers through its
  /// in/out access.
  HRESULT GetIntersectedOperands(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second) override;
};
