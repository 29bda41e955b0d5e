#pragma once
// Keeps the table of container triples of a document.
//
// An extension of the document types that hold such structures.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrPrtCont/QORDocTriContTable.h"
#include "Kivaform/QORZvrPrtCont/QORIDocTriCont.h"

class QORDocTriContManager : public QORIDocTriCont {
  QOR_CLASS(QORDocTriContManager);

 public:
  HRESULT GetTriContTable(QORDocTriContTable*& table) override;

 private:
  QORDocTriContTable table_;
};
