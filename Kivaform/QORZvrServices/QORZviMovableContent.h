#pragma once
// One group of features that moves or is inserted together.

#include "Host/Modeler/QORZviDestination.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The features of one group, in model order once validated, and the destination they go to.
class QORZviMovableContent : public QORBaseUnknown {
  QOR_CLASS(QORZviMovableContent);

 public:
  HRESULT GetMovableList(QORListValQORBaseUnknown_var& features) const;
  HRESULT GetDestination(QORZviDestination& destination) const;
  HRESULT SetDestination(const QORZviDestination& destination);
};
using QORZviMovableContent_var = QORHandle<QORZviMovableContent>;
