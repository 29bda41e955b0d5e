// The container of temporary features.

#include "Host/Features/QORTmpFeatCont.h"

#include "Host/Documents/QORDocumentServices.h"

QOR_REGISTER(QORTmpFeatCont).Base("QORFeatCont");

namespace {
const bool registered = [] {
  QORDocumentServices::RegisterContainerKind(
      "QORTmpFeatCont", [](const char* name) { return QORContainer_var(QORMake<QORTmpFeatCont>(name)); });
  return true;
}();
}  // namespace

QORTmpFeatCont::QORTmpFeatCont() : QORTmpFeatCont("QORTmpFeatCont") {}
QORTmpFeatCont::QORTmpFeatCont(const char* name) : QORFeatCont(name) {}

HRESULT QORTmpFeatCont::WriteContent(QORStreamWriter&) { return S_OK; }
HRESULT QORTmpFeatCont::ReadContent(QORStreamReader&) { return S_OK; }
