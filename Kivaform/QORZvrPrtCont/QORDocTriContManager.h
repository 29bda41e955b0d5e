#pragma once
// Keeps the table of container triples of a document.
//
// An extension of the document types that hold such structures. When the document's component is
// removed, the triples go before anything else of the document does.

#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrPrtCont/QORDocTriContTable.h"
#include "Kivaform/QORZvrPrtCont/QORIDocTriCont.h"

class QORDocTriContManager : public QORIDocTriCont, public QORComponentStateHandler {
  QOR_CLASS(QORDocTriContManager);

 public:
  HRESULT GetTriContTable(QORDocTriContTable*& table) override;
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;

 private:
  QORDocTriContTable table_;
};
