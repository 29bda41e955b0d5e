#pragma once
// The public faces of every concrete B-rep access: identity, features, grouping and body; support,
// comparisons and sub-element accesses; cells, geometries, topologies and connexity. Each operation calls
// the access's internal interfaces.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRep.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseTopoAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

/// Holds nothing. Every operation resets its out arguments, asks the access for its internal interface
/// (breadcrumb 1000 without) and runs the internal call in a try frame, where a modeler error is flushed
/// into E_FAIL (breadcrumb 2000). A public mode 0 asks the access for the relimited element, 1 for the
/// functional one, and any other value for its default.
class QOREZviUseBRepAccess : public QORIZviUseBRepAccess, public QORIZviUseBRep, public QORIZviUseTopoAccess {
  QOR_CLASS(QOREZviUseBRepAccess);

 public:
  /// @name QORIZviUseBRepAccess
  ///@{
  HRESULT GetBRepElementType(int& type) override;
  HRESULT IsSameBRepLabel(const QORBaseUnknown_var& other, bool& same, int mode) override;
  HRESULT IsBRepValid(bool& valid) override;
  HRESULT GetBRepInitialFeature(QORIZviMechanicalFeature_var& feature, bool master) override;
  HRESULT GetBRepBetterInitialFeature(QORIZviMechanicalFeature_var& feature, bool master) override;
  HRESULT GetBRepLastFeature(QORIZviMechanicalFeature_var& feature, bool master) override;
  HRESULT GetBRepSelectingFeature(QORIZviMechanicalFeature_var& feature, bool master) override;
  HRESULT UnGroup(QORListValQORIZviUseBRepAccess_var& accesses, const QORIZviMechanicalFeature_var& feature,
                  int reportType) override;
  HRESULT GetBRepAncestors(QORListValQORIZviUseBRepAccess_var& accesses, const QORIZviMechanicalFeature_var& feature,
                           int reportType) override;
  HRESULT CreateBody(const QORIZviMechanicalFeature_var& feature, QORBody_var& body, int mode) override;
  HRESULT GetBRepTopology(QORTopology_var& topology) override;
  HRESULT GetBRepSelectingTopology(QORTopology_var& topology) override;
  ///@}

  /// @name QORIZviUseBRep
  ///@{
  /// 1 for vertices, 0 for other elements, 2 for an undetermined one.
  HRESULT GetBRepLimitationType(int& type) override;
  HRESULT IsSameBRep(const QORBaseUnknown_var& other, bool& same) override;
  HRESULT GetBRepSupport(QORIZviMechanicalFeature_var& support, bool master) override;
  HRESULT GetBrepNecessaryFeatures(QORListValQORIZviMechanicalFeature_var& features, int mode) override;
  HRESULT GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int dimension, int mode,
                   const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int mode,
                   const QORIZviMechanicalFeature_var& feature) override;
  HRESULT IsImpactedBy(const QORIZviMechanicalFeature_var& feature, bool& impacted, int mode) override;
  HRESULT IsBRepSolvable(const QORIZviMechanicalFeature_var& feature, bool& solvable, int mode) override;
  ///@}

  /// @name QORIZviUseTopoAccess; out lists must be empty.
  ///@{
  HRESULT GetBrepFtrGeometryType(QORZviDimension& dimension, QORZviDimensionType& type) override;
  /// Border and wire edges asked for their functional element resolve the access's selector in the
  /// result-out scope of the feature, or of the support's master feature without one.
  HRESULT GetBrepCells(QORListValQORCell_var& cells, int dimension, int mode,
                       const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepCells(QORListValQORCell_var& cells, int mode, const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepCells(QORListValQORFace_var& faces, QORRawCollint& counts, int mode,
                       const QORIZviMechanicalFeature_var& feature) override;
  /// The geometry of each cell, a geometry shared by two cells twice.
  HRESULT GetBrepGeometries(QORListValQORGeometry_var& geometries, int dimension, int mode,
                            const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepGeometries(QORListValQORGeometry_var& geometries, int mode,
                            const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetConnexity(int& connexity, int mode, const QORIZviMechanicalFeature_var& feature) override;
  /// S_OK, the body untouched, when the support holds no body.
  HRESULT GetBodySupport(QORBody_var& body) override;
  /// A domain gives its internal cells; asked for another dimension than its own, it gives nothing.
  HRESULT GetBrepTopologies(QORListValQORTopology_var& topologies, int dimension, int mode,
                            const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBrepTopologies(QORListValQORTopology_var& topologies, int mode,
                            const QORIZviMechanicalFeature_var& feature) override;
  ///@}

  /// The access's B-rep type for a public mode.
  static QORMfBRepType TranslateMode(int mode);

 private:
  /// Runs the work on the access's internal interface of that type inside the common frame.
  template <class Internal, class Work>
  HRESULT Framed(const QORTrail& trail, Work&& work) {
    const auto internal = As<Internal>(Identity());
    if (!internal) return trail.Fail(1000);
    return trail.Guard(2000, [&] { return work(*internal); });
  }
  /// The feature found, replaced by its master feature when asked, as a public feature.
  static QORIZviMechanicalFeature_var PublicFeature(const QORISpecObject_var& found, bool master);
  /// The same into `feature`; E_FAIL with the breadcrumb 3000 when there is none.
  static HRESULT GiveFeature(const QORTrail& trail, const QORISpecObject_var& found, bool master,
                             QORIZviMechanicalFeature_var& feature);

  /// @name The cells or topologies of GetBrepCells and GetBrepTopologies, as base handles; 0 or a failure
  /// code.
  ///@{
  template <class Out>
  HRESULT GiveElements(const QORTrail& trail, bool topologies, Out& out, int dimension, int mode,
                       const QORIZviMechanicalFeature_var& feature);
  int CollectElements(bool topologies, int outSize, int dimension, int mode,
                      const QORIZviMechanicalFeature_var& feature, QORListValQORBaseUnknown_var& elements);
  int ResolveFunctionalBorder(int dimension, const QORIZviMechanicalFeature_var& feature,
                              QORListValQORBaseUnknown_var& elements);
  int DomainTopologies(int dimension, QORMfBRepType type, const QORIZviMechanicalFeature_var& feature,
                       QORListValQORBaseUnknown_var& elements);
  ///@}
  /// The support of the access with its master feature, for a feature that the caller did not give; 0 or the
  /// failure code (`missing` when there is none).
  int SupportAsFeature(QORISpecObject_var& feature, int failed, int missing);
  /// The geometries of the cells of a GetBrepCells form.
  template <class Cells>
  HRESULT CollectGeometries(QORListValQORGeometry_var& geometries, Cells&& cells);
};
