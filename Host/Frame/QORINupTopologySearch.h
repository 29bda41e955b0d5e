#pragma once
// The search of the cells that features produced, as the interactive frame asks it (to select every face
// made by a pad, for example).

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORINupTopologySearch : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINupTopologySearch);

 public:
  /// Appends to `result` the B-rep accesses of the cells of the type ("RZLFace", "RZLEdge", "RZLVertex")
  /// that the objects (features, sets, or a part for all its bodies) produced.
  virtual HRESULT Search(const QORListValQORBaseUnknown_var& objects, const QORString& cellType,
                         QORListValQORBaseUnknown_var& result) = 0;
};
using QORINupTopologySearch_var = QORHandle<QORINupTopologySearch>;
