#pragma once
// The name that the kernel's specification query gives an object of the model, and the entry point of that
// library which makes one for a feature.

#include <memory>
#include <string>
#include <utility>

#include "Host/Runtime/QORBaseUnknown.h"

/// A name made by the kernel for an object of the model, as text.
class QORRZLItfName {
 public:
  explicit QORRZLItfName(std::string text) : text_(std::move(text)) {}
  const char* ConvertToChar() const { return text_.c_str(); }

 private:
  std::string text_;
};

/// The library of the kernel's specification query, and its entry that names a feature.
inline constexpr const char* QORRZLSpecsQueryLibrary = "QORRZLLumoSpecsQuery";
inline constexpr const char* QORRZLNameAutoFeatureEntry = "QORRZLItfNameAutoFeature";

/// The entry that names a feature: 1 when it made a name, which the caller owns in `name`, 0 when it made
/// none. It may throw; a name it made before is freed with the caller's `name`.
using QORRZLItfNameAutoFeatureFunction = int (*)(QORBaseUnknown* feature, std::unique_ptr<QORRZLItfName>& name);
