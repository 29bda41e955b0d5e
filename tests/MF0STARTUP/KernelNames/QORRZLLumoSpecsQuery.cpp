// The kernel's specification query, as far as the update measure meets it: a feature is named "Feature "
// and its name; a feature named "Nameless" makes the query fail with a host error.

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORRZLItfName.h"
#include "Host/Runtime/QORError.h"

extern "C" int QORRZLItfNameAutoFeature(QORBaseUnknown* feature, QORRZLItfName*& name) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return 0;
  const std::string text = spec->GetName().ConvertToChar();
  if (text == "Nameless") QORThrowError<QORInternalError>(__FILE__, __LINE__);
  name = new QORRZLItfName("Feature " + text);
  return 1;
}
