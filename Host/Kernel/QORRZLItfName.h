#pragma once
// The name that the kernel's specification query gives an object of the model, and the entry point of that
// library which makes one for a feature.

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

/// The entry that names a feature: 1 when it made a name, which it allocated with new and the caller deletes,
/// 0 when it made none. It may throw.
using QORRZLItfNameAutoFeatureFunction = int (*)(QORBaseUnknown* feature, QORRZLItfName*& name);
