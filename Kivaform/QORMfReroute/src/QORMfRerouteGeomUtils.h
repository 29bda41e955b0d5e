#pragma once
// How the searches of the geometric reroute relate cells to the features that made them, through the
// naming graph. A feature identifier is the feature's number (its #id) as generic-naming locations and
// scopes store it. Every function answers S_OK or E_FAIL.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORBrpLocation;
class QORBrpScope;
class QORReportSelect;
class QORZvrHandedSelector;

class QORMfRerouteGeomUtils {
 public:
  QORMfRerouteGeomUtils() = delete;

  /// The edges of the first faces' loops that bound one of the second faces other than their own.
  static HRESULT GetEdgeFromFaceAndFace(const QORListValQORBaseUnknown_var& firstFaces,
                                        const QORListValQORBaseUnknown_var& secondFaces, QORBrpScope* scope,
                                        QORListPtrQORCell* edges);
  /// The one edge of the faces' loops that borders a face of the given features (every edge for no
  /// feature); of a run of such edges along a loop only the first counts.
  static HRESULT GetEdgeFromFaceAndFeature(const QORListValQORBaseUnknown_var& faces, QORBrpScope* scope,
                                           const QORRawCollint& featureIds, QORListPtrQORCell* edges);
  /// The selector of the feature B-rep, held until it goes back to the feature's private interface, and the
  /// identifiers of the features it names: the two supports of an intersection edge, the location of a
  /// border edge; 0 elsewhere. The third is never set.
  static HRESULT GetFatherSpecId(const QORIMfBRep_var& featureBRep, QORZvrHandedSelector& selector, unsigned int& first,
                                 unsigned int& second, unsigned int& third);
  /// Appends the identifiers of the location's simplest locations (those without parents), depth first.
  static HRESULT GetSimplifSpecId(const QORBrpLocation* location, QORRawCollint* identifiers);
  /// The identifier of the feature that made the cell.
  static HRESULT GetSpecIdOfCell(QORCell* cell, QORBrpScope* scope, unsigned int& identifier);
  /// Whether the feature of the identifier may serve the geometric reroute: no form feature, and either
  /// the only B-rep feature of its master or one whose B-rep features stand on one other feature.
  static HRESULT IsAValidFeature(const QORBaseUnknown_var& namingContext, QORBrpScope* scope, unsigned int identifier,
                                 QORISpecObject_var& feature);
  /// Whether the faces the edge bounds can be matched one to one with the given features (identifiers 0
  /// when not given). Method 1 compares the faces' features; method 2 looks for basic locations of the
  /// features in the faces' locations.
  static HRESULT IsEdgeDeriveFromFeature(int method, QORBrpScope* scope, QORBody* body, QORCell* edge,
                                         unsigned int first, unsigned int second, unsigned int third);
  /// Whether any face the edge bounds was made by the feature.
  static HRESULT IsEdgeDeriveFromFeature(QORBrpScope* scope, QORBody* body, QORCell* edge, unsigned int identifier);
  /// Whether the face across the edge from the given face was made by one of the features.
  static HRESULT IsNeighborFaceDeriveFromFeature(QORBrpScope* scope, QORBody* body, QORCell* face, QORCell* edge,
                                                 const QORRawCollint* identifiers);
};
