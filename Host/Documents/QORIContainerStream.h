#pragma once
// The seam through which a layer keeps its own data in a container of a document.
//
// A layer (the kernel's geometry, the naming graph) registers an extension on the late type of a container
// ("RZLGeom", "QORMFBRP", or a feature container) that answers this interface. When the document is saved
// the extension writes its payload; when the document is opened the same extension, made on the new
// container, reads it back. The payload is opaque to the document: it is stored whole, with its length,
// under the container, and covered by the file's checksum.

#include "Host/Runtime/QORBaseUnknown.h"

class QORStreamWriter;
class QORStreamReader;

class QORIContainerStream : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIContainerStream);

 public:
  /// Writes the payload. A failure (a failed status or a thrown error) fails the whole save.
  virtual HRESULT StreamPayload(QORStreamWriter& out) = 0;
  /// Reads the payload written by StreamPayload. The reader is bounded to the payload, and reading past
  /// its end throws. A failure fails the whole open, which then leaves nothing open.
  virtual HRESULT UnstreamPayload(QORStreamReader& in) = 0;
};
using QORIContainerStream_var = QORHandle<QORIContainerStream>;
