#pragma once
// The naming graph of a container: the B-rep container of a document answers it with the graph of the
// document's part.

#include "Host/Naming/QORBrpGraph.h"

class QORGeoFactory;

class QORIBrpGraphAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBrpGraphAccess);

 public:
  /// The graph, made empty on first use; never null.
  virtual QORBrpGraph* GetGraph() = 0;
  /// The factory the results named by the graph are read back into when the document opens; one is made
  /// when none was given.
  virtual QORGeoFactory* GetGeoFactory() = 0;
  virtual void SetGeoFactory(QORGeoFactory* factory) = 0;
};
using QORIBrpGraphAccess_var = QORHandle<QORIBrpGraphAccess>;
