#pragma once
// What a piece of work raises: the class of the thrown error and, for a modeler error, its error string.

#include <string>

#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Runtime/QORError.h"

namespace QORTestSupport {

/// The class and error string of what `work` raised; both empty when it raised nothing.
struct Raised {
  std::string errorClass;
  std::wstring text;
};

template <class Work>
Raised RaisedBy(Work&& work) {
  try {
    work();
  } catch (const QORThrown& thrown) {
    Raised raised{thrown->IsA(), L""};
    if (const auto* error = dynamic_cast<const QORMfError*>(thrown.Get())) raised.text = error->GetErrorString().Str();
    thrown.Flush();
    return raised;
  }
  return {};
}

}  // namespace QORTestSupport
