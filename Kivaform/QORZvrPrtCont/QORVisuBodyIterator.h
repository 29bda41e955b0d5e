#pragma once
// The iterator over the tags of a visu-body container: it hands the listed kernel objects out one by one,
// stamped with the colour, layer and feature number the part gives them, and forwards questions about their
// graphic attributes to the document's exported visual properties.

#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"

class QORVisuBodyIterator : public QORVisuBodyIteratorBase {
 public:
  /// An iterator over `tags` of the document's kernel objects; null when it cannot be made.
  static std::unique_ptr<QORVisuBodyIteratorBase> Make(const QORHandle<QORDocument>& document,
                                                       const QORRawCollQORULONG32& tags);
};
