#pragma once
// The public faces of update errors: an update error object read and edited on its own, and the update
// error of a mechanical feature, set and read or only read.

#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Works on the update error given as first argument. Every operation but the last two answers E_FAIL,
/// out arguments untouched, for an error that is null or no update error. Lists are appended to.
/// Declaration order is the interface order.
class QORIZviErrUpdate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviErrUpdate);

 public:
  virtual HRESULT GetAssociatedFeature(QORError_var& error, QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT SetAssociatedFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) = 0;
  virtual HRESULT GetAllSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) = 0;
  virtual HRESULT AddSickFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT AddSickFeatures(QORError_var& error, const QORListValQORIZviMechanicalFeature_var& features) = 0;
  virtual HRESULT RemoveSickFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetDiagnostic(QORError_var& error, QORUnicodeString& diagnostic) = 0;
  virtual HRESULT SetDiagnostic(QORError_var& error, const QORUnicodeString& diagnostic) = 0;
  virtual HRESULT GetFullDiagnostic(QORError_var& error, QORUnicodeString& diagnostic, int mode) = 0;
  /// The catalog message of the error's diagnostic.
  virtual HRESULT GetNLSDiagnostic(QORError_var& error, QORUnicodeString& diagnostic) = 0;
  virtual HRESULT GetDeepSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) = 0;
  virtual HRESULT IsCycleDetected(QORError_var& error, bool& detected) = 0;
  /// S_OK for an update error, S_FALSE for a null error or one of another kind.
  virtual HRESULT CheckUpdateError(QORError_var& error) = 0;
  /// A new, empty update error in `error`, which then belongs to the caller.
  virtual HRESULT CreateUpdateError(QORError_var& error) = 0;
};
using QORIZviErrUpdate_var = QORHandle<QORIZviErrUpdate>;

/// The update error of a mechanical feature.
class QORIZviUpdateError : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUpdateError);

 public:
  /// The feature takes the update error (merged with a cycle error it already carries).
  virtual HRESULT SetUpdateError(QORError_var& error) = 0;
  virtual HRESULT UnsetUpdateError() = 0;
  virtual HRESULT GetUpdateError(QORError_var& error) = 0;
};
using QORIZviUpdateError_var = QORHandle<QORIZviUpdateError>;

/// A read-only view of the update error of a mechanical feature.
class QORIZviUseUpdateError : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseUpdateError);

 public:
  /// S_OK when the feature carries an update error, S_FALSE otherwise.
  virtual HRESULT HasUpdateError() = 0;
  virtual HRESULT GetDiagnostic(QORUnicodeString& diagnostic) = 0;
  virtual HRESULT GetFullDiagnostic(QORUnicodeString& diagnostic, int mode) = 0;
  virtual HRESULT GetSickFeatures(QORListValQORIZviMechanicalFeature_var& features) = 0;
};
using QORIZviUseUpdateError_var = QORHandle<QORIZviUseUpdateError>;
