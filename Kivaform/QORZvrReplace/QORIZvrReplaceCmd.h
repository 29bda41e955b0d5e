#pragma once
// The interactive replace command, a component of the application: it takes over a prepared replace.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORMcoReplaceObject;

class QORIZvrReplaceCmd : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrReplaceCmd);

 public:
  static constexpr const char* kIdentifier = "{D4A3DBF2-ED54-11D4-94C3-001083790270}";

  virtual HRESULT Run(QORMcoReplaceObject* replace, std::uint32_t* argument, int doReplace, int doUpdate,
                      int stepMode) = 0;
};
using QORIZvrReplaceCmd_var = QORHandle<QORIZvrReplaceCmd>;
