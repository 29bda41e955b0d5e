// The input's listener of its source document's load mode.

#include "Kivaform/QORMfImport/QORMfInputLoadModeListener.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfInputLoadModeListener)
    .Kind(3)
    .Base("QORLoadModeListenerAdapter")
    .Extends("MfInput")
    .Answers<QORILoadModeListener>();

HRESULT QORMfInputLoadModeListener::ModeChanged(QORDocument*, const QORUnicodeString&,
                                                const QORUnicodeString& newMode) {
  if (newMode != QORUnicodeString(L"EditMode")) return S_FALSE;
  const auto input = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (!input) return E_FAIL;
  // The evaluation finds the source that the document now gives and registers it.
  input->IsUpToDate(QORBaseUnknown_var());
  return S_OK;
}
