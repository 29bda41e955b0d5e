#pragma once
// The modifications a part offers to its listeners while it warns them.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviPartVisualizationEventManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartVisualizationEventManagement);

 public:
  /// Appends the modifications of the warning under way to the list.
  virtual HRESULT GetListOfVisualizationModifications(QORListValQORBaseUnknown_var& modifications) = 0;
  virtual HRESULT AddVisualizationModificationObject(const QORBaseUnknown_var& modification) = 0;
  virtual HRESULT ClearListOfVisualizationModifications() = 0;
};
using QORIZviPartVisualizationEventManagement_var = QORHandle<QORIZviPartVisualizationEventManagement>;
