#pragma once
// The naming scope of a feature's result, made and removed by the feature.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;

class QORIMfScopeAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfScopeAccess);

 public:
  virtual QORBrpScope* GetScope() = 0;
  virtual QORBrpScope* CreateScopeAndNodes(QORListValQORBaseUnknown_var* cells) = 0;
  /// With a node name per cell and the result body; `mode` is passed to the naming services.
  virtual QORBrpScope* CreateScopeAndNodes(QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& names,
                                           QORBody_var& body, int mode) = 0;
  virtual QORBrpScope* CreateScopeAndNodes(QORBody_var& body) = 0;
  virtual void DeleteScope() = 0;
  /// A scope that copies the scope of the geometry feature.
  virtual QORBrpScope* CreateScopeAndNodesFromGeom(QORISpecObject_var& geometryFeature) = 0;
};
using QORIMfScopeAccess_var = QORHandle<QORIMfScopeAccess>;
