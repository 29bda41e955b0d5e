// Services of the part container whose own code is not written yet.

#include "Kivaform/QORZvrPrtCont/QORVisuBodyIterator.h"

// The iterator over a visu-body container's tags is not written yet: none is made.
std::unique_ptr<QORVisuBodyIteratorBase> QORVisuBodyIterator::Make(const QORHandle<QORDocument>&,
                                                                   const QORRawCollQORULONG32&) {
  return nullptr;
}
