// The synchronisation failure report of a part, and its isolation from its product context.

#include "Kivaform/QORMfImport/QORMfPartSyncFailureReportExt.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Knowledge/QORKweServices.h"
#include "Host/Modeler/ExternalLinks/QORIBreak.h"
#include "Host/Modeler/Import/QORIMfProductGenerated.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

// Keeps a part's failed import synchronisations in two parallel lists, _imports and _texts, where
// the same position, counted from 1, holds an import and its error text. Recording, removing and
// clearing change both lists together, and the queries rely on that pairing. Separately, isolation
// cuts the part's contextual imports, then isolates its product-generated features, then breaks
// its contextual parameters; it neither reads nor changes the recorded failures.
QOR_REGISTER(QORMfPartSyncFailureReportExt)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIMfSynchroFailureReport, QORIMfSynchroFailureReportMng, QORIPrdCtxShape>();

// Positions start at 1, which leaves 0 free to mean that the import has no entry; callers test the
// result as a truth value.
int QORMfPartSyncFailureReportExt::FirstEntryOf(const QORISpecObject_var& import) const {
  for (int position = 1; position <= _imports.Size(); ++position)
    if (_imports[position] == import) return position;
  return 0;
}

HRESULT QORMfPartSyncFailureReportExt::GetFailureCount(int& count) {
  count = _imports.Size();
  return S_OK;
}

HRESULT QORMfPartSyncFailureReportExt::GetFailure(int& index, QORISpecObject_var& import, QORUnicodeString& text) {
  // Valid indexes run from 1 to the count; with two entries, 0 and 3 both fail and leave import
  // and text as the caller passed them.
  if (index < 1 || index > _imports.Size()) return E_FAIL;
  import = _imports[index];
  text = _texts[index];
  return S_OK;
}

HRESULT QORMfPartSyncFailureReportExt::IsFailed(const QORISpecObject_var& import, int& failed) {
  failed = FirstEntryOf(import) ? 1 : 0;
  return S_OK;
}

int QORMfPartSyncFailureReportExt::IsRecorded(const QORISpecObject_var& import, const QORUnicodeString& text) {
  // Every entry of the import counts, not only its first: an import that fails again and again with its
  // latest error would otherwise gain an entry at each failing update.
  for (int position = 1; position <= _imports.Size(); ++position)
    if (_imports[position] == import && _texts[position] == text) return 1;
  return 0;
}

// An import may hold several entries with different texts: recording A "x", A "y", A "x" leaves
// two, and the repeat still answers S_OK.
HRESULT QORMfPartSyncFailureReportExt::RecordFailure(const QORISpecObject_var& import, const QORUnicodeString& text) {
  if (IsRecorded(import, text)) return S_OK;
  _imports.Append(import);
  _texts.Append(text);
  return S_OK;
}

// Takes out only the import's earliest entry. With A "x" and A "y" recorded, one call leaves A
// "y", so IsFailed still answers 1 for A.
HRESULT QORMfPartSyncFailureReportExt::RemoveFailure(const QORISpecObject_var& import) {
  const int position = FirstEntryOf(import);
  if (!position) return E_FAIL;
  _imports.RemovePosition(position);
  _texts.RemovePosition(position);
  return S_OK;
}

HRESULT QORMfPartSyncFailureReportExt::ClearFailures() {
  _imports.RemoveAll();
  _texts.RemoveAll();
  return S_OK;
}

// The status comes from the parameters alone; a missing container skips the first two steps
// without an error.
HRESULT QORMfPartSyncFailureReportExt::IsolateFromContext() {
  const auto part = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  const QORIContainer_var container = part ? part->GetFeatContainer() : QORIContainer_var();
  if (container) {
    BreakContextualImports(container);
    IsolateProductGeneratedFeatures(container);
  }
  return BreakContextualParameters(As<QORIParmPublisher>(part));
}

void QORMfPartSyncFailureReportExt::BreakContextualImports(const QORIContainer_var& container) {
  for (const QORBaseUnknown_var& member : container->ListMembers(QORIMechanicalImportInternal::InterfaceName()))
    if (const auto import = As<QORIMechanicalImportInternal>(member); import && import->IsAContextualImport())
      import->BreakImportLink();
}

// Members are listed by one interface but isolated through another, so those without QORIIsolate
// are passed over.
void QORMfPartSyncFailureReportExt::IsolateProductGeneratedFeatures(const QORIContainer_var& container) {
  for (const QORBaseUnknown_var& member : container->ListMembers(QORIMfProductGenerated::InterfaceName()))
    if (const auto isolate = As<QORIIsolate>(member)) isolate->Isolate(0);
}

HRESULT QORMfPartSyncFailureReportExt::BreakContextualParameters(const QORIParmPublisher_var& part) {
  QORListValQORBaseUnknown_var parameters;
  // Without a publisher the list stays empty and the answer is S_OK.
  if (part) QORKweServices::ListContextualParameters(part, parameters);
  // The answer is that of the last parameter: whether it could be broken.
  HRESULT status = S_OK;
  for (const QORBaseUnknown_var& parameter : parameters) {
    if (!parameter) {
      // A null entry does not stop the loop, and a later breakable parameter turns the status back
      // to S_OK.
      status = E_FAIL;
      continue;
    }
    const auto broken = As<QORIBreak>(parameter);
    status = broken ? S_OK : E_NOINTERFACE;
    if (broken) broken->BreakExternalLink();
  }
  return status;
}
