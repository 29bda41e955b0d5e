#pragma once
// The visualization of a model object in the unfolded view: what the visualization of that view asks
// objects for. No class of this library answers it.

#include "Host/Visualization/QORIVisu.h"

class QORIUnfoldedGeoVisu : public virtual QORIVisu {
  QOR_INTERFACE(QORIUnfoldedGeoVisu);

 public:
  QORIUnfoldedGeoVisu() = default;
  QORIUnfoldedGeoVisu(const QORIUnfoldedGeoVisu&) = default;
  QORIUnfoldedGeoVisu& operator=(const QORIUnfoldedGeoVisu&) = default;
};
using QORIUnfoldedGeoVisu_var = QORHandle<QORIUnfoldedGeoVisu>;
