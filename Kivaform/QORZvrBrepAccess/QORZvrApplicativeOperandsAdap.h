#pragma once
// The base that other libraries derive from to say which features are the operands of a feature that
// computed geometry. Every operation has a default, and the overloaded forms chain to one another through
// virtual calls on the same object, so that a subclass overriding one form answers them all.
//
// The feature an operation speaks of is the object that carries the adapter.

#include <cstdint>

#include "Host/Modeler/Naming/QORIZvrApplicativeOperands.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrApplicativeOperandsAdap : public QORIZvrApplicativeOperands {
  QOR_CLASS(QORZvrApplicativeOperandsAdap);

 public:
  QORZvrApplicativeOperandsAdap() = default;
  QORZvrApplicativeOperandsAdap(const QORZvrApplicativeOperandsAdap&) = default;
  QORZvrApplicativeOperandsAdap& operator=(const QORZvrApplicativeOperandsAdap&) = default;
  ~QORZvrApplicativeOperandsAdap() override = default;

  /// GetEffectiveFeaturesToCompute.
  HRESULT GetOperandsToCompute(QORListValQORISpecObject_var& operands) override;
  /// The feature itself.
  HRESULT GetEffectiveFeaturesToCompute(QORListValQORISpecObject_var& features) override;
  HRESULT GetIntersectedOperands_Fenn(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second,
                                      QORIBRepAccess_var access, std::uint32_t mode, int version) override;
  HRESULT GetIntersectedOperands_BRF(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second,
                                     QORIBRepAccess_var access, std::uint32_t mode) override;
  HRESULT GetIntersectedOperands_New(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second,
                                     QORIBRepAccess_var access) override;
  /// 1 for a boolean operation, 2 for a shape feature, 1 for a feature with an input description, else 2.
  HRESULT GetFeatureResolutionMode(int& mode) override;
  /// The modified features, or the intersected operands when fewer than two are modified.
  HRESULT GetAllDirectBuildingOperands(QORListValQORISpecObject_var& operands) override;
  /// One first and one second operand, from the kind of feature.
  HRESULT GetIntersectedOperands(QORListValQORISpecObject_var& first, QORListValQORISpecObject_var& second) override;

 protected:
  /// The feature that carries the adapter.
  QORISpecObject_var Feature();
  /// The two operands of a feature with an input description; the breadcrumb text is the caller's.
  HRESULT InputDescriptionOperands(const char* text, QORListValQORISpecObject_var& first,
                                   QORListValQORISpecObject_var& second);
};
