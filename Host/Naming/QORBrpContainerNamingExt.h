#pragma once
// The naming context of a document's B-rep container: the features that the scopes of its naming graph
// stand for are named by their numbers in the document's specification container, so the B-rep container
// names them as that container does.

#include "Host/Documents/QORINamingContext.h"

class QORBrpContainerNamingExt : public QORNamingContextRelay {
  QOR_CLASS(QORBrpContainerNamingExt);

 protected:
  /// The naming context of the specification container of the B-rep container's document; null outside a
  /// document.
  QORINamingContext_var Relayed() override;
};
