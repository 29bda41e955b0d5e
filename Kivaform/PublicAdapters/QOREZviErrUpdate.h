#pragma once
// The public face of an update error object, served by the late type "QORZVError": other libraries read
// and edit an update error without the modeler's own types.

#include "Host/Modeler/Errors/QORIZviUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QOREZviErrUpdateCreateInstance, "QORZVError");

/// Holds nothing: the error it works on is the first argument of every operation.
class QOREZviErrUpdate : public QORIZviErrUpdate {
  QOR_CLASS(QOREZviErrUpdate);

 public:
  HRESULT GetAssociatedFeature(QORError_var& error, QORIZviMechanicalFeature_var& feature) override;
  HRESULT SetAssociatedFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) override;
  HRESULT GetAllSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) override;
  HRESULT AddSickFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) override;
  HRESULT AddSickFeatures(QORError_var& error, const QORListValQORIZviMechanicalFeature_var& features) override;
  HRESULT RemoveSickFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetDiagnostic(QORError_var& error, QORUnicodeString& diagnostic) override;
  HRESULT SetDiagnostic(QORError_var& error, const QORUnicodeString& diagnostic) override;
  HRESULT GetFullDiagnostic(QORError_var& error, QORUnicodeString& diagnostic, int mode) override;
  HRESULT GetNLSDiagnostic(QORError_var& error, QORUnicodeString& diagnostic) override;
  HRESULT GetDeepSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) override;
  HRESULT IsCycleDetected(QORError_var& error, bool& detected) override;
  HRESULT CheckUpdateError(QORError_var& error) override;
  HRESULT CreateUpdateError(QORError_var& error) override;

 private:
  /// Runs the work on the error when it passes this adapter's check (a derived class may replace the check),
  /// and answers S_OK; E_FAIL without running it otherwise.
  template <class Work>
  HRESULT OnUpdateError(QORError_var& error, Work&& work) {
    auto* update = error && CheckUpdateError(error) == S_OK ? dynamic_cast<QORMfErrUpdate*>(error.Get()) : nullptr;
    if (!update) return E_FAIL;
    work(*update);
    return S_OK;
  }
};
