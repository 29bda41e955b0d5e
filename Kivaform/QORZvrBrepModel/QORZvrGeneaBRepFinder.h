#pragma once
// The ancestors and descendants of an access in another feature's result, found through its genealogy supports.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

/// Finds which sub-elements of a feature's result are the ancestors (mode 1) or the descendants (mode 2) of an
/// access, by way of the naming genealogy of its supports (the faces of a volume). Made on the stack for one search.
class QORZvrGeneaBRepFinder : public QORBaseUnknown {
  QOR_CLASS(QORZvrGeneaBRepFinder);

 public:
  HRESULT FindGenea(QORList<QORHandle<QORIBRepAccess>>& found, const QORIBRepAccess_var& access,
                    const QORISpecObject_var& feature, QORMfNodeReportType reportType, int navigationMode, int mode);
  HRESULT ResetGeneaFinder() { return S_OK; }
};
