#pragma once
// A selector lent by a feature B-rep or a B-rep access: it belongs to the reader until it is given back
// through the owner's DeleteSelector, which happens when the reading ends, on any path. The owner is held
// as long as its selector is.

#include <utility>

#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

template <class Owner>
class QORGeomRerouteSelector {
 public:
  explicit QORGeomRerouteSelector(QORHandle<Owner> owner) : owner_(std::move(owner)) {}

  /// Borrows the owner's selector, giving back the one held before.
  QORReportSelect* Read() {
    held_.Hold(*owner_, owner_->GetSelector());
    return held_.Get();
  }
  /// Gives back the selector held.
  void GiveBack() { held_.GiveBack(); }
  /// The holder, for a reading that takes the owner's selector itself.
  QORZvrHandedSelector& Held() { return held_; }
  QORReportSelect* Get() const { return held_.Get(); }

 private:
  QORHandle<Owner> owner_;
  QORZvrHandedSelector held_;
};
