// The persistency exits of a part's specification container: the registration of its container triple
// after a new document or a load.

#include "Kivaform/QORZvrPrtCont/QORPrtContDocPersistencyExits.h"

#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

QOR_REGISTER(QORPrtContDocPersistencyExits)
    .Kind(2)
    .Extends("QORPrtCont")
    .Component("Kivaform")
    .Answers<QORIDocPersistencyExits>();

namespace {
void RegisterTriple(QORBaseUnknown* container) {
  if (const auto relatives = As<QORITriContRelatives>(container)) relatives->Register();
}
}  // namespace

HRESULT QORPrtContDocPersistencyExits::AfterLoad() {
  RegisterTriple(Identity());
  return S_OK;
}

HRESULT QORPrtContDocPersistencyExits::AfterNew() {
  RegisterTriple(Identity());
  return S_OK;
}
