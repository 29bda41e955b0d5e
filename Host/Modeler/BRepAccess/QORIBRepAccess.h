#pragma once
// B-rep accesses: transient designations of sub-elements of a feature's result, as the part-modelling
// interfaces publish them.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORReportSelect;
class QORNamingReference;
class QORGeometry;

/// Any B-rep access: a face, edge, vertex, domain, volume or characteristic sub-element of a feature's
/// result. Declaration order is the interface order.
class QORIBRepAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccess);

 public:
  virtual QORUnicodeString GetMechanicalExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual bool CheckValidity() = 0;
  virtual std::uint8_t IsValid() = 0;
  virtual QORMfBRepAccessElementType GetElementType() = 0;
  virtual bool IsElementType(QORMfBRepAccessElementType type) = 0;
  virtual QORISpecObject_var GetBRepLastFeature() = 0;
  virtual QORISpecObject_var GetBRepInitialFeature(int option) = 0;
  virtual QORISpecObject_var GetBRepInitialFeature() = 0;
  virtual QORISpecObject_var GetBRepInitialMasterFeature() = 0;
  virtual QORISpecObject_var GetFeature() = 0;
  virtual QORISpecObject_var GetMasterFeature() = 0;
  virtual QORCell_var GetCell() = 0;
  virtual QORBody_var GetBody() = 0;
  virtual std::uint16_t GetLowDimension() = 0;
  virtual std::uint16_t GetHighDimension() = 0;
  /// The accesses in the feature's result that descend from this one, following nodes of the report type
  /// (QORMfNodeReportType) under the navigation mode; the short form navigates with mode 2.
  virtual QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int reportType,
                                                     int navigationMode) = 0;
  virtual QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int reportType) = 0;
  /// The accesses in the feature's result that this one descends from; the same arguments.
  virtual QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int reportType,
                                                              int navigationMode) = 0;
  virtual QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int reportType) = 0;
  virtual QORListValQORBaseUnknown_var GetBRepsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetBReps(QORBrpScope* scope, QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetBRepsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                           QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetBRepsOfDimension(int dimension) = 0;
  virtual QORListValQORBaseUnknown_var GetBReps(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetBReps() = 0;
  virtual int GetConnexity(QORBrpScope* scope, QORMfBRepType type) = 0;
  virtual int GetConnexity(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual int GetConnexity() = 0;
  virtual int GetDimension() = 0;
  virtual int IsAxisSystemElement() = 0;
  virtual bool IsSolvable(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual QORListValQORCell_var GetCellsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) = 0;
  virtual QORListValQORCell_var GetBRepCells(QORBrpScope* scope, QORMfBRepType type) = 0;
  virtual QORListValQORCell_var GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                    QORMfBRepType type) = 0;
  virtual QORListValQORCell_var GetCellsOfDimension(int dimension) = 0;
  virtual QORListValQORCell_var GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual QORListValQORCell_var GetBRepCells() = 0;
  virtual QORListValQORBaseUnknown_var GetNeighbourFaces(QORBrpScope* scope, QORRawCollint& counts,
                                                         QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetNeighbourFaces(const QORISpecObject_var& feature, QORRawCollint& counts) = 0;
  virtual QORListValQORBaseUnknown_var GetNeighbourFaces(QORRawCollint& counts) = 0;
  virtual int GetGeometries(QORBrpScope* scope, QORMfBRepType type, QORListValQORBaseUnknown_var& list) = 0;
  virtual int GetGeometries(const QORISpecObject_var& feature, QORMfBRepType type,
                            QORListValQORBaseUnknown_var& list) = 0;
  virtual int GetGeometries(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) = 0;
  virtual int GetGeometries(QORListValQORBaseUnknown_var& list) = 0;
  virtual QORBody_var CreateInternalBody(QORBrpScope* scope, QORMfBRepType type) = 0;
  virtual QORBody_var CreateInternalBody(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual QORBody_var CreateInternalBody() = 0;
  virtual bool IsImpactedBy(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual bool IsImpactedBy(const QORISpecObject_var& feature) = 0;
  virtual HRESULT GetNecessaryFeatures(QORMfBRepType type, QORListValQORISpecObject_var& list) = 0;
  virtual HRESULT GetNecessaryFeatures(QORListValQORISpecObject_var& list) = 0;
  virtual bool IsSameBRep(const QORHandle<QORIBRepAccess>& other) = 0;
  virtual bool IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) = 0;
  virtual QORUnicodeString GetExtendedLabel(QORMfBRepType type) = 0;
  virtual QORUnicodeString GetExtendedLabel() = 0;
  virtual int GetAncestorsFeatures(int option, int navigationMode, QORListValQORISpecObject_var& list) = 0;
  virtual int GetAncestorsFeatures(int navigationMode, QORListValQORISpecObject_var& list) = 0;
  virtual int GetAncestorsFeatures(QORListValQORISpecObject_var& list) = 0;
  virtual QORBrpScope* GetScope() = 0;
  /// Always 0 for a cell access.
  virtual int IsAdhesion() = 0;
  virtual HRESULT RestoreDelegatedInterfaces() = 0;
  virtual HRESULT RemoveDelegatedGeometry() = 0;
  virtual QORListValQORBaseUnknown_var GetNodeBReps(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetNodeBReps(QORBrpScope* scope, QORMfBRepType type) = 0;
  virtual QORListValQORBaseUnknown_var GetNodeBReps() = 0;
  virtual HRESULT GetAccessInView(std::uint32_t mode, QORUnicodeString& viewName,
                                  QORHandle<QORIBRepAccess>& access) = 0;
  virtual std::uint32_t GetFeaturizeMode() = 0;
  virtual bool HasFeaturizeMode(std::uint32_t bits) = 0;
  virtual void SetViewName(const QORUnicodeString& viewName) = 0;
  virtual QORUnicodeString GetViewName() = 0;
  virtual bool IsInView(const QORUnicodeString& viewName) = 0;
  virtual QORHandle<QORNamingReference> GetNamingReference(QORMfBRepType type, int kind) = 0;
  virtual QORHandle<QORNamingReference> GetNamingReference() = 0;
  virtual QORBrpScope* GetTopologyNodeScope() = 0;
  virtual QORBrpObject* GetTopologyNode() = 0;
  virtual void GetNodes(QORListPtrQORBrpObject& nodes) = 0;
  virtual bool IsInScope(const QORISpecObject_var& feature) = 0;
  virtual bool IsInScope(QORBrpScope* scope) = 0;
  virtual void ThrowOnlyForAdhesion() = 0;
  virtual HRESULT InitializeAccess() = 0;
  virtual QORUnicodeString GetExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual void GetLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) = 0;
  virtual QORISpecObject_var GetSpecLabel() = 0;
  virtual QORISpecObject_var GetSpecLabel(QORMfBRepType type) = 0;
  virtual QORISpecObject_var GetSpecLabel(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual QORHandle<QORReportSelect> GetSelector(QORMfBRepType type) = 0;
  virtual QORHandle<QORReportSelect> GetSelector() = 0;
  virtual void SetSelector(QORReportSelect* selector) = 0;
  virtual void DeleteSelector(QORHandle<QORReportSelect> selector) = 0;
  virtual void GetMechanicalLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) = 0;
  virtual void SwapValidity(bool valid) = 0;
  virtual void SetScope(QORBrpScope* scope) = 0;
  virtual bool IsSolvableForSupport(QORMfBRepType type, const QORISpecObject_var& feature, std::uint32_t mode,
                                    const QORISpecObject_var& support) = 0;
  virtual void GetNodeScopes(QORList<QORBrpScope*>& scopes) = 0;
  virtual void SetFeaturizeMode(std::uint32_t mode) = 0;
  virtual QORTopology_var GetTopology() = 0;
};
using QORIBRepAccess_var = QORHandle<QORIBRepAccess>;

/// The feature an object stands for: the object itself when it is a feature, the feature whose result holds
/// it when it is a B-rep access; null otherwise.
inline QORISpecObject_var FeatureOf(const QORBaseUnknown_var& object) {
  if (auto feature = As<QORISpecObject>(object)) return feature;
  const auto access = As<QORIBRepAccess>(object);
  return access ? access->GetFeature() : QORISpecObject_var();
}
/// Accesses handed out in a list, each with the reference the list holds.
using QORListPtrQORIBRepAccess = QORList<QORIBRepAccess_var>;
using QORListValQORIBRepAccess_var = QORList<QORIBRepAccess_var>;

/// @name The main interfaces of the concrete accesses: each adds its own operations after the common ones.
///@{
/// A face.
class QORIRSur : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORIRSur);

 public:
  /// The cells of the access that are faces.
  virtual void GetFaces(QORList<QORHandle<QORFace>>& faces) = 0;
};
using QORIRSur_var = QORHandle<QORIRSur>;

/// An edge.
class QORIREdge : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORIREdge);

 public:
  /// The cells of the access, as edges.
  virtual void GetEdges(QORList<QORHandle<QOREdge>>& edges) = 0;
  /// The first (1) or the second (2) face that names the edge; null when there is none.
  virtual QORIRSur_var GetRSur(unsigned int index) = 0;
  /// 0 smooth, 1 sharp, 2 undetermined, as seen from the feature's naming scope (the access's own without).
  virtual int GetSharpness(const QORISpecObject_var& feature) = 0;
  virtual int GetSharpness() = 0;
  /// Whether the edge is a branch edge of an intersection under the featurize mode.
  virtual bool IsIntersectionEdge(unsigned int mode) = 0;
};
using QORIREdge_var = QORHandle<QORIREdge>;

/// A vertex.
class QORIFVertex : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORIFVertex);

 public:
  /// The cells of the access, as vertices.
  virtual void GetVertices(QORList<QORHandle<QORVertex>>& vertices) = 0;
  /// The accesses of the access's cells in its own scope.
  virtual void GetBRepAccesses(QORList<QORHandle<QORIBRepAccess>>& accesses) = 0;
};
using QORIFVertex_var = QORHandle<QORIFVertex>;

/// An edge that is a border cell of its body.
class QORIBorderREdge : public virtual QORIREdge {
  QOR_INTERFACE(QORIBorderREdge);
};
using QORIBorderREdge_var = QORHandle<QORIBorderREdge>;

/// A vertex that is a border cell of its body.
class QORIBorderFVertex : public virtual QORIFVertex {
  QOR_INTERFACE(QORIBorderFVertex);
};
using QORIBorderFVertex_var = QORHandle<QORIBorderFVertex>;

/// An edge of a wire of its body.
class QORIWireREdge : public virtual QORIREdge {
  QOR_INTERFACE(QORIWireREdge);
};
using QORIWireREdge_var = QORHandle<QORIWireREdge>;

/// A vertex of a wire of its body.
class QORIWireFVertex : public virtual QORIFVertex {
  QOR_INTERFACE(QORIWireFVertex);
};
using QORIWireFVertex_var = QORHandle<QORIWireFVertex>;

/// A volume.
class QORIZviUseVolumeAccess : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORIZviUseVolumeAccess);

 public:
  /// Flag 1 when a domain names the volume.
  virtual HRESULT IsDefinedByDomainName(int& flag) = 0;
};
using QORIZviUseVolumeAccess_var = QORHandle<QORIZviUseVolumeAccess>;

/// A domain.
class QORIZviUseDomainAccess : public virtual QORIBRepAccess {
  QOR_INTERFACE(QORIZviUseDomainAccess);
};
using QORIZviUseDomainAccess_var = QORHandle<QORIZviUseDomainAccess>;
///@}
