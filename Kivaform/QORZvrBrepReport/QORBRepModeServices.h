#pragma once
// The B-rep mode container of a document, in which a part shown from its stored B-rep data keeps what it
// records of its tools and features.

#include "Host/Documents/QORDocument.h"
#include "Host/Modeler/QORIBRepModeCont.h"

class QORBRepModeServices {
 public:
  QORBRepModeServices() = delete;

  /// The container of the document, the part container being required; a failure status without it.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container);
};
