#pragma once
// The visualization of a model object in the unfolded view: what the visualization of that view asks
// objects for. No class of this library answers it.

#include "Host/Visualization/QORNotification.h"
#include "Host/Visualization/QORRep.h"

class QORIUnfoldedGeoVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUnfoldedGeoVisu);

 public:
  QORIUnfoldedGeoVisu() = default;
  QORIUnfoldedGeoVisu(const QORIUnfoldedGeoVisu&) = default;
  QORIUnfoldedGeoVisu& operator=(const QORIUnfoldedGeoVisu&) = default;

  /// The unfolded representation, built when there is none or it is out of date; null when nothing is shown.
  virtual QORRep_var GetRep() = 0;
  virtual int IsRepUpToDate() = 0;
  virtual void SetRepNotUpToDate() = 0;
  virtual void ReceiveNotification(QORNotification& notification) = 0;
};
using QORIUnfoldedGeoVisu_var = QORHandle<QORIUnfoldedGeoVisu>;
