#pragma once
// Dependency questions with a free choice of mode, and the public form of the structure analysis.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIRelationAnalyse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRelationAnalyse);

 public:
  /// Appends the parents (mode 0) or children (mode 1, 3 also through "Valby") that answer the interface
  /// of that name; only direct links unless `recursive`.
  virtual void AnalyseRelations(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                bool recursive) = 0;
};
using QORIRelationAnalyse_var = QORHandle<QORIRelationAnalyse>;

/// The structure analysis for applications: errors come back as result codes.
class QORIZviUseStructureAnalyse : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseStructureAnalyse);

 public:
  virtual HRESULT GetParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) = 0;
  virtual HRESULT GetDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) = 0;
  virtual HRESULT GetChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) = 0;
  virtual HRESULT GetDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) = 0;
};
using QORIZviUseStructureAnalyse_var = QORHandle<QORIZviUseStructureAnalyse>;
