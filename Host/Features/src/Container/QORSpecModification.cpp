// The log of modifications that undo steps take back and make again.

#include "Host/Features/QORSpecModification.h"

#include "Host/Features/QORFeatCont.h"

QOR_REGISTER(QORSpecModification);

HRESULT QORSpecPubServices::LogForUndoRedo(QORBaseUnknown* container, QORSpecModification* record) {
  if (!container || !record) return E_INVALIDARG;
  auto* features = dynamic_cast<QORFeatCont*>(container->GetImpl(0));
  if (!features) return E_FAIL;
  return features->LogModification(record->CopyForRecord());
}
