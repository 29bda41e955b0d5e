#pragma once
// A feature made of elements of its own (a user feature, say) that can tell which of its objects stand
// behind one of its result's keys, and under which role names it takes in or gives out an element.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORISpecificElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecificElement);

 public:
  /// True when the feature answers the key queries below.
  virtual bool IsKeyQueryApplicable() = 0;
  /// Appends the objects that the key of a node of the result stands for; `known` false when the key is not
  /// one of the feature's.
  virtual HRESULT GetObjectsOfKey(const QORUnicodeString& key, QORListValQORBaseUnknown_var& objects, bool& known) = 0;
  /// Appends the role names under which the element stands in the feature; none for an element the feature
  /// does not know.
  virtual HRESULT GetRoleNames(const QORBaseUnknown_var& element, QORListValQORUnicodeString& names) = 0;
  /// 1 when the feature uses the element under the role name, else 0.
  virtual int IsUsedUnder(const QORBaseUnknown_var& element, const QORUnicodeString& role) = 0;
};
using QORISpecificElement_var = QORHandle<QORISpecificElement>;
