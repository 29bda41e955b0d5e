#pragma once
// The links of a container's features into other documents.

#include "Host/Documents/QORIContainer.h"

class QORSpecLinkServices {
 public:
  /// Solves now the container's links that wait for their document, against every document open: each link
  /// whose target's document is open finds its target. E_POINTER without container, E_FAIL for a container
  /// that is not a document's.
  static HRESULT ForceSolveExternalLinks(QORIContainer* container);
};
