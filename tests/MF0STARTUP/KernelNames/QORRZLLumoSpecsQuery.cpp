// The kernel's specification query, as far as the update measure meets it: a feature is named "Feature "
// and its name; a feature named "Nameless" makes the query fail with a host error.

#include <memory>
#include <string>
#include <type_traits>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORRZLItfName.h"
#include "Host/Runtime/QORError.h"

extern "C" int QORRZLItfNameAutoFeature(QORBaseUnknown* feature, std::unique_ptr<QORRZLItfName>& name) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return 0;
  const std::string text = spec->GetName().ConvertToChar();
  if (text == "Nameless") QORThrowError<QORInternalError>(__FILE__, __LINE__);
  name = std::make_unique<QORRZLItfName>("Feature " + text);
  return 1;
}

// The update looks the entry up by name, so only this keeps its signature in step with the one it calls.
static_assert(std::is_same_v<decltype(&QORRZLItfNameAutoFeature), QORRZLItfNameAutoFeatureFunction>);
