#pragma once
// The application's replace command, which the replace engine hands a prepared replace to when the
// sub-elements of the element to replace may need new elements too. An application would let the user
// pick them one by one; here nobody is asked, so the command replaces the element and its sub-elements with
// those the engine finds on the replacing element, then updates the part when asked to.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORIZvrReplaceCmd.h"

namespace Workbench {

class QORZvuReplaceCmd : public QORIZvrReplaceCmd {
  QOR_CLASS(QORZvuReplaceCmd);

 public:
  /// E_INVALIDARG without replace; E_FAIL when the element's own replace failed or the part's update
  /// raised; S_OK otherwise, and when nothing is to be replaced. Without a user to go through the
  /// sub-elements with, the step mode changes nothing, and the argument is left as it is.
  HRESULT Run(QORMcoReplaceObject* replace, std::uint32_t* argument, int doReplace, int doUpdate,
              int stepMode) override;
};

}  // namespace Workbench
