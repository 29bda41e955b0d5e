#pragma once
// How the part sends the modifications it receives to the visualization: at once, or stored during a
// transaction and sent together.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORMuiModes.h"

class QORIMuiPartModelEventManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMuiPartModelEventManagement);

 public:
  /// Sends what is stored now.
  virtual HRESULT CommitNow() = 0;
  virtual HRESULT SetCommitMode(QORMuiCommitMode mode) = 0;
  virtual HRESULT GetCommitMode(QORMuiCommitMode& mode) = 0;
};
using QORIMuiPartModelEventManagement_var = QORHandle<QORIMuiPartModelEventManagement>;
