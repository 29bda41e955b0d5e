// The part's feature container.

#include "Host/Features/QORPrtCont.h"

#include "Host/Documents/QORDocumentServices.h"

QOR_REGISTER(QORPrtCont).Base("QORFeatCont");

namespace {
const bool registered = [] {
  QORDocumentServices::RegisterContainerKind(
      "QORPrtCont", [](const char* name) { return QORContainer_var(QORMake<QORPrtCont>(name)); });
  return true;
}();
}  // namespace

QORPrtCont::QORPrtCont() : QORPrtCont("QORPrtCont") {}
QORPrtCont::QORPrtCont(const char* name) : QORFeatCont(name) {}
