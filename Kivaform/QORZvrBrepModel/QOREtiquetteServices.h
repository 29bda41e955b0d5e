#pragma once
// Extended labels of features: the modeler codes of face keywords and the labels built from them.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORString.h"

class QOREtiquetteServices {
 public:
  QOREtiquetteServices() = delete;

  /// The modeler code of a face keyword for the kind of `feature`.
  static int SyntaxeFsur(const QORISpecObject_var& feature, const QORUnicodeString& keyword);
  /// The keyword of the node for the kind of `feature`; raises for a null feature or node.
  static QORUnicodeString GetKey(const QORISpecObject_var& feature, const QORBrpObject* node);
};
