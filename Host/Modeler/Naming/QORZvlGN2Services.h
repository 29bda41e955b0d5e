#pragma once
// More live naming services: completing a scope with the nodes of its body's domains.

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpScope.h"

class QORZvlGN2Services {
 public:
  /// Gives `scope` a node for each of `domains` (the body's followed domains) that it does not name yet: the
  /// node of `source` for the same domain when it has one, else a new domain node generated from `fathers`,
  /// labelled with the domain's rank in the body. The nodes added are appended to `added`. `mode` and
  /// `ranks` are kept for callers. E_FAIL without scope or body.
  static HRESULT CompleteScopeWithDomains(int mode, QORBrpScope* scope, const QORBody_var& body,
                                          const QORListValQORBaseUnknown_var& domains,
                                          const QORListPtrQORBrpObject& fathers, QORRawCollint ranks,
                                          QORBrpScope* source, QORListPtrQORBrpObject& added);
};
