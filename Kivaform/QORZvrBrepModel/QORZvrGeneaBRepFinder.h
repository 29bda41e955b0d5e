#pragma once
// The ancestors and descendants of an access in another feature's result, found through its genealogy supports.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

/// Finds which sub-elements of a feature's result are the ancestors (mode 1) or the descendants (mode 2) of an
/// access, by way of the naming genealogy of its supports (the faces of a volume). Made on the stack for one search.
class QORZvrGeneaBRepFinder : public QORBaseUnknown {
  QOR_CLASS(QORZvrGeneaBRepFinder);

 public:
  HRESULT FindGenea(QORListPtrQORIBRepAccess& found, const QORIBRepAccess_var& access,
                    const QORISpecObject_var& feature, QORMfNodeReportType reportType, QORMfGNNavigMode navigationMode,
                    int mode);
  HRESULT ResetGeneaFinder() { return S_OK; }

 private:
  HRESULT FindGeneaUsingGeneaSupports(QORListPtrQORIBRepAccess& found, const QORIBRepAccess_var& access,
                                      const QORISpecObject_var& feature, QORMfNodeReportType reportType,
                                      QORMfGNNavigMode navigationMode, int mode);
  /// The faces of a volume in its body; nothing for a topology of another dimension.
  static HRESULT GetGeneaSupports(const QORTopology_var& topology, const QORBody_var& body,
                                  QORListValQORBaseUnknown_var& supports);
  /// One access per topology, decoded in the scope; each carries its own reference.
  static HRESULT DecodeToposInScope(const QORListValQORBaseUnknown_var& topologies, QORBrpScope* scope,
                                    QORListPtrQORIBRepAccess& accesses);
};
