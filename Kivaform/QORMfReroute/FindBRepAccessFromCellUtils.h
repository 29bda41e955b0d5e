#pragma once
// The geometric search of a feature's result for the access that corresponds to a cell of an older body.
//
// The body searched is always the body result of the feature's geometrical element, and the factory the one
// that holds that body. A search method is 0 for the confusion search, 1 to 3 for ever wider relaxed
// searches, 4 for taking the one cell to search in without a geometric test. Every operation answers S_OK or
// E_FAIL after one breadcrumb.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteMode.h"

class QORBrpScope;

class FindBRepAccessFromCellUtils {
 public:
  FindBRepAccessFromCellUtils() = delete;

  /// The relaxation sequence: one confusion search for method 0, else up to four searches with that method,
  /// each wider than the last. Without a mode the box, tangency and near-edge tests are on, and vivicity
  /// unless non-sharp edges may be rerouted by hand. The identifiers name features from which a found edge
  /// must derive (none when the first is 0).
  static HRESULT FindBRepAccessFromCellAndSpecByMapping(int method, const QORGeomRerouteMode* mode, QORBrpScope* scope,
                                                        const QORGeomRerouteCellToFind& cellToFind,
                                                        QORISpecObject_var feature,
                                                        QORGeomRerouteCellsToSearchIn* cellsToSearchIn, int firstId,
                                                        int secondId, int thirdId, QORIBRepAccess_var& access);
  /// One search among the cells to search in, at the distance (written back when it was the default).
  static HRESULT FindCellFromCellAndSpecByMapping(int method, double& distance, const QORGeomRerouteMode* mode,
                                                  QORBrpScope* scope, const QORGeomRerouteCellToFind& cellToFind,
                                                  QORISpecObject_var feature,
                                                  QORGeomRerouteCellsToSearchIn* cellsToSearchIn, int firstId,
                                                  int secondId, int thirdId, QORCell_var& cell);
  /// Methods 0 to 4 on a vertex, an edge or a face; the cell found comes with its access, which must have
  /// the dimension of the cell to find. Without a mode the first four filters are on.
  static HRESULT GetBRepAccessFromCellAndSpecByMapping(int method, const QORGeomRerouteMode* mode, int featureId,
                                                       QORBrpScope* scope, const QORGeomRerouteCellToFind& cellToFind,
                                                       const QORISpecObject_var& feature,
                                                       QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCell*& found,
                                                       QORIBRepAccess_var& access);
  /// The same with the options in filter-list form and the structures given member by member; cells to
  /// search in only when a list is given.
  static HRESULT OldCall_GetBRepAccessFromCellAndSpecByMapping(int method, const QORRawCollint* filters, int featureId,
                                                               QORBrpScope* scope, QORCell* cell, int orientation,
                                                               const QORISpecObject_var& feature,
                                                               QORListPtrQORCell* cellsToSearchIn,
                                                               QORRawCollint* orientations, QORRawCollint* components,
                                                               QORCell*& found, QORIBRepAccess_var& access);
  /// The face of the feature nearest the old face among those its face selector's location still names in
  /// the scope. Stops with E_FAIL and no breadcrumb when a candidate comes through a transformation.
  static HRESULT GetFaceBRepAccess(QORIMfBRep_var featureBRep, const QORListPtrQORCell& cells, int cellCount,
                                   QORGeoFactory_var factory, QORBrpScope* scope, QORISpecObject_var feature,
                                   QORIBRepAccess_var& access);
};
