#pragma once
// The work mode of a product in the session: how much of its parts is loaded and how they are edited
// ("VisuMode" until a mode is chosen). The mode is a session state, not saved with the product.

#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORString.h"

class QORPrdWorkModeServices {
 public:
  /// The mode a product starts in.
  static constexpr const char* kDefaultMode = "VisuMode";

  /// The current mode of the product; E_INVALIDARG without product, E_FAIL when it keeps no session state.
  static HRESULT GetProductCurrentWorkMode(QORIProduct* product, QORString& mode);
  /// Puts the product in the mode; E_INVALIDARG without product or for an empty name, E_FAIL when it keeps
  /// no session state.
  static HRESULT ChangeWorkMode(QORIProduct* product, const QORString& mode);
};
