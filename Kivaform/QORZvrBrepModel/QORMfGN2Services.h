#pragma once
// More of the library's naming services: completing a scope with the nodes of its body's domains.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpScope.h"

class QORMfGN2Services {
 public:
  QORMfGN2Services() = delete;

  /// Gives the scope a node for each of the domains it does not name yet, appended to `added`.
  static HRESULT CompleteScopeWithDomains(int mode, QORBrpScope* scope, const QORBody_var& body,
                                          const QORListValQORBaseUnknown_var& domains,
                                          const QORListPtrQORBrpObject& fathers, QORRawCollint ranks,
                                          QORBrpScope* source, QORListPtrQORBrpObject& added);
  /// Resets the cached scope order of the feature's graph; the integer has no effect.
  static HRESULT EraseObsoleteDataInGraph(int unused, const QORISpecObject_var& feature);
};
