#pragma once
// The re-routing of a link to another element, picked by the user along a path of the specification tree.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORIRerouteObjectLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRerouteObjectLink);

 public:
  /// 0 when the link may be re-routed, 1 when it may not (the reason in `message`), a failure otherwise.
  virtual HRESULT CanRerouteLink(QORUnicodeString& message) = 0;
  /// Points the link at the element of the path.
  virtual HRESULT RerouteLink(QORPathElement* path) = 0;
  /// 0 when the element of the path suits the link, 1 when it does not (the reason in `message`), a
  /// failure when it cannot be told.
  virtual HRESULT CheckRerouteTarget(QORPathElement* path, QORUnicodeString& message) = 0;
};
using QORIRerouteObjectLink_var = QORHandle<QORIRerouteObjectLink>;
