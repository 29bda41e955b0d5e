#pragma once
// What a user-defined feature template holds for its instantiation: the features it copies, and the inputs
// that its instantiation found for them with their roles. Lists handed out are new and owned by the caller.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIUdfTemplate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfTemplate);

 public:
  /// The features to copy, in order; null when the template has no list.
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> GetListToDuplicate() const = 0;
  /// Keep copies of the lists; a null argument changes nothing.
  virtual void SetListInputs(const QORListValQORBaseUnknown_var* inputs) = 0;
  virtual void SetListInputsRole(const QORListValQORUnicodeString* roles) = 0;
};
using QORIUdfTemplate_var = QORHandle<QORIUdfTemplate>;
