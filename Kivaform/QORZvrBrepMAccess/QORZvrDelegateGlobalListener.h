#pragma once
// Lets a delegate hear the modeler's warnings: a modification warning (type 3) makes it tell its own
// listeners.

#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrDelegateGlobalListener : public QORIZviGlobalListener {
  QOR_CLASS(QORZvrDelegateGlobalListener);

 public:
  /// The warning type that tells of a modification.
  static constexpr QORZvrWarningType kModifyWarning = 3;

  /// Always S_OK.
  HRESULT Warn(QORZvrWarning* warning) override;
};
