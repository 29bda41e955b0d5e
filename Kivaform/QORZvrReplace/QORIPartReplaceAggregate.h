#pragma once
// The sub-elements of an element that need replaces of their own, and their counterparts on a replacing
// element. The two versions have the same methods; elements answer them differently.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORPathElement.h"

class QORIPartReplaceAggregate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartReplaceAggregate);

 public:
  static constexpr const char* kIdentifier = "{F47DB1C3-6E9C-11D4-9070-0004AC96D98C}";

  /// On success `boxes` becomes the list of one pointed box (`QORMcoPointedObject`) per aggregated
  /// sub-element, with the features that point at it; a failure leaves it as it was.
  virtual HRESULT GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) = 0;
  /// The counterpart on `replacing` of the sub-element `aggregated` of the answering element.
  virtual HRESULT GetAggregatedReplacingElement(QORBaseUnknown_var aggregated, QORBaseUnknown_var replacing,
                                                QORBaseUnknown_var& result) = 0;
  /// The element of a selection path that stands for the answering element.
  virtual HRESULT FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) = 0;
};
using QORIPartReplaceAggregate_var = QORHandle<QORIPartReplaceAggregate>;

class QORIPartReplaceAggregate2 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartReplaceAggregate2);

 public:
  static constexpr const char* kIdentifier = "{F211E5CE-5EAF-4CB0-AA3D-4AE1F061F066}";

  virtual HRESULT GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) = 0;
  virtual HRESULT GetAggregatedReplacingElement(QORBaseUnknown_var aggregated, QORBaseUnknown_var replacing,
                                                QORBaseUnknown_var& result) = 0;
  virtual HRESULT FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) = 0;
};
using QORIPartReplaceAggregate2_var = QORHandle<QORIPartReplaceAggregate2>;
