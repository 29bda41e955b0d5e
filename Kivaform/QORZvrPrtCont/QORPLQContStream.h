#pragma once
// The streams of the tessellated-representation container ("QORPLQCont"): they move the part's
// representation bytes between the part's tessellated access and the document.

#include "Host/Documents/QORIStream.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"

/// The classic stream: the bytes go through a stream area.
class QORPLQContStream : public QORIStream {
  QOR_CLASS(QORPLQContStream);

 public:
  /// A fresh computation of the part's bytes.
  HRESULT Write(std::unique_ptr<QORStreamArea>& area) override;
  /// Hands the stored bytes to the part's access.
  HRESULT Read(const QORStreamArea* area) override;
};

/// The direct stream, written straight into the document's stream.
class QORPLQContNewStream : public QORINewStream {
  QOR_CLASS(QORPLQContNewStream);

 public:
  /// E_NOTIMPL when flat representations are asked for ("ZVUI_FLAT_PLQ"): the classic stream then serves.
  HRESULT WriteIntoStream(QORHostStream* stream) override;
  HRESULT ReadFromStream(const QORHostStream* stream) override;
};
