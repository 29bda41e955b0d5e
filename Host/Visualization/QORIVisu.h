#pragma once
// The visualization of a model object in some view: its representation, built on demand and built again
// once it is out of date, and the notifications that change it. Each view's visualization interface
// derives from it.

#include "Host/Visualization/QORNotification.h"
#include "Host/Visualization/QORRep.h"

class QORIVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisu);

 public:
  /// The representation, built when there is none or it is out of date; null when nothing is shown.
  virtual QORRep_var GetRep() = 0;
  /// 1 while a built representation is up to date.
  virtual int IsRepUpToDate() = 0;
  /// Marks the representation out of date in every view: the next GetRep builds it again.
  virtual void SetRepNotUpToDate() = 0;
  /// A notification about the object: modifications put the representation out of date, graphic
  /// properties and show states change it in place, a deletion lets it go.
  virtual void ReceiveNotification(QORNotification& notification) = 0;
};
using QORIVisu_var = QORHandle<QORIVisu>;
