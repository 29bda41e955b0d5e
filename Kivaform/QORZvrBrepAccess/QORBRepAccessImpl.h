#pragma once
// The access object of a cell or a set of cells of a feature's result.

#include <cstdint>
#include <memory>

#include "Host/Math/QORMathTransformation.h"

#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"

class QORReportSelect;

/// Designates a face, edge, vertex, border or wire cell, volume or domain durably: it keeps the selector
/// that names the cell in its scope, the naming nodes and cells that selector resolves to, the featurize
/// mode word that says which feature supports it, its view and the resolution key of a dynamic access.
/// The concrete classes differ only by their element type and their own interface.
class QORBRepAccessImpl : public QORBRepAccessRootImpl,
                          public virtual QORIFeaturize,
                          public virtual QORIZviFeaturize,
                          public virtual QORIOrientation,
                          public virtual QORIMove,
                          public virtual QORIDump {
  QOR_CLASS(QORBRepAccessImpl);

 public:
  // QORBRepAccessImpl.cpp: the making of the access, its validity and its move.
  QORBRepAccessImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                    QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepAccessElementType type,
                    QORMfBRepSelectInitMode initMode, double version);
  ~QORBRepAccessImpl() override;

  void Invalidate() override;
  /// @name QORIMove: an access does not move; its element moves with the initial master features of its
  /// nodes.
  ///@{
  void Move(const QORMathTransformation& transformation) override;
  QORListValQORBaseUnknown_var GetMovable() override;
  ///@}
  /// False when the access no longer checks valid or its dynamic resolution changed.
  int IsNull() override;

  // QORBRepAccessImplSameness.cpp: whether two accesses designate one element, whether one resolves, its shape.
  /// Same object, same result, or (when results cannot be compared) same naming.
  int IsEqual(QORBaseUnknown* other) override;
  /// True when the access's selector names its element by a domain.
  bool IsDefinedByDomainName();
  HRESULT IsDefinedByDomainName(int& flag);
  /// Flag 1 for an edge with three incident faces or more.
  HRESULT IsNonManifold(int& flag);
  /// Whether the other access designates in the same support, view and resolution as this one.
  bool IsCompatibleForSameness(const QORIBRepAccess_var& other);
  bool IsSolvable(QORBrpScope* scope, QORMfBRepType type);

  // QORBRepAccessImplSelect.cpp: the selector, the scope it resolves in and the B-rep type used.
  bool IsValidDynamicResult();
  /// The scope a dynamic access resolves in, cached with a reference.
  QORBrpScope* GetResolutionScope(QORBrpScope* scope, int mode);
  /// The B-rep type actually used for a requested one (5 asks for the access's default).
  QORMfBRepType GetDefaultBRepType(QORMfBRepType type);

  // QORBRepAccessImplNames.cpp: the names and the identifier of the access.
  /// The extended label as a new narrow text, for name kinds 1, 2, 3 and 100; null for any other.
  std::unique_ptr<char[]> GetName(QORNameKind kind) override;
  /// The symbolic-link identifier of the access: its support feature's number, then its label.
  void GetIdentifier(_SEQUENCE_octet& octets, std::uint8_t& flag) override;

  // QORBRepAccessImplNavigation.cpp: what lies around the cells of the access.
  /// The first topology that the access's selector resolves to.
  QORTopology_var GetFirstTopology();
  /// The topology the access designates in the scope, followed through its descendants in a later scope.
  QORTopology_var GetTopologyInScope(QORBrpScope* scope);
  /// One access decoded per naming node, in node order.
  QORListValQORBaseUnknown_var GetNodeAccesses();

  // QORBRepAccessImplAncestry.cpp: the accesses of earlier and later results.
  /// @name Earlier and later forms of the element.
  ///@{
  /// The accesses that the access's nodes become in a later scope.
  QORList<QORHandle<QORIBRepAccess>> GetDescendantAccesses(QORBrpScope* scope, int navigationMode, int kind);
  QORList<QORHandle<QORIBRepAccess>> GetAncestorAccesses(QORBrpScope* scope, int navigationMode, int kind);
  /// Chooses, among the accesses of the descendants' common cells, those that continue this access.
  HRESULT UnGroupForNonFollow(QORBrpScope* scope, int navigationMode, int kind,
                              const QORListPtrQORBrpObject& descendants, QORBRepAccessFactory* factory,
                              QORList<QORHandle<QORIBRepAccess>>& out);
  ///@}

  // QORBRepAccessImplFeatures.cpp: the features the access is designated relative to.
  /// The object that supports a featurization of the B-rep type.
  QORBaseUnknown_var GetSupportForBRepType(QORMfBRepType type, const QORISpecObject_var& feature,
                                           std::uint32_t supportMode);

  // QORBRepAccessImplViews.cpp: the scope of the support mode.
  /// The scope the featurize mode makes the access select in.
  QORBrpScope* GetScopeForSupportMode();
  bool IsSupportSolid();

  // QORBRepAccessImplDelegated.cpp: geometry, connector and orientation.
  /// @name Geometry, connector and orientation.
  ///@{
  /// The geometry the access's geometry interfaces are delegated to.
  QORBaseUnknown_var GetGeometryToDelegate();
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& context,
                                         const QORMathTransformation* transformation) override;
  QORBaseUnknown_var GetConnectedObject() override;
  int GetOrientation(const QORBody_var& body) override;
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;
  /// The name the axis system gives the access's cell, when the access's feature is one.
  bool GetAxisSystemName(QORUnicodeString& name);
  void StoreOrientationAndFavoritePoint();
  ///@}

  // QORBRepAccessImplDump.cpp: the description in the trace stream.
  void Dump(int level) override;

  // The access operations, public and private, declared once for every access class and defined over the
  // sources above by their topic.
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessOverrides.inc"

  /// @name QORIZviFeaturize: the root's contract build.
  ///@{
  HRESULT BuildBrepFtr(const QORBaseUnknown_var& brepFtrContract, const QORIZviContract_var& contract,
                       QORIMfBRep_var& brepFeature) override {
    return QORBRepAccessRootImpl::BuildBrepFtr(brepFtrContract, contract, brepFeature);
  }
  ///@}

  // QORIFeaturize, defined in QORBRepAccessImplFeaturize.cpp.
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeBorderOverrides.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeOverrides.inc"

 protected:
  // QORBRepAccessImpl.cpp: the drop of the caches.
  /// Empties what a change of validity or of featurize mode makes stale; keeps the topology node, the
  /// cached resolution scope and the support feature.
  void DropCaches();

  /// The root's own features are the cell's initial and last features.
  QORISpecObject_var OwnBRepInitialFeature() override { return GetBRepInitialFeature(); }
  QORISpecObject_var OwnBRepLastFeature() override { return GetBRepLastFeature(); }

  /// @name The cell cache, for the kinds of access that resolve their cells their own way.
  ///@{
  QORListValQORBaseUnknown_var GetCachedCells() const { return cells_; }
  int GetCachedCellCount() const { return cells_.Size(); }
  void SetCachedCells(const QORListValQORBaseUnknown_var& cells) { cells_ = cells; }
  QORRawCollint GetCachedOrientations() const { return orientations_; }
  QORListValQORBaseUnknown_var GetCachedDomains() const { return domains_; }
  int GetCachedOrientationCount() const { return orientations_.Size(); }
  void SetCachedOrientations(const QORRawCollint& orientations, const QORListValQORBaseUnknown_var& domains) {
    orientations_ = orientations;
    domains_ = domains;
  }
  void ForgetCachedOrientations() {
    orientations_ = {};
    domains_ = {};
  }
  ///@}

 private:
  // QORBRepAccessImplSelect.cpp: the selector, the resolution scope and the cached cells.
  /// A new selector of the topology in the scope, never cached.
  QORHandle<QORReportSelect> ComputeSelector(QORBrpScope* scope, QORMfBRepType type);
  void ReplaceCachedSelector(QORReportSelect* selector);
  void ForgetCells();
  bool CopyCachedCells(int dimension, QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                       QORListValQORBaseUnknown_var& domains);
  QORBrpScope* ComputeResolutionScope(QORBrpScope* scope);
  QORBrpScope* GetResolutionScopeOfKey(std::int32_t key);
  /// True when the scope belongs to a naming graph other than the selecting scope's.
  bool IsOfAnotherGraph(QORBrpScope* scope);

  // QORBRepAccessImpl.cpp: the naming nodes, the topology node and the validity trace.
  void InitTopologyNode();
  void SetNodes(const QORListPtrQORBrpObject& nodes);
  void ReleaseNodes();
  /// The held naming nodes as the raw list that the interfaces give.
  void CopyNodes(QORListPtrQORBrpObject& nodes) const;
  void TraceValidity(const char* state);

  // QORBRepAccessImplNames.cpp: the selector and label in a scope, and the feature a label is asked in.
  /// The selector of the access in the scope: the kept one in the selecting scope, a new one elsewhere.
  QORHandle<QORReportSelect> SelectorIn(QORBrpScope* scope, QORMfBRepType type);
  /// The generic-naming extended label of the access in the scope.
  QORUnicodeString LabelIn(QORBrpScope* scope, QORMfBRepType type);
  /// The feature a label is asked in: the one given, else the selecting scope's; asserted.
  QORISpecObject_var LabelledFeature(const QORISpecObject_var& feature);

  // QORBRepAccessImplFeatures.cpp: features found quietly, and the initial selector.
  /// The feature a query answers, null when it raised an error (flushed).
  QORISpecObject_var FlushedFeature(QORISpecObject_var (QORBRepAccessImpl::*query)());
  /// Whether the initial form of the access's functional selector resolves in the feature's result.
  bool ResolvesInitialSelectorIn(const QORISpecObject_var& feature);

  // QORBRepAccessImplFeaturize.cpp: the factory and the kind of a featurization.
  /// The B-rep feature factory of the access's specification container; null when none.
  QORIMfBRepFactory_var GetBRepFeatureFactory();
  /// The element type that featurizing as the B-rep type makes; the access's own when undetermined.
  QORMfBRepAccessElementType GetFeaturizeElementType(QORMfBRepType type, const QORBaseUnknown_var& other,
                                                     std::uint32_t mode);
  /// Whether an edge featurizes as an intersection edge in the mode of that featurization.
  bool FeaturizesAsIntersectionEdge(std::uint32_t mode, std::uint32_t featurization);
  /// The functional or relimited featurization, which leaves a breadcrumb rather than raise.
  QORISpecObject_var FeaturizeQuietly(QORMfBRepType type, const QORBaseUnknown_var& other, std::uint32_t mode);
  void RaiseUnlessValidToFeaturize();

  // QORBRepAccessImplNavigation.cpp: the cells around the access, and the dump of a failure.
  /// Dumps the access and the failing line under the error debug bit.
  void DumpFailure(int line);
  struct CellWalk;
  /// The cells of that dimension around the access's own cells, by the kind of element it designates.
  QORListValQORBaseUnknown_var CellsOfDimension(const CellWalk& walk, int dimension);
  /// The faces around the edge or vertex that the access's selector designates in the resolution scope.
  QORListValQORBaseUnknown_var FacesAround(const CellWalk& walk, bool ofEdge);

  // QORBRepAccessImplViews.cpp: support and resolution key, and the view.
  void ForgetSupport();
  void RecordSupport(const QORISpecObject_var& support);
  std::uint32_t GetFunctionalSupportKey(std::uint32_t mode);
  std::uint32_t GetRelimitedSupportKey(std::uint32_t mode);
  std::uint32_t GetMechanicalToolKey(std::uint32_t number);
  QORBrpScope* GetLastSupportScope(int view);
  void AskViewOfPart(QORUnicodeString& viewName);
  QORBrpScope* SelectorScopeInView(const QORIBRepAccess_var& made);

  // QORBRepAccessImplSameness.cpp: sameness and solvability.
  bool HaveSameNodes(QORBRepAccessImpl& other);
  bool IsSolvableInResolutionScope(QORBrpScope* resolution);

  // QORBRepAccessImplAncestry.cpp: ancestry.
  using AccessList = QORList<QORHandle<QORIBRepAccess>>;
  AccessList FilterByDescent(const QORISpecObject_var& feature, int navigationMode, bool ancestors);
  void AppendCommonCellAccesses(const QORListPtrQORBrpObject& group, QORBrpScope* scope, AccessList& out);
  void AppendGroupedByScope(const QORListPtrQORBrpObject& found, const QORRawCollint& counts, AccessList& out);
  QORMfBRepAccessElementType DescendantType(QORBrpObject* node, QORBrpScope* scope);
  /// The descendants of the nodes that the access's selector locates in the scope; S_OK or a breadcrumb code.
  HRESULT CollectLocationReferences(QORBrpScope* scope, int navigationMode, QORListPtrQORBrpObject& references);
  /// 1 when a location of the candidate finds one of the references, 0 when none does, minus a breadcrumb code.
  int MatchesReferences(const QORIBRepAccess_var& candidate, QORBrpScope* scope,
                        const QORListPtrQORBrpObject& references);

  // QORBRepAccessImplDelegated.cpp: orientation.
  bool HasStoredOrientation() const;
  QORCell_var CellInBody(const QORBody_var& body);

  // QORBRepAccessImplDump.cpp: the dump.
  void DumpHeader(int level, bool oneLine);
  void DumpNodes();
  void DumpSelectingScope();
  void DumpTopologies();
  void DumpCells();
  void DumpModes();
  void DumpSupport();
  void DumpFull(int level);

  // The state of the access.
  QORHandle<QORReportSelect> selector_;
  QORWeakRef<QORISpecObject> initialFeature_;
  QORWeakRef<QORISpecObject> lastFeature_;
  QORWeakRef<QORISpecObject> supportFeature_;
  std::int32_t supportUpdateStamp_ = 0;
  QORHandle<QORBrpScope> resolutionScope_;
  std::int32_t resolutionKey_ = 0;
  QORList<QORHandle<QORBrpObject>> nodes_;
  QORListValQORBaseUnknown_var cells_;
  QORRawCollint orientations_;
  QORListValQORBaseUnknown_var domains_;
  std::uint32_t featurizeMode_ = 0;
  std::int32_t viewNumber_ = 0;
  QORHandle<QORBrpObject> topologyNode_;
  std::int32_t orientation_ = 0;
  double favoritePoint_[3] = {0.0, 0.0, 0.0};
};
