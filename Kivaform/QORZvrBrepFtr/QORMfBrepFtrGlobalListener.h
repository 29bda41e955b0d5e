#pragma once
// Makes a B-rep feature with contract hear the modification warnings of the global dispatchers it listens to,
// and tell its own listeners.

#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"

class QORMfBrepFtrGlobalListener : public QORIZviGlobalListener {
  QOR_CLASS(QORMfBrepFtrGlobalListener);

 public:
  /// A modification warning (type 3) makes the feature notify its listeners; other warnings are ignored.
  /// Always S_OK.
  HRESULT Warn(QORZvrWarning* warning) override;
};
