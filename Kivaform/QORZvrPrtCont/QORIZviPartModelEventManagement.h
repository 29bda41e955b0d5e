#pragma once
// What the part's model events offer to commands: sending what they stored at once, and the feature a
// command works on with the inputs it absorbs, which decide how the visualization trees follow the change.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORMuiModes.h"

class QORIZviPartModelEventManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartModelEventManagement);

 public:
  /// Sends what is stored now, whatever the commit mode.
  virtual HRESULT CommitNow() = 0;
};
using QORIZviPartModelEventManagement_var = QORHandle<QORIZviPartModelEventManagement>;

class QORIZviPartModelEventManagementPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartModelEventManagementPriv);

 public:
  /// Starts (modes 0 and 2) or ends (modes 1 and 3) work on an object; mode 2 also records the inputs the
  /// object takes out of the visualization.
  virtual void WorkOnObject(QORBaseUnknown* object, QORMuiManageChildMode mode) = 0;
  /// The working object (null when none or gone) and a copy of the absorbed inputs.
  virtual HRESULT GetWorkingObject(QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& inputs) = 0;
  /// Mode 0 replaces the absorbed inputs with `inputs`, any other mode appends them.
  virtual HRESULT SetAbsorbedInputs(const QORListValQORBaseUnknown_var& inputs, int mode) = 0;
  /// 1 while the stored events are being sent.
  virtual HRESULT GetPartUnstackingEventsStatus(unsigned char& unstacking) = 0;
  virtual HRESULT GetNumberOfRemainingStoredEvents(int& count) = 0;
};
using QORIZviPartModelEventManagementPriv_var = QORHandle<QORIZviPartModelEventManagementPriv>;
