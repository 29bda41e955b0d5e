#pragma once
// Binding a persistent identifier (QORILinkableObject::GetPersistentIdentifier) back to its object in a
// naming context.

#include <vector>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"

/// Nothing of the identifier lives in the context.
class QORBindError : public QORError {
  QOR_CLASS(QORBindError);

 public:
  explicit QORBindError(const QORUnicodeString& container);
  QORError_var CloneSelf() const override;
};

class QOROmbBindServices {
 public:
  QOROmbBindServices() = delete;

  /// The object of the identifier in the context; raises a QORBindError when the context holds none.
  static QORBaseUnknown_var BindFromContext(const std::vector<unsigned char>& identifier,
                                            const QORINamingContext_var& context);
};
