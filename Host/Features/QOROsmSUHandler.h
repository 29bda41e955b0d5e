#pragma once
// A handle on one start-up of a catalog, through which features of it are made in a container. The
// start-up is named by its name or, when no start-up has that name, by its type; a catalog named as a
// file ("GenericFeature.feat") is the catalog of that stem, and one that declares no such start-up gives
// way to the start-up declared elsewhere.

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecStartUps.h"

class QOROsmSUHandler {
 public:
  /// `client` names the application that asks; this host keeps one catalog space for all.
  QOROsmSUHandler(const std::string& startUp, const std::string& client, const std::string& catalog);

  /// Whether the start-up is declared.
  bool IsValid() const { return definition_ != nullptr; }
  /// A new feature of the start-up in the container, named `name` (a default name when empty).
  HRESULT Instanciate(QORISpecObject_var& feature, const QORIContainer_var& container,
                      const QORUnicodeString& name) const;

 private:
  const QORStartUpDefinition* definition_ = nullptr;
};
