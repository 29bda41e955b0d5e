#pragma once
// A feature that decides itself whether a component belongs to its own analysis.

#include "Host/Features/QORISpecObject.h"

class QORIMfAnalyseComponent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfAnalyseComponent);

 public:
  /// 1 when the component, held by the attribute of that name, is analysed as part of this feature.
  virtual int IsANecessaryComponent(const QORISpecObject_var& component, const QORString& attributeName) = 0;
};
using QORIMfAnalyseComponent_var = QORHandle<QORIMfAnalyseComponent>;
