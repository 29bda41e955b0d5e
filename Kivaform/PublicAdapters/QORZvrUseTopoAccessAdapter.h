#pragma once
// The public topology face of persistent B-rep features: the dimension of the designated element, its cells,
// faces, geometries and topologies, its connexity and the body of its support.

#include "Host/Modeler/BRepAccess/QORIZviUseTopoAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORMetaClass.h"

/// A base to derive from. The integer of the operations is a requested limitation type (2 for any),
/// compared with the feature's own through the object's QORIZviUseBRep: a match takes the feature's own
/// answer, another request is resolved anew where that can be done, else E_NOTIMPL.
class QORZvrUseTopoAccessAdapter : public QORIZviUseTopoAccess {
 public:
  HRESULT GetBrepFtrGeometryType(QORZviDimension& dimension, QORZviDimensionType& type) override;
  /// Resolved anew with the dimension, under the limitation's match.
  HRESULT GetBrepCells(QORListValQORCell_var& cells, int dimension, int limitation,
                       const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepCells(QORListValQORCell_var& cells, int limitation,
                       const QORIZviMechanicalFeature_var& feature) override;
  /// A face gives its faces, an ordinary edge the faces of each side, a count per side, and another element
  /// every face around it.
  HRESULT GetBrepCells(QORListValQORFace_var& faces, QORRawCollint& counts, int limitation,
                       const QORIZviMechanicalFeature_var& feature) override;
  /// Each geometry once.
  HRESULT GetBrepGeometries(QORListValQORGeometry_var& geometries, int dimension, int limitation,
                            const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepGeometries(QORListValQORGeometry_var& geometries, int limitation,
                            const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetConnexity(int& connexity, int limitation, const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBodySupport(QORBody_var& body) override;
  HRESULT GetBrepTopologies(QORListValQORTopology_var& topologies, int dimension, int limitation,
                            const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepTopologies(QORListValQORTopology_var& topologies, int limitation,
                            const QORIZviMechanicalFeature_var& feature) override;

  /// Whether the requested limitation is the feature's own; E_INVALIDARG for a relimited request on a
  /// feature that is not relimited.
  virtual HRESULT IsDefaultLimitationType(int requested, bool& matches);

 protected:
  QORIMfBRep_var BRep() const { return As<QORIMfBRep>(Identity()); }

 private:
  /// The feature resolved anew into base handles, for the cells and topologies of one dimension.
  template <class Out>
  HRESULT ResolveWithDimension(const char* text, Out& out, int dimension, int limitation,
                               const QORIZviMechanicalFeature_var& feature);
  /// The faces of the face form by the feature's dimension; `code` receives a failure's breadcrumb.
  HRESULT CollectFaces(QORIMfBRep& brep, QORZviDimension dimension, QORZviDimensionType type, int limitation,
                       const QORIZviMechanicalFeature_var& feature, QORListValQORFace_var& faces,
                       QORRawCollint& counts);
};

class QORZvrUseTopoAccessImpl : public QORZvrUseTopoAccessAdapter {
  QOR_CLASS(QORZvrUseTopoAccessImpl);
};
