#pragma once
// The update error: what a feature carries when its build failed. Besides the modeler error it holds a
// diagnostic text, the sick features (the features whose failure caused this one) and the associated
// feature (the feature that carries it). Errors chain: a body whose feature failed carries an error
// that names the feature as sick, and that feature carries its own error.
//
// The error refers to features weakly: features hold their errors, so a strong reference back would
// keep both alive for ever. A feature that is gone drops out of the lists.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORWeakRef.h"

/// A weak reference to a feature.
using QORISpecObject_WR = QORWeakRef<QORISpecObject>;

class QORMfErrUpdate : public QORMfError {
  QOR_CLASS(QORMfErrUpdate);

 public:
  /// An update error of the host's catalog, whose message says that a feature cannot be updated and, as its
  /// diagnostic, the diagnostic set on it.
  QORMfErrUpdate();
  /// The constructors of the update errors that bring their own messages, which show the diagnostic only as
  /// their own rows or catalog say.
  using QORMfError::QORMfError;

  void SetDiagnostic(const QORUnicodeString& diagnostic);
  const QORUnicodeString& GetDiagnostic() const { return diagnostic_; }
  /// The diagnostic set on the error, or the message's own when none was set: the whole message of an update
  /// error (GetMessageText) says what went wrong, not only which kind of error it is.
  QORUnicodeString GetNLSDiagnostic() const override;
  /// Mode 0: the diagnostic, or the message's diagnostic when none was set. Any other mode adds, a line
  /// each, the diagnostics of the errors that the sick features carry, down the chain, each text once.
  QORUnicodeString GetFullDiagnostic(int mode) const;

  /// Adds a feature to the sick features, unless it is null or already there.
  void AddSickFeature(const QORISpecObject_var& feature);
  void RemoveSickFeature(const QORISpecObject_var& feature);
  /// The sick features named by this error, in the order they were added.
  QORListValQORISpecObject_var GetSickFeatures() const;
  /// The sick features and, down the chain, those of the errors they carry: each once, a feature
  /// before the ones its error names.
  QORListValQORISpecObject_var GetAllSickFeatures() const;
  /// The features where the failure began: those of GetAllSickFeatures whose own error names no sick
  /// feature, or that carry no error.
  QORListValQORISpecObject_var GetDeepSickFeatures() const;

  void SetAssociatedFeature(const QORISpecObject_var& feature);
  /// The feature that carries this error, or an empty handle.
  QORISpecObject_var GetAssociatedFeature() const;

  /// 1 when this error reports an update cycle.
  int IsCycleDetected() const { return cycleDetected_; }
  void SetCycleDetected(int detected) { cycleDetected_ = detected ? 1 : 0; }

  QORError_var CloneSelf() const override;

 private:
  QORUnicodeString diagnostic_;
  QORList<QORISpecObject_WR> sickFeatures_;
  QORISpecObject_WR associatedFeature_;
  int cycleDetected_ = 0;
};
using QORMfErrUpdate_var = QORHandle<QORMfErrUpdate>;
