// The data of an import format: its name and flag.

#include "Host/Modeler/Import/QORIZviImportFormat.h"

QOR_REGISTER(QORZviImportFormatData);

HRESULT QORZviImportFormatData::SetFormatData(QORZviImportFormatName name, unsigned char flag) {
  if (name < 0) return E_INVALIDARG;
  name_ = name;
  flag_ = flag;
  set_ = true;
  return S_OK;
}

HRESULT QORZviImportFormatData::GetFormatName(QORZviImportFormatName& name) const {
  if (!set_) return E_FAIL;
  name = name_;
  return S_OK;
}
