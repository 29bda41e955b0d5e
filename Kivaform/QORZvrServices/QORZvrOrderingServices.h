#pragma once
// The order of the features of a part.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIPrtContainer.h"

/// Static services on the ordering of the features of a part.
class QORZvrOrderingServices {
 public:
  QORZvrOrderingServices() = delete;

  /// Empties the list, then lists the geometrical elements of the container, and its B-rep features when
  /// `withBRep` is 1: `order` 0 in container order, 1 in procedural order, 2 in the order of the naming graph.
  static HRESULT GetAllFeaturesInteresting(const QORIPrtContainer_var& container,
                                           QORListValQORISpecObject_var& features, int withBRep, int order);
  /// `order` -1, 0 or 1 by the positions of the two features in the part's order, and S_OK; S_FALSE with
  /// `order` as preset when they cannot be compared.
  static HRESULT ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& order,
                                 int* flag);
};
