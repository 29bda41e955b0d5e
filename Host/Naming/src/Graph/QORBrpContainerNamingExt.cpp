// The naming context of a B-rep container.

#include "Host/Naming/QORBrpContainerNamingExt.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORMetaClass.h"

// The naming context is bound on a parent of the B-rep container's type, so that a library loaded into the
// host can give the container a naming context of its own, which answers first.
QOR_REGISTER(QORBrpContainerNamingExt)
    .Kind(2)
    .Declares("QORMFBRP", "QORBrpContainer")
    .Declares("QORBrpContainer", "QORContainer")
    .Extends("QORBrpContainer")
    .Answers<QORINamingContext>();

QORINamingContext_var QORBrpContainerNamingExt::Relayed() {
  auto* container = dynamic_cast<QORContainer*>(Identity());
  const QORDocument_var document = container ? container->GetDocument() : QORDocument_var();
  return document ? As<QORINamingContext>(document->Container("QORPrtCont")) : QORINamingContext_var();
}
