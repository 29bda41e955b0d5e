#pragma once
// The parameters under which a link made outside a document is bound to one: the document it is resolved
// in, and whether that document's B-rep container may be loaded to resolve it.

#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIBindParameters : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBindParameters);

 public:
  /// The document the link is bound in; empty when the link's own context decides.
  virtual QORDocument_var GetBoundDocument() = 0;
  /// Whether the B-rep container of the bound document may be loaded for this binding.
  virtual bool AuthorizesBRepContainerLoad() = 0;
};
using QORIBindParameters_var = QORHandle<QORIBindParameters>;

/// Bind parameters of a document, as a command that follows a link fills them.
class QORBindParameters : public QORIBindParameters {
  QOR_CLASS(QORBindParameters);

 public:
  QORBindParameters() = default;
  explicit QORBindParameters(QORDocument_var document, bool loadBRepContainer = true)
      : document_(std::move(document)), loadBRepContainer_(loadBRepContainer) {}

  QORDocument_var GetBoundDocument() override { return document_; }
  bool AuthorizesBRepContainerLoad() override { return loadBRepContainer_; }

 private:
  QORDocument_var document_;
  bool loadBRepContainer_ = true;
};
