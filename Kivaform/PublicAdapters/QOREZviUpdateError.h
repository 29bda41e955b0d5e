#pragma once
// The public faces of a mechanical feature's update error: set, unset and read it, or only read it. A
// feature answers them only when it has an update error of its own to reach.

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORIZviUpdateError.h"
#include "Host/Runtime/QORMetaClass.h"

/// @name The adhesion condition of both feature adapters, under its two names: 1 when the object answers
/// QORIUpdateError, 0 otherwise and for a null object.
///@{
int AdhesionConditionUpdateError(QORBaseUnknown* object, const QORIID& iid);
int AdhesionConditionZviUpdateError(QORBaseUnknown* object, const QORIID& iid);
///@}

class QOREZviUpdateError : public QORIZviUpdateError {
  QOR_CLASS(QOREZviUpdateError);

 public:
  /// E_FAIL for a null error, one that is no update error, or a feature without update error of its own.
  HRESULT SetUpdateError(QORError_var& error) override;
  HRESULT UnsetUpdateError() override;
  HRESULT GetUpdateError(QORError_var& error) override;
};

class QOREZviUseUpdateError : public QORIZviUseUpdateError {
  QOR_CLASS(QOREZviUseUpdateError);

 public:
  HRESULT HasUpdateError() override;
  /// E_FAIL when the feature carries no error.
  HRESULT GetDiagnostic(QORUnicodeString& diagnostic) override;
  HRESULT GetFullDiagnostic(QORUnicodeString& diagnostic, int mode) override;
  /// E_FAIL when the feature carries no error.
  HRESULT GetSickFeatures(QORListValQORIZviMechanicalFeature_var& features) override;
};
