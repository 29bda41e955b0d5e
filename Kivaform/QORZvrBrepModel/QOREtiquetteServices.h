#pragma once
// Extended labels of features: the modeler codes of face keywords and the labels built from them.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

class QOREtiquetteServices {
 public:
  QOREtiquetteServices() = delete;

  /// The modeler code of a face keyword for the kind of `feature`.
  static int SyntaxeFsur(const QORISpecObject_var& feature, const QORUnicodeString& keyword);
};
