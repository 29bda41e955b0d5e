#pragma once
// A selector lent by a feature B-rep or a B-rep access: it belongs to the reader until it is given back
// through the owner's DeleteSelector, which happens when the reading ends, on any path.

#include <utility>

class QORReportSelect;

template <class Owner>
class QORGeomRerouteSelector {
 public:
  explicit QORGeomRerouteSelector(QORHandle<Owner> owner) : owner_(std::move(owner)) {}
  ~QORGeomRerouteSelector() { Release(); }
  QORGeomRerouteSelector(const QORGeomRerouteSelector&) = delete;
  QORGeomRerouteSelector& operator=(const QORGeomRerouteSelector&) = delete;

  /// Borrows the owner's selector, giving back the one held before.
  QORReportSelect* Read() {
    Release();
    return selector_ = owner_->GetSelector();
  }
  /// Holds a selector of the same owner, giving back the one held before.
  void Set(QORReportSelect* selector) {
    Release();
    selector_ = selector;
  }
  QORReportSelect* Get() const { return selector_; }

 private:
  void Release() {
    if (selector_) owner_->DeleteSelector(selector_);
    selector_ = nullptr;
  }

  QORHandle<Owner> owner_;
  QORReportSelect* selector_ = nullptr;
};
