#pragma once
// A B-rep access as an object of its document: it lives in the feature B-rep container that names it, and is
// named for good there by its symbolic link, the #id of its support feature followed by its label.

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORBRepAccessLinkableExt : public QORILinkableObject {
  QOR_CLASS(QORBRepAccessLinkableExt);

 public:
  /// The document of the access's B-rep container; empty outside any.
  QORHandle<QORDocument> GetDocument() override;
  /// The B-rep container the access is named in.
  QORHandle<QORContainer> GetContainer() override;
  /// The symbolic-link identifier of the access; empty for an access without support number or label.
  std::vector<unsigned char> GetPersistentIdentifier() override;
};
