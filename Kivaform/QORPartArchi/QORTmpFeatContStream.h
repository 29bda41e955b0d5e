#pragma once
// The stream of the temporary feature container: it stores nothing, so that saving a document never writes
// temporary features.
//
// An extension of the late type "QORTmpFeatCont".

#include "Host/Documents/QORIStream.h"
#include "Host/Runtime/QORMetaClass.h"

class QORTmpFeatContStream : public QORIStream {
  QOR_CLASS(QORTmpFeatContStream);

 public:
  /// An area of one zero byte.
  HRESULT Write(std::unique_ptr<QORStreamArea>& area) override;
  /// Reads nothing back.
  HRESULT Read(const QORStreamArea* area) override;
};
