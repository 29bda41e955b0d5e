#pragma once
// The building elements of an access or of a persistent B-rep feature: the support cells its selector names
// and the limit cells that bound them, in the given scope, the scope where they were generated, or the first
// scope up the parents where the selector finds them.

#include <memory>

#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/QORZvrBrepAccess/QORIZvrBRepBuildingElement.h"

class QORZvrBRepBuildingElementExt : public QORIZvrBRepBuildingElement {
  QOR_CLASS(QORZvrBRepBuildingElementExt);

 public:
  HRESULT GetBuildingElements(unsigned kind, const QORISpecObject_var& context,
                              QORIZviMechanicalFeature_var& buildingFeature,
                              QORListValQORIBRepAccess_var& elements) override;

 private:
  using Cells = QORListValQORBaseUnknown_var;

  /// The cells of the scope of the kind, appended to `cells`, with the feature that owns that scope.
  static HRESULT GetSelectorBuildingElements(unsigned kind, QORReportSelect* selector,
                                             const QORISpecObject_var& context, QORISpecObject_var& buildingFeature,
                                             Cells& cells);
  static HRESULT GetSupportBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                            std::unique_ptr<Cells>& supports);
  static HRESULT GetLimitBuildingElements(QORReportSelect* selector, QORBrpScope* scope, const Cells* supports,
                                          std::unique_ptr<Cells>& limits);
  /// The supports, then the limits.
  static HRESULT GetScopeBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                          std::unique_ptr<Cells>& elements);
  static HRESULT FindInitialScopeAndBuildingElements(QORReportSelect* selector, QORBrpScope* scope, QORBrpScope*& found,
                                                     std::unique_ptr<Cells>& elements);
  static HRESULT FindResolutionScopeAndBuildingElements(QORReportSelect* selector, QORBrpScope* scope,
                                                        QORBrpScope*& found, std::unique_ptr<Cells>& elements);
  /// Sets `generated` when one of the elements was generated in the scope.
  static HRESULT ValidBuildingElements(QORBrpScope* scope, const Cells* elements, int& generated);
};
