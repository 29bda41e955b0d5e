#pragma once
// The error slot of the operator's actions: an action writes at most one error, and only into a slot that
// is given and still empty.

#include "Host/Modeler/Groups/QORSGError.h"

namespace SGErrorSlot {

inline bool IsFree(QORSGError_var* slot) { return slot && !*slot; }

template <class Error, class... Args>
void Report(QORSGError_var* slot, Args&&... args) {
  if (IsFree(slot)) *slot = QORMake<Error>(std::forward<Args>(args)...);
}

/// An error that reports a success.
template <class Error, class... Args>
void Inform(QORSGError_var* slot, Args&&... args) {
  if (!IsFree(slot)) return;
  QORHandle<Error> error = QORMake<Error>(std::forward<Args>(args)...);
  error->SetInformationOnErrorType(kSGInformative);
  *slot = std::move(error);
}

}  // namespace SGErrorSlot
