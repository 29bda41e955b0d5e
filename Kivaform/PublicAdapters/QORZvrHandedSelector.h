#pragma once
// A selector that an access or a B-rep feature handed out, given back to it when the holder leaves scope.

class QORReportSelect;

template <class Owner>
class QORZvrHandedSelector {
 public:
  QORZvrHandedSelector(Owner& owner, QORReportSelect* selector) : owner_(owner), selector_(selector) {}
  QORZvrHandedSelector(const QORZvrHandedSelector&) = delete;
  QORZvrHandedSelector& operator=(const QORZvrHandedSelector&) = delete;
  ~QORZvrHandedSelector() {
    if (selector_) owner_.DeleteSelector(selector_);
  }
  QORReportSelect* Get() const { return selector_; }
  explicit operator bool() const { return selector_ != nullptr; }

 private:
  Owner& owner_;
  QORReportSelect* selector_;
};
