// The paste management does not refresh pasted features nor keep the document's duplicators yet, and no rule of
// inclusion in a set is known.

#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

HRESULT QORMfPrtContCCP::RefreshFormFeatureAfterPaste(const QORISpecObject_var&, const QORISpecObject_var&) {
  return E_NOTIMPL;
}
HRESULT QORMfPrtContCCP::SwapSketchAfterPaste(const QORISpecObject_var&, const QORISpecObject_var&,
                                              const QORISpecObject_var&) {
  return E_NOTIMPL;
}
HRESULT QORMfPrtContCCP::RestoreParametersAfterPaste(const QORISpecObject_var&) { return E_NOTIMPL; }
HRESULT QORMfPrtContCCP::RelayAddInObjectOnImportInput(const QORISpecObject_var&) { return E_NOTIMPL; }

HRESULT QORMfPrtContCCP::AddDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORMfPrtContCCP::RemoveDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPrtContCCP::GetDuplicators() { return nullptr; }
HRESULT QORMfCCPServices::CanInclude(const QORISpecObject_var&, const QORISpecObject_var&, int) { return E_NOTIMPL; }
