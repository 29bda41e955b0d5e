/*
 * After a part container is loaded, has its relatives register if it answers QORITriContRelatives,
 * and reports success either way.
 */
#include "Kivaform/QORZvrPrtCont/QORPrtContDocPersistencyExits.h"

#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

QOR_REGISTER(QORPrtContDocPersistencyExits)
    .Kind(2)
    .Extends("QORPrtCont")
    .Component("Kivaform")
    .Answers<QORIDocPersistencyExits>();

HRESULT QORPrtContDocPersistencyExits::AfterLoad() {
  if (const auto relatives = As<QORITriContRelatives>(Identity())) relatives->Register();
  return S_OK;
}
