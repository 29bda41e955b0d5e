/*
 * Keeps a list of body tags without duplicates, in the order they were first added, and offers it
 * through QORIVisuBodyContainer as an extension of QORSeeBodyCont.
 */
#include <algorithm>

#include "Host/Visualization/QORIVisuBodyContainer.h"

QOR_REGISTER(QORVisuBodyContainerExt).Kind(2).Extends("QORSeeBodyCont").Answers<QORIVisuBodyContainer>();

void QORVisuBodyContainerExt::AddBodyTag(int tag) {
  if (std::find(tags_.begin(), tags_.end(), tag) == tags_.end()) tags_.push_back(tag);
}

// Removing an absent tag gives S_FALSE, not a failure.
HRESULT QORVisuBodyContainerExt::RemoveBodyTag(int tag) { return std::erase(tags_, tag) ? S_OK : S_FALSE; }

HRESULT QORVisuBodyContainerExt::ListBodyTags(QORList<int>& tags) {
  tags.RemoveAll();
  for (int tag : tags_) tags.Append(tag);
  return S_OK;
}
