#pragma once
// The replace-inverse and replace-aggregate interfaces that a replace object names by identifier, asked of
// an element as whichever version the identifier names.

#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"

namespace QORMcoReplaceInterfaces {

/// The pointing elements of `element` through the interface `iid` names; E_NOINTERFACE when it answers none.
inline HRESULT GetPointingElements(const QORBaseUnknown_var& element, const QORIID& iid,
                                   QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) {
  if (iid == QORIPartReplaceInverse2::IID())
    if (const auto inverse = As<QORIPartReplaceInverse2>(element)) return inverse->GetPointingElements(roles, elements);
  if (iid == QORIPartReplaceInverse::IID())
    if (const auto inverse = As<QORIPartReplaceInverse>(element)) return inverse->GetPointingElements(roles, elements);
  return E_NOINTERFACE;
}

/// The replace-aggregate answer of an element, in either version.
class Aggregate {
 public:
  Aggregate(const QORBaseUnknown_var& element, const QORIID* iid) {
    if (!iid) return;
    if (*iid == QORIPartReplaceAggregate2::IID()) second_ = As<QORIPartReplaceAggregate2>(element);
    if (*iid == QORIPartReplaceAggregate::IID()) first_ = As<QORIPartReplaceAggregate>(element);
  }
  explicit operator bool() const { return first_ || second_; }

  HRESULT GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) const {
    return first_ ? first_->GetAggregatedBoxes(boxes) : second_->GetAggregatedBoxes(boxes);
  }
  HRESULT GetAggregatedReplacingElement(const QORBaseUnknown_var& aggregated, const QORBaseUnknown_var& replacing,
                                        QORBaseUnknown_var& result) const {
    return first_ ? first_->GetAggregatedReplacingElement(aggregated, replacing, result)
                  : second_->GetAggregatedReplacingElement(aggregated, replacing, result);
  }
  HRESULT FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) const {
    return first_ ? first_->FindReplacingElementInPath(path, result)
                  : second_->FindReplacingElementInPath(path, result);
  }

 private:
  QORIPartReplaceAggregate_var first_;
  QORIPartReplaceAggregate2_var second_;
};

}  // namespace QORMcoReplaceInterfaces
