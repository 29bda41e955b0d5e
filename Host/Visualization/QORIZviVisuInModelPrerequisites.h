#pragma once
// What a feature needs known before the visualization is built inside the model: whether its document is
// ready for it, the feature that the visualization takes as current, the view it is seen in, and the
// children of a body that the visualization draws and shows.

#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviVisuInModelPrerequisites : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisuInModelPrerequisites);

 public:
  /// Non-zero in `prerequisites` when the document is ready for the visualization in the model.
  virtual HRESULT GetVisuPrerequisites(QORBaseUnknown* document, int& prerequisites) = 0;
  /// The feature that the visualization takes as current.
  virtual HRESULT GetVisuCurrent(QORBaseUnknown_var& current) = 0;
  /// The view in which the object is seen.
  virtual HRESULT GetVisuView(QORUnicodeString& view) = 0;
  /// The interfaces of the visualizations of the object's dress-ups.
  virtual HRESULT ListDressUpInterfaces(std::vector<QORIID>& interfaces) = 0;
  /// The children of a body that are drawn, and those that are visible.
  virtual HRESULT ListVisualizedChildren(QORListValQORBaseUnknown_var& children) = 0;
  virtual HRESULT ListVisibleChildren(QORListValQORBaseUnknown_var& children) = 0;
  /// Forgets what the visualization through this interface keeps of the object (its object is deleted).
  virtual HRESULT ResetVisualization(const QORIID& visuInterface) = 0;
};
using QORIZviVisuInModelPrerequisites_var = QORHandle<QORIZviVisuInModelPrerequisites>;
