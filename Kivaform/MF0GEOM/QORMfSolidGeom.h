#pragma once
// The base of every solid result that shape features take in and give out. Over the 3D geometrical
// element it positions the solid by a rigid move taken from a set of axis systems and a stored matrix,
// finds the solid's naming scope (falling back to the scope of the form feature that owns it), tells a
// slave solid from a free one, forwards activity to the activity services, and gives the ancestry,
// polarity and default shape-feature properties of a solid.
//
// A data extension of the late type "Solid"; it keeps the operations of the 3D element in their order and
// adds its own after them.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Structure/QORIAncestry.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Update/QORIMfActivityRestore.h"
#include "Kivaform/MF0GEOM/QORMf3DGeometricalElement.h"

class QORNotification;

class QORMfSolidGeom : public QORMf3DGeometricalElement,
                       public QORIAncestry,
                       public QORIMechanicalProperties,
                       public QORIMfActivityRestore,
                       public QORIShapeFeatureProperties,
                       public QORIShapeFeaturePropertiesPro {
  QOR_CLASS(QORMfSolidGeom);

 public:
  QORMfSolidGeom();
  ~QORMfSolidGeom() override;

  int IsInactive() override;
  using QORSpecObjectExt::Activate;
  void Activate() override;
  /// Moves the solid from its first axis system onto the selected one of its positioning set, and by the
  /// inverse of its stored positioning matrix; 0 on every path that does not throw.
  HRESULT Build() override;
  /// The scope of the solid, else that of the form feature whose output it is; null when inactive.
  QORBrpScope* GetScope() override;
  /// 17.
  int GetGeometricalType() override;
  /// 1 for a solid that its father drives.
  int IsSlave() const override;
  /// The outermost father of a chain of result in/out features; empty for a free solid.
  QORISpecObject_var IsSlaveTo() const override;

  int IsAContextualFeature() override;
  int IsAFreeFormFeature() override;
  /// The "Polarity" attribute, or "Add" when it is missing or empty.
  QORUnicodeString GetPolarity() const override;
  HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var& specifications) override;
  virtual QORListValQORISpecObject_var GiveMeYourBRepSpecifications();
  HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var& sketches) override;
  virtual QORListValQORISpecObject_var GiveMeYourFavoriteSketches();
  int HasAnAxis(QORBaseUnknown_var axis) override;
  int HasAnAxis() override;
  /// The plane through the origin normal to z; `side` is not changed.
  QORMathPlane GetBoundingPlane(QORUnicodeString& side) const override;
  int CanBePatterned() override;
  virtual HRESULT SetActivityParameter(QORIKnqParm_var& parameter);
  virtual HRESULT GetActivityParameter(QORIKnqParm_var& parameter);
  void InActivate() override;
  void RestoreActivitySubscription() override;
  QORListValQORBaseUnknown_var GetAncestry() const override;
  /// The father (unless the mechanical root) and its input solid; S_OK always.
  HRESULT GetAncestry(QORListValQORBaseUnknown_var& ancestors) const override;

  /// Only marks the feature for rebuild.
  void SetScope(QORBrpScope* scope) override;
  static void RespondingToChangeActivity(const char* event, void* publisher, QORNotification* notification,
                                         void* clientData, int flags);
  /// 1 when the feature has a father with result in/out behaviour that is no user feature.
  static unsigned char IsFeatureSlave(const QORISpecObject_var& feature);
  static unsigned char HasResultInOutBehavior(const QORISpecObject_var& feature);

 private:
  QORMathTransformation PositioningSetMove(const QORISpecObject_var& positioningSet);
  QORMathTransformation InversePositioningMatrix();
  void ApplyMove(const QORMathTransformation& move);
  QORBrpScope* FormFeatureScope(QORBrpGraph* graph);
  /// The scope the host names the solid in when it is the result-out of the feature that made it.
  QORBrpScope* ResultScopeOfMaker(QORBrpGraph* graph);
};

/// Offers QORIMechanicalProperties on a solid that is not a slave.
extern "C" int QORMfSolidGeomMfPropertiesPreCond(QORBaseUnknown* object, const QORIID& iid);
/// Offers QORISlaveGeometry on a slave solid.
extern "C" int QORMfSolidGeomSlaveGeometryPreCond(QORBaseUnknown* object, const QORIID& iid);

/// The activity parameter of the feature whose attributes these are.
HRESULT GetActivityParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter);
HRESULT SetActivityParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter, unsigned char subscribe);
