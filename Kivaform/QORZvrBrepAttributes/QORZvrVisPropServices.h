#pragma once
// Questions on visual properties that the colour, import, copy, reroute and visualization code ask: which
// feature owns the visual properties of a feature, the graphic properties that naming nodes and
// transformations give faces, the copy of one feature's graphic properties onto another, the refresh of 3D
// views, and tests on features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"

class QORZvrInfoAbsoptionManager;

class QORZvrVisPropServices {
 public:
  QORZvrVisPropServices() = delete;
  virtual ~QORZvrVisPropServices() = default;

  /// @name Owners of visual properties
  ///@{
  /// Kind -1 decides by the object's 3D behaviour (a solid asks the solid owner), 0 asks the surfacic owner,
  /// any other kind the solid owner.
  static HRESULT GetOwnerForVisProperties(QORBaseUnknown_var& object, QORBaseUnknown_var& owner, int kind);
  /// The first solid under the object's visualization parent: S_OK with it, S_FALSE and none when that is the
  /// object itself, E_FAIL otherwise.
  static HRESULT GetSolidOwnerForVisProperties(QORBaseUnknown_var& object, QORBaseUnknown_var& owner);
  /// The feature that the object modifies, followed down its chain of modifications while they share the
  /// object's visualization object: S_OK with it, S_FALSE when there is none, E_FAIL on error.
  static HRESULT GetSurfacicOwnerForVisProperties(QORBaseUnknown_var& object, QORBaseUnknown_var& owner);
  /// The walk of the surfacic owner from the description of the object: the owner is moved along it, and the
  /// flag set to 1 when the walk failed. With a manager, an owner recorded there as absorbed ends the walk on
  /// the absorbing feature and its flag.
  static HRESULT GetSurfacicOwnerForVisPropertiesLoop(QORBaseUnknown_var& object, QORBaseUnknown_var& owner, int& flag,
                                                      QORZvrInfoAbsoptionManager* manager,
                                                      QORIInputDescription_var& description);
  ///@}

  /// @name Graphic properties of faces
  ///@{
  /// The colour (type 0), opacity (1) or both (11) that the node's colour attribute takes into account;
  /// E_FAIL for a node without one.
  static HRESULT GetVisPropertiesFromNode(QORBrpObject* node, QORVisPropertiesValues& values, QORVisPropertyType type);
  /// The properties of the first ancestor of the face's node that belongs to the feature or to an import.
  static HRESULT GetVisPropertiesFromNodes(const QORIBRepAccess_var& face, const QORISpecObject_var& feature,
                                           QORVisPropertiesValues& values, QORVisPropertyType type);
  /// The colour of a face that a pattern, a mirror or a user feature made: that of the node or feature the
  /// transformation copied. S_OK with the values untouched in a part older than the transformation colours.
  static HRESULT GetColorOnTransformationFeature(QORISpecObject_var& feature, QORIBRepAccess_var& face,
                                                 QORVisPropertyType type, int geometryType,
                                                 QORVisPropertiesValues& values);
  /// Copies the graphic properties valuated on the source onto the target, property type by type; with a
  /// colour flag other than 1 the target's colours and opacities are reset instead. Always S_OK.
  static HRESULT ReportGraphicProperties(const QORISpecObject_var& source, const QORISpecObject_var& target,
                                         unsigned char colourFlag);
  ///@}

  /// @name Refresh of 3D views
  ///@{
  /// Sends the colour of every node of the part's bodies to the part's 3D view when colours live on nodes.
  static HRESULT RefreshPart3DView(QORISpecObject_var part);
  /// Tells the views showing the solid of its new properties, in the default 3D view or the one named.
  static HRESULT RefreshSolid3DView(QORISpecObject_var feature, QORI3DGeoVisu_var visualization,
                                    QORISpecObject_var second, QORVisPropertiesValues& values);
  static HRESULT RefreshSolid3DView(QORISpecObject_var feature, QORI3DGeoVisu_var visualization,
                                    QORISpecObject_var second, QORVisPropertiesValues& values,
                                    const QORUnicodeString& view);
  /// Sends the new colour, opacity or both of each face (entry i of the values for the i-th B-rep access of
  /// the list) to the visualization of its body; the answer of the last interface query made, E_INVALIDARG
  /// for values that lack an entry for an access.
  static HRESULT UpdateFacesProperties(QORListValQORBaseUnknown_var& faces, QORRawCollPV*& values,
                                       QORVisPropertyType type);
  ///@}

  /// @name Tests
  ///@{
  /// 1 when the feature's visualization is in trouble (its naming data fail their check, a sketch shows
  /// nothing, a body with an active solid has no result), 0 when not; E_FAIL for no feature.
  static HRESULT CheckForFeatureVisuProblems(QORISpecObject_var feature);
  /// 1 when the object's late type is a kind of pattern, wireframe transformation or scaling, or mirror;
  /// 0 otherwise and for no object.
  static int IsATransformationFeature(QORBaseUnknown_var& object);
  /// 1 when the feature's part shows each body as a bag that holds its aggregated ordered geometrical sets
  /// (its visualization behaviour is 2), else 0 (also for no feature).
  static unsigned char IsBagRepForAggregatedOGSActivated(const QORISpecObject_var& feature);
  /// S_OK when the feature's body holds domains of different dimensions, else E_FAIL.
  static HRESULT HasAMixedBody(QORISpecObject_var& feature);
  ///@}
};
