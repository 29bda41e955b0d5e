#pragma once
// The set services under the names that the structure-editing code used before.

#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

/// Private aliases of the set services.
class QORZvrSetServicesP {
 public:
  QORZvrSetServicesP() = delete;

  static HRESULT IsInsideOrderedSet(const QORBaseUnknown_var& object) {
    return QORZvrSetServices::IsInsideOrderedRoot(object);
  }
};
