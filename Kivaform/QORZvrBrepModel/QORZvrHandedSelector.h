#pragma once
// A selector that an access or a B-rep feature handed out, given back through the owner's DeleteSelector
// when the holder leaves scope, whichever way it leaves, or sooner by GiveBack:
//
//   const QORZvrHandedSelector selector(*access, access->GetSelector());
//   if (selector) QORMfBRepResolve::Resolve(selector, scope, mode, cells);
//
// The holder stands for the selector wherever a selector is asked for. The owner outlives the holder.

#include <utility>

#include "Host/Naming/QORReportSelect.h"

class QORZvrHandedSelector {
 public:
  QORZvrHandedSelector() = default;
  /// `owner` is what handed the selector out and takes it back: an access, a B-rep feature or one of their
  /// interfaces.
  template <class Owner>
  QORZvrHandedSelector(Owner& owner, QORReportSelect_var selector) {
    Hold(owner, std::move(selector));
  }
  QORZvrHandedSelector(const QORZvrHandedSelector&) = delete;
  QORZvrHandedSelector& operator=(const QORZvrHandedSelector&) = delete;
  ~QORZvrHandedSelector() { GiveBack(); }

  /// Gives back what it holds, then holds `selector`, which goes back to `owner`.
  template <class Owner>
  void Hold(Owner& owner, QORReportSelect_var selector) {
    GiveBack();
    owner_ = &owner;
    giveBack_ = [](void* taker, QORReportSelect_var held) {
      static_cast<Owner*>(taker)->DeleteSelector(std::move(held));
    };
    selector_ = std::move(selector);
  }
  /// Gives the selector back to its owner now; the holder holds nothing more.
  void GiveBack() {
    if (selector_) giveBack_(owner_, std::move(selector_));
  }

  QORReportSelect* Get() const { return selector_.Get(); }
  const QORReportSelect_var& Handle() const { return selector_; }
  operator QORReportSelect*() const { return selector_.Get(); }
  QORReportSelect* operator->() const { return selector_.operator->(); }

 private:
  void* owner_ = nullptr;
  void (*giveBack_)(void*, QORReportSelect_var) = nullptr;
  QORReportSelect_var selector_;
};
