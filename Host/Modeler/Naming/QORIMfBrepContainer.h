#pragma once
// The B-rep container of a part document as the modeler sees it: the naming graph of the part's results,
// which it can provide when none is loaded yet.

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIMfBrepContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBrepContainer);

 public:
  /// The naming graph; null when none is loaded.
  virtual QORBrpGraph* GetNamingGraph() = 0;
  /// Loads or makes the naming graph; E_FAIL when the container cannot hold one.
  virtual HRESULT ProvideNamingGraph() = 0;
};
using QORIMfBrepContainer_var = QORHandle<QORIMfBrepContainer>;

/// Every B-rep container, over the graph its naming data keep: the graph is read with the document and made
/// on first use, so there is always one to give.
class QORMfBrepContainerExt : public QORIMfBrepContainer {
  QOR_CLASS(QORMfBrepContainerExt);

 public:
  QORBrpGraph* GetNamingGraph() override;
  HRESULT ProvideNamingGraph() override;
};
