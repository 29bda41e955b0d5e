#pragma once
// The dependencies of a feature: the features it uses (parents) and those that use it (children).

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIStructureAnalyse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIStructureAnalyse);

 public:
  /// Each appends the objects that answer the interface of that name.
  virtual void AnalyseParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) = 0;
  virtual void AnalyseDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) = 0;
  virtual void AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) = 0;
  virtual void AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) = 0;
};
using QORIStructureAnalyse_var = QORHandle<QORIStructureAnalyse>;
