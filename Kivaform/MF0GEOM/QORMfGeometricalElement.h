#pragma once
// The base of every geometrical element: a feature of the part that publishes a geometric result through
// its naming scope. It answers which scope holds the result, which body or geometry the scope carries,
// which B-rep features are built on the element and which features make up its family; it creates and
// deletes the scope and copies the result of another feature into the element.
//
// A data extension of the late type "GeometricalElement". It keeps no data: everything it answers is read
// from the feature's container and naming graph. It keeps the operations of the geometrical-data base in
// their order and adds its own after them.

#include <memory>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIZviUseGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"

class QORBrpGraph;

class QORMfGeometricalElement : public QORMfGeom,
                                public QORIGeometricalElement,
                                public QORIMfScopeAccess,
                                public QORIZviUseGeometricalElement {
  QOR_CLASS(QORMfGeometricalElement);

 public:
  QORMfGeometricalElement();
  ~QORMfGeometricalElement() override;

  /// The objects associated with the element's scope that answer the type of that name; null without a
  /// scope or associated objects. The caller owns the list.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* typeName) override;
  using QORMfMechanicalFeature::SetImplementationValue;
  /// Does not look at the list: marks the feature for rebuild and answers 0.
  int SetImplementationValue(QORListValQORBaseUnknown_var* values) override;
  /// The mechanical family, then the B-rep features built on the element.
  void GetFamily(QORListValQORISpecObject_var& family) override;

  /// The element's scope in its graph; null when it has none.
  QORBrpScope* GetScope() override;
  HRESULT GetBodyResult(QORBody_var& body) override;
  QORBody_var GetBodyResult() override;
  QORGeometry_var GetGeometryResult() override;
  /// With the public interface of the B-rep features; E_FAIL on a caught modeler error.
  HRESULT GetBRepFeatures(QORListValQORIZviUseMfBRep_var& features) override;
  /// The B-rep features impacted by the element that answer the interface (null: "QORIMfBRep").
  QORListValQORISpecObject_var GetBRepFeatures(const char* interfaceName) override;
  /// 0 here; 17 for a solid.
  int GetGeometricalType() override;
  virtual int UnsetImplementationValue() { return 0; }
  virtual int RestoreDelegatedInterfaces();
  /// Nothing here: only a 3D element has characteristic points and directions.
  void GetCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) override;
  HRESULT GetGeomCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) override;
  void GetCharacteristicDirections(QORMathDirection& first, QORMathDirection& second, QORMathDirection& third) override;
  HRESULT GetGeomCharacteristicDirections(QORMathDirection& first, QORMathDirection& second,
                                          QORMathDirection& third) override;

  // Not meant to be redefined.
  QORBrpScope* CreateScope(QORListValQORBaseUnknown_var* cells) final;
  QORBrpScope* CreateScopeAndNodes(QORListValQORBaseUnknown_var* cells) final;
  QORBrpScope* CreateScopeAndNodes(QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& names,
                                   QORBody_var& body, int mode) final;
  QORBrpScope* CreateScopeAndNodes(QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& names,
                                   QORBody_var& body);
  QORBrpScope* CreateScopeAndNodes(QORBody_var& body) final;
  QORBrpScope* CreateScopeAndNodesFromGeom(QORISpecObject_var& geometryFeature) final;
  /// Deletes the scope and the feature's other active scopes; nothing without a graph or scope.
  void DeleteScope() final;
  /// The naming graph of the feature's container; null without container or graph.
  QORBrpGraph* GetGraph();
  /// Does nothing.
  void SetScope(QORBrpScope* scope) override;
  /// Copies the body of the source, moved, through the protected copy; nothing when it is not answered.
  void CopyBodyResultOf(const QORBaseUnknown_var& source, const QORMathTransformation& transformation,
                        QORMfStoreProcReportNamingType namingType, QORSoftwareConfiguration* configuration) final;
  /// Replaces the element's scope with one that follows a moved copy of the source's geometry.
  void CopyGeometryResultOf(const QORBaseUnknown_var& source, const QORMathTransformation& transformation,
                            QORSoftwareConfiguration* configuration) final;

 protected:
  QORISpecObject_var Spec();
};
