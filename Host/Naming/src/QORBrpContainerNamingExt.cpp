/*
 * Finds a naming context for the extended object by going from it, as a container, to its document
 * and on to the "QORPrtCont" container; without a container or document the answer is null.
 */
#include "Host/Naming/QORBrpContainerNamingExt.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpContainerNamingExt).Kind(2).Extends("QORMFBRP").Answers<QORINamingContext>();

QORINamingContext_var QORBrpContainerNamingExt::Relayed() {
  auto* container = dynamic_cast<QORContainer*>(Identity());
  const QORDocument_var document = container ? container->GetDocument() : QORDocument_var();
  return document ? As<QORINamingContext>(document->Container("QORPrtCont")) : QORINamingContext_var();
}
