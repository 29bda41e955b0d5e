// The start-up handle: instantiating features of a catalog's start-up in a container.

#include "Host/Features/QOROsmSUHandler.h"

namespace {

std::string Stem(const std::string& catalog) {
  const auto dot = catalog.rfind('.');
  return dot == std::string::npos ? catalog : catalog.substr(0, dot);
}

}  // namespace

QOROsmSUHandler::QOROsmSUHandler(const std::string& startUp, const std::string&, const std::string& catalog) {
  if (startUp.empty()) return;
  definition_ = QORStartUpCatalog::Find(startUp.c_str(), catalog.c_str());
  if (!definition_) definition_ = QORStartUpCatalog::Find(startUp.c_str(), Stem(catalog).c_str());
  if (!definition_) definition_ = QORStartUpCatalog::Find(startUp.c_str(), nullptr);
  if (!definition_) definition_ = QORStartUpCatalog::FindOfType(startUp.c_str());
}

HRESULT QOROsmSUHandler::Instanciate(QORISpecObject_var& feature, const QORIContainer_var& container,
                                     const QORUnicodeString& name) const {
  feature = nullptr;
  if (!definition_ || !container) return E_FAIL;
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), definition_->name.c_str(), definition_->catalog.c_str(), container);
  if (!startUp) return E_FAIL;
  feature = startUp->Instanciate(name, container, 0);
  return feature ? S_OK : E_FAIL;
}
