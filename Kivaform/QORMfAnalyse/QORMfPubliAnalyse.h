#pragma once
// The publications of a part: the names its product publishes, with the objects they point at and the
// features that own them.

#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMfPubliAnalyse : public QORBaseUnknown {
 public:
  /// Appends, in step, each publication's name, the object it points at and the feature that owns it. A
  /// connector points at the object behind it; with `resolveBRep`, a B-rep access is owned by the feature
  /// its path names, else by the master feature of its support. A parameter is its own owner. With
  /// `keepUnresolved`, a publication that resolves to nothing is listed with a null object and feature.
  static void ListPublications(QORIPrtPart_var& part, QORListValQORUnicodeString& names,
                               QORListValQORBaseUnknown_var& pointed, QORListValQORBaseUnknown_var& features,
                               int resolveBRep, int keepUnresolved);
};
