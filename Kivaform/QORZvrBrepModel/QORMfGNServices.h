#pragma once
// Queries on the naming graph of a part.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"

class QORBrpScope;
class QORBrpGraph;

/// Static services on naming scopes and nodes of features.
class QORMfGNServices {
 public:
  QORMfGNServices() = delete;

  /// The feature's naming scope, taken in the feature's graph when none is given; null when it has none.
  static QORBrpScope* GetScope(const QORISpecObject_var& feature, QORBrpGraph* graph, int flag);
  /// The body associated with the scope; null when there is none.
  static QORBody_var GetBody(QORBrpScope* scope);
};
