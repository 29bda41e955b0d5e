#pragma once
// An object that lives in a document: a feature, a container, a start-up.

#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

class QORDocument;
class QORContainer;

class QORILinkableObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILinkableObject);

 public:
  /// The document the object lives in; empty once it left it (removed, or its document closed).
  virtual QORHandle<QORDocument> GetDocument() = 0;
  /// The container the object lives in; empty once it left it.
  virtual QORHandle<QORContainer> GetContainer() = 0;
  /// The object that owns this one, asked for the interface of that name: by default its container.
  virtual QORBaseUnknown_var GetOwner(const char* interfaceName);
  /// The bytes that name the object for good within its container, through saving and opening; empty by
  /// default, for an object that cannot be bound again.
  virtual std::vector<unsigned char> GetPersistentIdentifier() { return {}; }
};
using QORILinkableObject_var = QORHandle<QORILinkableObject>;

/// The document the object lives in; empty for a null object, one that does not live in a document or one
/// that left it.
QORHandle<QORDocument> DocumentOf(const QORBaseUnknown_var& object);
