#pragma once
// Taking B-rep accesses out of the manager of a naming context's access factory.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

class QORBrpScope;

class QORIBRepAccessFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccessFactory);

 public:
  /// Unsets the listed accesses: they are no longer valid nor reused.
  virtual void UnsetBRepAccesses(const QORListValQORBaseUnknown_var& accesses) = 0;
  /// Takes out the accesses of the scope.
  virtual void RemoveBRepAccess(QORBrpScope* scope) = 0;
  /// Releases every registered access and empties the tables.
  virtual void RemoveAllBRepAccesses() = 0;
};
using QORIBRepAccessFactory_var = QORHandle<QORIBRepAccessFactory>;
