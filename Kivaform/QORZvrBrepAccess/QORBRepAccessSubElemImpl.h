#pragma once
// The base of the characteristic sub-element accesses: the axis, the extremity and the planar sub-element.

#include <cstdint>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIAlternateSelection.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"

/// Designates a piece of geometry derived from a face or an edge of a feature's result, on the access of that
/// face or edge (its supporting access). It keeps the supporting access and the characteristic geometry it
/// computed from it, follows the support's validity, and answers almost every question by asking the
/// support. The kinds give their element type, their label letter, their geometry and their featurization.
class QORBRepAccessSubElemImpl : public QORBRepAccessRootImpl,
                                 public virtual QORIFeaturize,
                                 public virtual QORIZviFeaturize,
                                 public virtual QORIPathAccess,
                                 public virtual QORIDump,
                                 public virtual QORIAlias,
                                 public virtual QORIAlternateSelection {
  QOR_CLASS(QORBRepAccessSubElemImpl);

 public:
  /// The selector is not kept: a sub-element is named by its support.
  QORBRepAccessSubElemImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                           QORReportSelect* selector, QORBrpScope* scope, QORMfBRepAccessElementType type,
                           QORMfBRepSelectInitMode initMode, double version);
  ~QORBRepAccessSubElemImpl() override;

  /// True when the supporting access is set.
  bool HasSupport() const { return static_cast<bool>(support_); }
  QORBaseUnknown_var GetCharacteristicGeometry() const { return geometry_; }
  /// Computes the characteristic geometry when none is held, then restores the delegation in reuse mode.
  void ComputeCharacteristicGeometry();

  /// @name Host object.
  ///@{
  int IsNull() override;
  /// The symbolic-link identifier of the sub-element access itself.
  void GetIdentifier(_SEQUENCE_octet& octets, std::uint8_t& flag) override;
  ///@}

  /// @name Root operations.
  ///@{
  void SwapValidity(bool valid) override;
  void GetNodes(QORListPtrQORBrpObject& nodes) override;
  void Invalidate() override;
  bool CheckValidity() override;
  QORISpecObject_var GetSupportFeature() override;
  bool IsDynamic() override;
  bool HasAnyFeaturizeMode() override;
  QORBrpScope* GetCachedResolutionScope() override;
  QORBrpScope* GetCurrentResolutionScope() override;
  QORBrpScope* GetCreatingScope() override;
  QORBrpScope* GetInitialScope() override;
  QORISpecObject_var GetBRepInitialFeature() override;
  QORISpecObject_var GetBRepLastFeature() override;
  void SetModelerLevel(std::int32_t level) override;
  ///@}

  /// @name The operations of the kinds.
  ///@{
  /// The supporting access as a public face; S_OK also when there is none, E_FAIL after a caught error.
  virtual HRESULT GetSupportingFace(QORIZviUseRSur_var& face);
  /// The persistent feature of the sub-element, on the support feature when one is given; the base raises.
  virtual QORISpecObject_var FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode);
  void Dump(int mode) override;
  QORListValQORBaseUnknown_var GetAlternateSelectionObjects() override;
  QORList<QORUnicodeString> GetAlternateSelectionNames() override;
  void SetAlternateSelection() override {}
  /// The kind's geometry as a temporary geometry of the access into `geometry`; the base raises.
  virtual int CreateTemporaryGeometry(QORBaseUnknown_var& geometry);
  /// The kind's letter in labels and naming references; the base raises.
  virtual const QORUnicodeString& GetKindLetter();
  ///@}

  /// @name QORIBRepAccess.
  ///@{
  QORUnicodeString GetMechanicalExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORISpecObject_var GetBRepInitialFeature(int option) override;
  QORISpecObject_var GetBRepInitialMasterFeature() override;
  QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int navigationMode, int kind) override;
  QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int navigationMode) override;
  QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int navigationMode,
                                                      int kind) override;
  QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int navigationMode) override;
  QORListValQORBaseUnknown_var GetBRepsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetBReps(QORBrpScope* scope, QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetBRepsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                   QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetBRepsOfDimension(int dimension) override;
  QORListValQORBaseUnknown_var GetBReps(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetBReps() override;
  int GetConnexity(QORBrpScope* scope, QORMfBRepType type) override;
  int GetConnexity(const QORISpecObject_var& feature, QORMfBRepType type) override;
  int GetConnexity() override;
  int GetDimension() override;
  int IsAxisSystemElement() override;
  bool IsSolvable(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORListValQORCell_var GetCellsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) override;
  QORListValQORCell_var GetBRepCells(QORBrpScope* scope, QORMfBRepType type) override;
  QORListValQORCell_var GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                            QORMfBRepType type) override;
  QORListValQORCell_var GetCellsOfDimension(int dimension) override;
  QORListValQORCell_var GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORListValQORCell_var GetBRepCells() override;
  QORListValQORBaseUnknown_var GetNeighbourFaces(QORBrpScope* scope, QORRawCollint& counts,
                                                 QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetNeighbourFaces(const QORISpecObject_var& feature, QORRawCollint& counts) override;
  QORListValQORBaseUnknown_var GetNeighbourFaces(QORRawCollint& counts) override;
  int GetGeometries(QORBrpScope* scope, QORMfBRepType type, QORListValQORBaseUnknown_var& list) override;
  int GetGeometries(const QORISpecObject_var& feature, QORMfBRepType type, QORListValQORBaseUnknown_var& list) override;
  int GetGeometries(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) override;
  int GetGeometries(QORListValQORBaseUnknown_var& list) override;
  QORBody_var CreateInternalBody(QORBrpScope* scope, QORMfBRepType type) override;
  QORBody_var CreateInternalBody(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORBody_var CreateInternalBody() override;
  bool IsImpactedBy(const QORISpecObject_var& feature, QORMfBRepType type) override;
  bool IsImpactedBy(const QORISpecObject_var& feature) override;
  HRESULT GetNecessaryFeatures(QORMfBRepType type, QORListValQORISpecObject_var& list) override;
  HRESULT GetNecessaryFeatures(QORListValQORISpecObject_var& list) override;
  bool IsSameBRep(const QORHandle<QORIBRepAccess>& other) override;
  bool IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) override;
  QORUnicodeString GetExtendedLabel(QORMfBRepType type) override;
  QORUnicodeString GetExtendedLabel() override;
  int GetAncestorsFeatures(int option, int navigationMode, QORListValQORISpecObject_var& list) override;
  int GetAncestorsFeatures(int navigationMode, QORListValQORISpecObject_var& list) override;
  int GetAncestorsFeatures(QORListValQORISpecObject_var& list) override;
  int IsAdhesion() override;
  HRESULT RestoreDelegatedInterfaces() override;
  HRESULT RemoveDelegatedGeometry() override;
  QORListValQORBaseUnknown_var GetNodeBReps(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetNodeBReps(QORBrpScope* scope, QORMfBRepType type) override;
  QORListValQORBaseUnknown_var GetNodeBReps() override;
  HRESULT GetAccessInView(std::uint32_t mode, QORUnicodeString& viewName, QORHandle<QORIBRepAccess>& access) override;
  std::uint32_t GetFeaturizeMode() override;
  bool HasFeaturizeMode(std::uint32_t bits) override;
  void SetViewName(const QORUnicodeString& viewName) override;
  QORUnicodeString GetViewName() override;
  bool IsInView(const QORUnicodeString& viewName) override;
  QORHandle<QORNamingReference> GetNamingReference(QORMfBRepType type, int kind) override;
  QORHandle<QORNamingReference> GetNamingReference() override;
  QORBrpScope* GetTopologyNodeScope() override;
  QORBrpObject* GetTopologyNode() override;
  bool IsInScope(const QORISpecObject_var& feature) override;
  bool IsInScope(QORBrpScope* scope) override;
  void ThrowOnlyForAdhesion() override;
  HRESULT InitializeAccess() override;
  QORUnicodeString GetExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) override;
  void GetLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) override;
  QORISpecObject_var GetSpecLabel() override;
  QORISpecObject_var GetSpecLabel(QORMfBRepType type) override;
  QORISpecObject_var GetSpecLabel(const QORISpecObject_var& feature, QORMfBRepType type) override;
  QORHandle<QORReportSelect> GetSelector(QORMfBRepType type) override;
  QORHandle<QORReportSelect> GetSelector() override;
  void SetSelector(QORReportSelect* selector) override;
  void DeleteSelector(QORHandle<QORReportSelect> selector) override;
  void GetMechanicalLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) override;
  bool IsSolvableForSupport(QORMfBRepType type, const QORISpecObject_var& feature, std::uint32_t mode,
                            const QORISpecObject_var& support) override;
  void GetNodeScopes(QORList<QORBrpScope*>& scopes) override;
  void SetFeaturizeMode(std::uint32_t mode) override;
  ///@}

  /// @name QORIBRepAccessPriv.
  ///@{
  std::uint32_t GetResolutionKey() override;
  void ComputeResolutionKey(int) override {}
  void AppendModePrefix(QORUnicodeString& label) override;
  int GetViewNumber() override;
  void SetViewNumber(int view) override;
  void SetSelectorFromScope(std::uint32_t mode, QORBrpScope* scope) override;
  int GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells, QORRawCollint& orientations,
               QORListValQORBaseUnknown_var& domains) override;
  QORISpecObject_var GetSupportSpec(QORMfBRepType type, const QORISpecObject_var& feature,
                                    std::uint32_t supportMode) override;
  QORISpecObject_var GetInitialFeature(const QORISpecObject_var& feature, std::uint32_t supportMode) override;
  QORBaseUnknown_var GetRelimitedSupport(const QORISpecObject_var& feature, std::uint32_t supportMode) override;
  QORBrpScope* GetResultOutScopeOfScope(QORBrpScope* scope) override;
  void SetFeaturizeMode(std::uint32_t mode, int keep) override;
  QORIBRepAccess_var GetSupportingBRepAccess() override;
  HRESULT SetSupportingBRepAccess(const QORIBRepAccess_var& support) override;
  HRESULT PrivateGetInitialFeature(int kind, int mode, int level, QORISpecObject_var& feature, int option) override;
  HRESULT GetBetterInitialFeature(QORISpecObject_var& feature, int option) override;
  HRESULT GetBetterInitialFeature(QORISpecObject_var& feature) override;
  HRESULT GetBetterInitialMasterFeature(QORISpecObject_var& feature) override;
  HRESULT IsSameResult(const QORIBRepAccess_var&, QORBrpScope*, int&) override { return E_FAIL; }
  ///@}

  /// @name QORIPathAccess: the root's path.
  ///@{
  QORPathElement_var GetPathElement() override { return QORBRepAccessRootImpl::GetPathElement(); }
  ///@}
  /// @name QORIZviFeaturize: a sub-element is built under no contract.
  ///@{
  HRESULT BuildBrepFtr(const QORBaseUnknown_var&, const QORIZviContract_var&, QORIMfBRep_var&) override {
    return E_FAIL;
  }
  ///@}

  /// @name QORIFeaturize: the face and relimited forms go to the kind; the border and wire forms give null.
  ///@{
  QORISpecObject_var FeaturizeF(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeF() override;
  QORISpecObject_var FeaturizeR(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR() override;
  QORISpecObject_var FeaturizeBorder(int, const QORBaseUnknown_var&) override { return {}; }
  QORISpecObject_var FeaturizeBorder(int, int) override { return {}; }
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var&, std::uint32_t) override { return {}; }
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var&) override { return {}; }
  QORISpecObject_var FeaturizeBorder(std::uint32_t) override { return {}; }
  QORISpecObject_var FeaturizeBorder() override { return {}; }
  QORISpecObject_var FeaturizeWire(int, const QORBaseUnknown_var&) override { return {}; }
  QORISpecObject_var FeaturizeWire(int, int) override { return {}; }
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var&, std::uint32_t) override { return {}; }
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var&) override { return {}; }
  QORISpecObject_var FeaturizeWire(std::uint32_t) override { return {}; }
  QORISpecObject_var FeaturizeWire() override { return {}; }
  QORISpecObject_var FeaturizeReserved1() override { return {}; }
  QORISpecObject_var FeaturizeReserved2() override { return {}; }
  QORISpecObject_var FeaturizeReserved3() override { return {}; }
  QORISpecObject_var FeaturizeReserved4() override { return {}; }
  ///@}

  /// @name QORIAlias.
  ///@{
  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override;
  ///@}

 protected:
  /// The support as a public access; raises the missing-support assertion with `text` when there is none.
  QORIBRepAccess_var SupportOrRaise(const char* text);
  /// The support's private side; raises the missing-support assertion with `text` when there is none.
  QORIBRepAccessPriv_var SupportPrivOrRaise(const char* text);
  /// The support's private side; null when there is none.
  QORIBRepAccessPriv_var SupportPriv();
  /// The kind's alias key in the label catalog.
  virtual const char* GetAliasKey();
  /// The featurize mode with its feature-support bits replaced by the default support.
  static std::uint32_t WithDefaultSupport(std::uint32_t mode);

 private:
  void TraceSwap(const char* state);
  void DumpFull(int mode, QORBrpObject* supportNode, const std::string& versionTag);
  void DumpLine(int mode, QORBrpObject* supportNode, const std::string& versionTag);

  QORBaseUnknown_var support_;
  QORBaseUnknown_var geometry_;
};
