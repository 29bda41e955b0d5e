#pragma once
// The product structure's work modes as a small enumeration.

#include "Host/Product/QORIProduct.h"

class QORZvrWorkModeServices {
 public:
  /// 0 for a mode of another name.
  enum WorkMode : int { NoWorkMode = 0, VisuMode = 1, ProdMode = 2, BRepMode = 3, EditMode = 4 };

  /// The product's current mode; E_FAIL without product, else the host's status.
  static HRESULT GetWorkMode(WorkMode& mode, QORIProduct* product);
  /// Puts the product in the mode; E_FAIL without product or for a mode outside 1 to 4, else the host's status.
  static HRESULT SetWorkMode(WorkMode mode, QORIProduct* product);
};
