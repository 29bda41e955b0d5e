#pragma once
// The links of a container's features into other documents.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"

class QORSpecLinkServices {
 public:
  /// Solves now the container's links that wait for their document, against every document open: each link
  /// whose target's document is open finds its target. E_POINTER without container, E_FAIL for a container
  /// that is not a document's.
  static HRESULT ForceSolveExternalLinks(QORIContainer* container);
  /// The container and the number of the feature that the attribute of the spec object links to (at the
  /// index, 0 for a single value). E_INVALIDARG for a missing spec or key, E_FAIL when the attribute links
  /// to nothing.
  static HRESULT GetContainerAndIdFromExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key,
                                                   int index, QORBaseUnknown_var& container, std::int32_t& number);
  /// Links the attribute of the spec object (at the index) to the feature of that number in the container.
  /// E_INVALIDARG for a missing argument, E_FAIL when the container holds no feature of that number or the
  /// attribute refuses it.
  static HRESULT SetExternalLinkFromContainerAndId(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key,
                                                   int index, const QORBaseUnknown_var& container, std::int32_t number);
};
