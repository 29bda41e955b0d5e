#pragma once
// Gives exporters of a part document its visu-body iterator and its colour attribute.
//
// An extension of the document types "QORPart" and "QORShape".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORPartArchi/QORIExportRepresentation.h"

class QORPartExportRep : public QORIExportRepresentation {
  QOR_CLASS(QORPartExportRep);

 public:
  HRESULT GetVisuBodyIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator, int mode) override;
  HRESULT GetColorAttributeId(const char*& identifier) override;

  /// The attribute identifier of exported colours on kernel objects.
  static constexpr const char* kColorAttributeId = "LumotoFennwantscolor";
};
