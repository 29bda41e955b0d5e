// The update error: its sick features, diagnostic, associated feature, and reading and writing it with the feature.

#include "Host/Modeler/Errors/QORMfErrUpdate.h"

#include <string_view>

#include "Host/Features/QORStoredErrors.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdateStorage.h"
#include "Host/Runtime/QORMetaClass.h"

// Describes a failed update through a diagnostic and the features blamed for it, which may carry
// errors of their own. The walk through those nested errors feeds the full diagnostic and the
// lists of all and deepest sick features. Features are held by weak reference, so the lists
// reflect those still alive. Registered functions store the error's texts and cycle flag with its
// feature.
QOR_REGISTER(QORMfErrUpdate).Base("QORMfError");

namespace {
constexpr const char kOwnKey[] = "MfErrUpdate";
constexpr const char kOwnCatalog[] = "QORHostError";
}  // namespace

QORMfErrUpdate::QORMfErrUpdate() : QORMfError(0x20001u, kOwnKey, kOwnCatalog) {}

void QORMfErrUpdate::SetDiagnostic(const QORUnicodeString& diagnostic) {
  diagnostic_ = diagnostic;
  // The host's own message shows the diagnostic as its one parameter, which is saved with the error's message;
  // the messages of other keys keep the parameters they were given.
  if (std::string_view(GetMsgId()) == kOwnKey && std::string_view(GetMsgCatalog()) == kOwnCatalog)
    SetNLSParameters(1, &diagnostic_);
}

namespace {

/// The error that a feature carries, or null.
QORMfErrUpdate_var ErrorOf(const QORISpecObject_var& feature) {
  const QORIUpdateError_var access = As<QORIUpdateError>(feature);
  // Existence is tested first, so the error is requested only from a feature that reports one.
  if (!access || !access->TestExistingUpdateError()) return {};
  return access->GetUpdateError();
}

/// Walks the chain of sick features depth first, each feature once; `visit` sees the feature and the
/// error it carries (may be null). Errors that blame each other in a ring are followed once.
template <class Visit>
void WalkSickFeatures(const QORMfErrUpdate& start, Visit&& visit) {
  QORListValQORISpecObject_var seen;
  // The starting error is listed from the outset, so a feature that carries this very error does
  // not start the walk again.
  QORList<const QORMfErrUpdate*> errors{&start};
  auto walk = [&](auto&& self, const QORMfErrUpdate& error) -> void {
    for (const QORISpecObject_var& feature : error.GetSickFeatures()) {
      if (seen.Locate(feature)) continue;
      seen.Append(feature);
      const QORMfErrUpdate_var carried = ErrorOf(feature);
      // The feature is visited before its own error is followed, so callers receive blamed
      // features ahead of the deeper ones they lead to.
      visit(feature, carried.Get());
      if (!carried || errors.Locate(carried.Get())) continue;
      errors.Append(carried.Get());
      self(self, *carried);
    }
  };
  walk(walk, start);
}

void WriteUpdateError(const QORError& error, QORStreamWriter& out) {
  // The cast is unchecked: it relies on this function being registered for this error class only.
  QORMfErrUpdateStorage::Write(static_cast<const QORMfErrUpdate&>(error), out);
}

QORError_var MakeUpdateError(QORStreamReader& in, const QORISpecObject_var& holder) {
  const auto error = QORMake<QORMfErrUpdate>();
  QORMfErrUpdateStorage::Read(*error, in, holder);
  return QORError_var(error.Get());
}

// This static registers the write and read functions during static initialization, under the class
// name.
const QORStoredErrors::Registration stored("QORMfErrUpdate", {WriteUpdateError, MakeUpdateError});

}  // namespace

// Sick features are not written, so an error that has been read back starts without them.
void QORMfErrUpdateStorage::Write(const QORMfErrUpdate& error, QORStreamWriter& out) {
  out.WriteText(error.GetErrorString());
  out.WriteText(error.GetDiagnostic());
  out.WriteU8(error.IsCycleDetected() ? 1 : 0);
}

void QORMfErrUpdateStorage::Read(QORMfErrUpdate& error, QORStreamReader& in, const QORISpecObject_var& holder) {
  // Reads must follow the order of Write: error string, diagnostic, then the one-octet cycle flag.
  // The associated feature is not in the stream; it is the holder being read.
  error.SetErrorString(in.ReadUnicode());
  error.SetDiagnostic(in.ReadUnicode());
  error.SetCycleDetected(in.ReadU8());
  error.SetAssociatedFeature(holder);
}

// The error's own diagnostic wins; the base class message serves only when it is empty.
QORUnicodeString QORMfErrUpdate::GetNLSDiagnostic() const {
  return diagnostic_.IsEmpty() ? QORMfError::GetNLSDiagnostic() : diagnostic_;
}

QORUnicodeString QORMfErrUpdate::GetFullDiagnostic(int mode) const {
  QORUnicodeString text = GetNLSDiagnostic();
  if (mode == 0) return text;
  QORListValQORUnicodeString lines;
  if (!text.IsEmpty()) lines.Append(text);
  WalkSickFeatures(*this, [&](const QORISpecObject_var&, const QORMfErrUpdate* carried) {
    if (!carried) return;
    const QORUnicodeString& line = carried->GetDiagnostic();
    // Repeated lines are kept once: own text "A" with carried diagnostics "B" and "A" gives "A", a
    // line break, then "B". Mode 0 gives only "A".
    if (!line.IsEmpty() && !lines.Locate(line)) lines.Append(line);
  });
  QORUnicodeString full;
  for (const QORUnicodeString& line : lines) {
    if (!full.IsEmpty()) full += QORUnicodeString(L"\n");
    full += line;
  }
  return full;
}

void QORMfErrUpdate::AddSickFeature(const QORISpecObject_var& feature) {
  if (!feature) return;
  const QORISpecObject_WR reference(feature);
  // Each feature is listed once, in the order of first addition; null is ignored.
  if (!sickFeatures_.Locate(reference)) sickFeatures_.Append(reference);
}

void QORMfErrUpdate::RemoveSickFeature(const QORISpecObject_var& feature) {
  if (!feature) return;
  sickFeatures_.RemoveValue(QORISpecObject_WR(feature));
}

QORListValQORISpecObject_var QORMfErrUpdate::GetSickFeatures() const {
  QORListValQORISpecObject_var features;
  // References to features that no longer exist are passed over but stay in the stored list.
  for (const QORISpecObject_WR& reference : sickFeatures_)
    if (QORISpecObject_var feature = reference.Get()) features.Append(std::move(feature));
  return features;
}

QORListValQORISpecObject_var QORMfErrUpdate::GetAllSickFeatures() const {
  QORListValQORISpecObject_var features;
  WalkSickFeatures(*this, [&](const QORISpecObject_var& feature, const QORMfErrUpdate*) { features.Append(feature); });
  return features;
}

QORListValQORISpecObject_var QORMfErrUpdate::GetDeepSickFeatures() const {
  QORListValQORISpecObject_var features;
  WalkSickFeatures(*this, [&](const QORISpecObject_var& feature, const QORMfErrUpdate* carried) {
    // A feature is deepest when it carries no error, or one that blames no living feature. If F1's
    // error blames F2 and F2 carries none, only F2 is listed; two features whose errors blame each
    // other are both left out.
    if (!carried || carried->GetSickFeatures().IsEmpty()) features.Append(feature);
  });
  return features;
}

void QORMfErrUpdate::SetAssociatedFeature(const QORISpecObject_var& feature) {
  associatedFeature_ = QORISpecObject_WR(feature);
}

QORISpecObject_var QORMfErrUpdate::GetAssociatedFeature() const { return associatedFeature_.Get(); }

// Copy construction keeps the dynamic type and this class's own data in the clone.
QORError_var QORMfErrUpdate::CloneSelf() const { return QORMake<QORMfErrUpdate>(*this); }
