#pragma once
// The B-rep mode container of a document, in which a part shown from its stored B-rep data keeps what it
// records of its tools and features.

#include "Host/Documents/QORDocument.h"
#include "Host/Modeler/QORIBRepModeCont.h"

class QORBRepModeServices {
 public:
  QORBRepModeServices() = delete;

  /// The container of the document as a base object, the part container being required; null on failure.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORBaseUnknown_var& container);
  /// The container of the document, the part container being required; a failure status without it.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container);
  /// The container of the document; `partContainerMissing` is 1 when the part container is not loaded, which
  /// fails the lookup only when `required` is non-zero.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container, int required,
                                     int& partContainerMissing);
};
