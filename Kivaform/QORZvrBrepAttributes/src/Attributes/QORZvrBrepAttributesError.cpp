// The refusals of the colour and attribute services that a user must be shown, made and reported without being
// thrown.

#include "Kivaform/QORZvrBrepAttributes/QORZvrBrepAttributesError.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrBrepAttributesError).Kind(1).LateType("QORNull").Base("QORError").Component("Kivaform");

QORError_var QORZvrBrepAttributesError::CloneSelf() const { return QORMake<QORZvrBrepAttributesError>(*this); }

void QORZvrBrepAttributesError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  rowCount = 0;
  rows = nullptr;
}

QORZvrBrepAttributesError_var QORZvrBrepAttributesError::Make(const char* key) {
  return QORMake<QORZvrBrepAttributesError>(key, kCatalog);
}

HRESULT QORZvrBrepAttributesError::Report(const QORZvrBrepAttributesError_var& error, const char* file, int line) {
  return QORError::GetReturn(2, error.Get(), nullptr, file, line);
}
