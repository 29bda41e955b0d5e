#pragma once
// The characteristic sub-element feature: a feature of the part that stands for the axis, the extremity or
// the planar sub-element of what a B-rep feature designates. It stores only its Support, that B-rep
// feature, which it aggregates as its child; at every build it derives the characteristic geometry from the
// support's internal body, makes a body of it and names that body in an internal scope of its own. Every
// B-rep feature query that is not about its own body and cells is handed to the support.
//
// A data extension of the late type "FeatureBRepSubElem". The three kinds (axis, extremity, planar
// sub-element) derive from it and answer what depends on the kind: the body maker, the dimension, the
// naming reference, the comparison, the characteristic access, the favourite point and the dump frame.

#include <cstdint>
#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"

class QORBrpGraph;
class QORBrpScope;
class QORMfErrBRepUpdate;

class QORMfBRepSubElem : public QORMfGeom,
                         public virtual QORIMfBRep,
                         public QORIMfBRepPriv,
                         public QORIMfBRepSubElem,
                         public QORIFeaturize,
                         public QORIMove,
                         public QORIDump,
                         public QORIMfRestore,
                         public QORIOrientation {
  QOR_CLASS(QORMfBRepSubElem);

 public:
  QORMfBRepSubElem();
  ~QORMfBRepSubElem() override;

  // ---- The spec object -------------------------------------------------------------------------------

  /// Makes the internal scope again from the support's current internal body; records an update error
  /// when the support is in error or no body comes out. Answers 0.
  HRESULT Build() override;
  /// "QORBody": the internal body (null with an update error); any other name: what each current cell
  /// answers for that interface.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  /// Removes the delegation and, unless the document is closing, the internal scope.
  void remove(int mode) override;

  // ---- Support and set-up -----------------------------------------------------------------------------

  /// The B-rep feature in the Support attribute; empty without attribute access. Raises "attribute Support
  /// not valuated" when the attribute holds nothing.
  QORISpecObject_var GetSubElemSupport();
  /// Writes the Support attribute; a null support writes nothing.
  void SetSupportAttribute(const QORISpecObject_var& support);
  void InitWithSupport(const QORIMfBRep_var& support) override;
  /// Updates or builds the feature, as its support is up to date or not.
  void UpdateFromSupport(const QORISpecObject_var& support);

  // ---- What each kind answers -------------------------------------------------------------------------

  /// Raises "only for derived class" here.
  void CreateSubElemBody(QORBody_var& body, const QORBody_var& supportBody) override;
  /// Raises "only for derived class" here.
  int GetSubElemDimension() override;
  /// Raises "only for derived class" here.
  QORNamingReference_var GetNamingReference() override;
  /// The base dump; each kind frames it.
  void Dump(int level) override;

  // ---- Internal scope, cells and resolution -----------------------------------------------------------

  QORBrpGraph* GetGraph() override;
  QORBrpScope* GetInternalScope();
  QORBrpScope* GetValidInternalScope(QORBrpScope* resolutionScope, int mode) override;
  void DeleteScope() override;
  /// The new internal scope, or null (the old one kept) when no characteristic body comes out.
  QORBrpScope* CreateInternalScope();
  /// The internal body: the only object of the valid internal scope; empty otherwise.
  QORBody_var GetInternalBody();
  /// Appends the internal cells (filter -1 all, -2 the kind's dimension, else that dimension); the count.
  int GetInternalCells(QORListValQORBaseUnknown_var& cells, int filter);
  /// 0, or the count of the internal cells in mode 0 for the support's current resolution feature.
  int Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode) override;
  int GetCurrentCells(QORListValQORBaseUnknown_var& cells, int mode);

  // ---- Delegation and update error --------------------------------------------------------------------

  int RestoreDelegation(const QORBaseUnknown_var& object);
  void RemoveDelegation();
  /// The new update error, set on the feature; null for a feature without update error interface.
  QORMfErrBRepUpdate* CreateUpdateError(QORError* caught);
  int HasUpdateError() override;

  // ---- QORIMfBRep -------------------------------------------------------------------------------------

  int GetBRepType() override;
  bool IsBRepType(int brepType) override;
  bool IsSuperBRepMode(std::uint32_t mode) override;
  bool IsSemanticBRep() override;
  int IsSameLabel(const QORUnicodeString& label) override;
  /// 0 here; each kind compares with its own.
  int IsSame(const QORBaseUnknown_var& other) override;
  bool IsSelectionCompatible(const QORIBRepAccess_var& selection) override;
  QORListValQORBaseUnknown_var GetCells(const QORISpecObject_var& result) override;
  QORListValQORBaseUnknown_var GetCellGeometries(const QORBaseUnknown_var& context) override;
  int Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& support,
             std::uint32_t featurizeMode) override;
  int Modify(const QORIBRepAccess_var& selection) override;
  /// The support's own support.
  QORISpecObject_var GetSupport() override;
  void GetMasterSupport(QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  int GetCard() override;
  int IsSolvable(const QORBaseUnknown_var& context) override;
  /// Always 2.
  int GetConnexity(const QORBaseUnknown_var& context) override;
  /// Empty here; each kind gives its characteristic access.
  QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override;
  QORListValQORBaseUnknown_var GetRSurs(const QORISpecObject_var& feature, int index) override;
  QORListValQORBaseUnknown_var GetRSurs(int index) override;
  QORMfBRepBuildType GetBRepBuildType() override;
  QORBody_var CalcBody(int mode) override;
  QORBody_var GetBody() override;
  QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int index) override;
  QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int index) override;
  QORListValQORBaseUnknown_var GetFaces(int index) override;
  QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;
  int IsImpactedBy(const QORISpecObject_var& feature) override;
  void ListNecessaryFeatures(QORListValQORISpecObject_var& features) override;
  void CreateSickBody(QORBody_var& body) override;
  void GetSickBody(QORBody_var& body) override;
  void GetSickCells(QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetBrepFtrDimension(int& dimension, int& category) override;
  HRESULT GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells) override;
  int GetBrepFtrInputs(int mode, QORListValQORISpecObject_var& inputs) override;
  void SetSickBody(const QORBody_var& body) override;
  int Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType, std::uint32_t featurizeMode,
           double version) override;
  int Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
           std::uint32_t featurizeMode, double version) override;
  int Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
           std::uint32_t featurizeMode, double version) override;
  double GetBRepVersion() override;
  int GetDimension() override;
  int SetSupport(const QORISpecObject_var& support) override;
  int UnsetSupport() override;
  QORISpecObject_var GetConnectedSupport() override;
  bool IsSupportOnShapeInOut() override;
  QORISpecObject_var GetSpecLabel() override;
  void SetSpecLabel(const QORISpecObject_var& specLabel) override;
  QORHandle<QORReportSelect> GetSelector() override;
  void DeleteSelector(QORHandle<QORReportSelect> selector) override;
  QORUnicodeString GetEtiquette() override;
  void SetEtiquette(const QORUnicodeString& label) override;
  QORISpecObject_var SetSuperBRep(const QORBaseUnknown_var& propagation, std::uint32_t mode) override;
  QORISpecObject_var CreateSuperBRepFeature(const QORBaseUnknown_var& propagation) override;
  QORISpecObject_var GetResolveScopeAccess(const QORBaseUnknown_var& context) override;
  /// Raises: not supported on characteristic sub-elements.
  void GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) override;
  /// 0, or 1 when the current cells could not be had.
  int UpdateCache() override;

  // ---- QORIMfBRepPriv ---------------------------------------------------------------------------------

  QORBrpScope* GetResolutionScope(const QORBaseUnknown_var& context) override;
  void SetBRepBuildType(QORMfBRepBuildType type) override;
  QORMfBRepBuildError GetBRepBuildError() override;
  void SetSuperBRepMode(std::uint32_t mode) override;
  std::uint32_t GetSuperBRepMode() override;
  int ModifySupport(const QORISpecObject_var& support, int mode) override;
  int ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support, std::uint32_t featurizeMode,
                   int checkMode, int invert) override;
  std::uint32_t GetFeaturizeMode() override;
  /// Undetermined, which reads as several fonds.
  bool IsMultiFond() override;
  QORISpecObject_var GetFatherShapeFeature() override;
  QORUnicodeString GetBRepAlias() override;
  QORBaseUnknown_var GetSuperBRepFeature() override;
  /// The sub-element has no selector of its own to resolve: nothing is found.
  int GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;
  int GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;
  /// E_NOTIMPL.
  HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode, int connexity,
                                    int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                    QORRawCollint& counts) override;
  QORHandle<QORReportSelect> GetSelector(QORBrpScope* scope) override;
  QORSoftwareConfiguration_var GetConfiguration(int& storeFlag) override;
  HRESULT UpgradeBRepVersion() override;
  int GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& cells,
                QORListValQORReportSelect_var& selectors, QORRawCollint& flags, int mode) override;
  QORReportSelect* GetCacheCurrentSelector() override;
  QORBrpScope* GetCacheScope() override;
  void SetCacheRerouteSelector(QORReportSelect* selector) override;
  QORReportSelect* GetCacheRerouteSelector() override;
  void ReleaseCacheRerouteSelector() override;
  void ReleaseSelectorCache() override;
  bool IsGeometricRerouteAuthorized() override;
  void Inverse(int mode) override;
  QORMfBRepInverseMode GetBRepInverseMode() override;
  void AuthorizeGeomReroute() override;
  bool IsAllowGeomReroute() override;
  void ConsumeGeomRerouteAllowed() override;
  void ForbidGeomReroute() override;
  bool IsAFeatureOfOtherKind() override;
  /// E_FAIL.
  HRESULT RefusedPrivOperation(const QORBaseUnknown_var& argument) override;
  /// Not answered for sub-elements: an empty handle.
  void GetObjSupport(QORBaseUnknown_var& support) override;
  HRESULT ManagePropertySelectingFeatureForColorDiezele(int action, int& value) override;
  HRESULT ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value) override;
  /// E_NOTIMPL.
  HRESULT GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies, const QORBaseUnknown_var& element) override;
  HRESULT InitBrepFtr(const QORBaseUnknown_var& featureContract, QORBaseUnknown_var& resolutionContract,
                      const QORBaseUnknown_var& target) override;
  /// A sub-element keeps no reference direction: nothing to compute.
  void ComputeOrientation() override {}

  // ---- QORIFeaturize ----------------------------------------------------------------------------------

  /// The feature itself, or, with MfDuplicateFeature, a new feature of the support's characteristic access.
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeF(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeF() override;
  /// @name The other forms: a null feature.
  ///@{
  QORISpecObject_var FeaturizeR(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR() override;
  QORISpecObject_var FeaturizeBorder(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeBorder(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeBorder(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeBorder() override;
  QORISpecObject_var FeaturizeWire(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeWire(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeWire(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeWire() override;
  QORISpecObject_var FeaturizeReserved1() override;
  QORISpecObject_var FeaturizeReserved2() override;
  QORISpecObject_var FeaturizeReserved3() override;
  QORISpecObject_var FeaturizeReserved4() override;
  ///@}

  // ---- QORIMove, QORIMfRestore, QORIOrientation -------------------------------------------------------

  /// Raises: a sub-element does not move by itself.
  void Move(const QORMathTransformation& transformation) override;
  /// The support's movable objects.
  QORListValQORBaseUnknown_var GetMovable() override;
  /// UpdateCache.
  int Restore() override;
  /// 0 for every kind.
  int GetOrientation(const QORBody_var& body) override;
  /// The origin here; each kind gives its own point.
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

  /// 1 when the support's B-rep type is functional, else 0, in `functional`; answers 0.
  int IsFunctionalSupport(int& functional);

 protected:
  /// What differs between the three kinds.
  struct KindData {
    /// The kind's own body maker.
    QORBody_var (*makeBody)(const QORHandle<QORGeoFactory>&, const QORBaseUnknown_var&, QORSoftwareConfiguration*);
    /// The kind's access decoder, on a cell of the support.
    QORIBRepAccess_var (*decode)(const QORCell_var& cell, const QORIGeometricalElement_var& context);
    const wchar_t* letter;
    const char* source;
    const char* frame;
    const wchar_t* favoriteRefusal;
  };
  /// The characteristic body of the kind from the support body (the support's internal body when empty).
  void MakeKindBody(const KindData& kind, QORBody_var& body, const QORBody_var& supportBody);
  /// The naming reference of the support with the kind's letter; null when the support has none.
  QORNamingReference_var KindNamingReference(const KindData& kind);
  /// The kind's access of the support's first cell, when every cell lies on one underlying geometry.
  QORListValQORBaseUnknown_var KindAccess(const KindData& kind, const QORBaseUnknown_var& context);
  /// A sub-element gives no favourite point in a body: zero, and with a body the kind's refusal is raised.
  void RefuseFavoritePointInBody(const KindData& kind, const QORBody_var& body, double point[3]);
  void FramedDump(const KindData& kind, int level);

  /// The support as a B-rep feature; empty when it is none.
  QORIMfBRep_var SupportBRep();
  QORIMfBRepPriv_var SupportPriv();

 private:
  /// The build's first step: whether errors are reported, from the version or a standing error.
  bool ReportsErrors(double version);
  /// The support's error stops the build: the error recorded and thrown as its mode says.
  bool StopOnSupportError(const QORIMfBRepPriv_var& support, bool reportErrors, QORError_var& updateError);
  /// The internal scope made again; false when that is a failure to record.
  bool RemakeInternalScope(bool reportErrors, QORError_var& updateError);
  QORISpecObject_var Self();
  void DumpInternalScope();
};

/// What the three kinds of characteristic sub-element feature answer alike, from their kind's data and
/// dimension: their body, dump, naming reference, access, support and sameness with a feature of their kind.
template <class Interface, int Dimension>
class QORMfBRepSubElemKind : public QORMfBRepSubElem, public Interface {
 public:
  void CreateSubElemBody(QORBody_var& body, const QORBody_var& supportBody) override {
    MakeKindBody(Kind(), body, supportBody);
  }
  int GetSubElemDimension() override { return Dimension; }
  void Dump(int level) override { FramedDump(Kind(), level); }
  QORNamingReference_var GetNamingReference() override { return KindNamingReference(Kind()); }
  QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override {
    return KindAccess(Kind(), context);
  }
  /// The B-rep feature the sub-element stands on.
  QORIMfBRep_var GetSupportBRep() override { return SupportBRep(); }
  /// 1 when the other is a feature of the same kind standing on the same element.
  int IsSame(const QORBaseUnknown_var& other) override {
    const auto theirs = As<Interface>(other);
    return theirs ? SupportBRep()->IsSame(theirs->GetSupportBRep()) : 0;
  }

 protected:
  virtual const KindData& Kind() const = 0;
};
