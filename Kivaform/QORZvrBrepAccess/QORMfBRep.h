#pragma once
// The persistent B-rep feature: a feature of the part that names one sub-element (a face, an edge, a
// vertex, a domain or a volume) of another feature's result through a naming selector, and resolves that
// selector again at every build into an internal body and naming scope of its own. It holds the support,
// the spec label and the stored flag word, caches the last selector and scope, and records an update
// error, with the body it last had, when its element is gone.
//
// A data extension of the late type "GeometricalSubElement". The eleven B-rep feature kinds and the
// semantic edges derive from it, keep its operations in their order and override some of them.

#include <array>
#include <cstdint>
#include <memory>
#include <source_location>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepFlagWord.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

class QORBrpGraph;
class QORBrpObject;
class QORBrpScope;
class QORError;
class QORMfErrBRepUpdate;
class QORSoftwareConfiguration;
class QORTopology;

using QORListPtrQORBrpObject = QORList<QORBrpObject*>;
using QORNamingReference_var = QORHandle<QORNamingReference>;
using QORTopology_var = QORHandle<QORTopology>;

class QORMfBRep : public QORMfGeom, public virtual QORIMfBRep, public QORIMfBRepPriv {
  QOR_CLASS(QORMfBRep);

 public:
  // QORMfBRepBase.cpp: construction, the stored flag word, and the plain accessors.
  QORMfBRep();
  ~QORMfBRep() override;

  // ---- The spec object -------------------------------------------------------------------------------

  // QORMfBRepBuild.cpp: the build, and the body and sick body.
  /// Resolves the selector, rebuilds the internal scope and records the outcome: the scope key on success,
  /// an update error on failure (thrown unless the flag word says without build error). Answers 0.
  HRESULT Build() override;
  /// Asks the builds that follow to keep what their resolution finds, for TakeBuiltCells, or stops them and
  /// lets go of what one kept: for a caller that brings the feature up to date and reads its cells in its
  /// resolution scope right after.
  void KeepBuiltCells(bool keep);
  /// The cells that the last build kept, handed over once, when they are what resolving the selector in
  /// `scope` again would give: the build resolved in that scope, at its first try, with the selector that the
  /// cache still holds for it, and the graph's history and the scope's listing have not changed since. False
  /// otherwise, and for a feature in super-B-rep mode, a colour feature in its father's scope, or a feature
  /// whose cells come from its meaning rather than from a selector, whose second resolution takes another
  /// road.
  bool TakeBuiltCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells);
  /// The same, for the scope the last build resolved in, which `scope` receives where it is provably the
  /// scope GetResolutionScope gives now: the feature rests on the support and stored word that build took it
  /// from, that scope was the support's own, and the feature is active and up to date, so that nothing the
  /// scope follows from changed since without building the feature again. `scope` is null otherwise, and
  /// what the build kept stays for TakeBuiltCells.
  bool TakeBuiltCells(QORListValQORBaseUnknown_var& cells, QORBrpScope*& scope);

  // QORMfBRepQueries.cpp: the support chain, the label as text, reroute permission, delegation.
  /// "QORBody": the body of the valid internal scope (the update error thrown or a null list when the
  /// feature carries one); any other name: what each resolved element answers for that interface.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;

  // QORMfBRepBase.cpp
  /// Removes the feature, its label and super B-rep with it.
  void remove(int mode) override;
  /// Passes the naming father to the host: every time, or only the first time when the auto-naming switch's
  /// tens digit is not 0.
  void SetAutoNameFather(const QORISpecObject_var& father) override;

  // ---- Initialisation ---------------------------------------------------------------------------------

  // QORMfBRepInit.cpp: initialisation.
  virtual int Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType,
                   std::uint32_t featurizeMode, double version);
  /// Always 0.
  virtual int Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
                   std::uint32_t featurizeMode, double version);
  virtual int Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
                   std::uint32_t featurizeMode, double version);
  /// 0, or 1 when the access answers no private access interface.
  virtual int InitWithSelector(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
                               std::uint32_t featurizeMode, double version, const QORIBRepAccess_var& access);
  /// `plugged` is the attribute the support was plugged into, a support feature, or empty.
  virtual void UpdateAfterInit(const QORBaseUnknown_var& plugged);
  /// Stores the default flag word of the feature's kind; 1 when stored, 0 for a kind outside the table.
  int InitDefaultBRepFlags(int& brepType, std::uint32_t& superBRepMode, std::uint32_t& featurizeMode);
  /// Plugs the Support attribute: into an attribute given, into the output of the support's shape feature or
  /// tool that gives it, else onto the support itself; an empty handle unsets it. `plugged` receives what the
  /// attribute was plugged into.
  void SetInputSupport(const QORBaseUnknown_var& support);
  void SetInputSupport(const QORBaseUnknown_var& support, QORBaseUnknown_var& plugged);

  // ---- The stored flag word ---------------------------------------------------------------------------

  // QORMfBRepBase.cpp
  /// The stored word; false when none is stored. Raises "acc" without attribute access.
  bool GetBRepInfo(std::uint32_t& word);
  /// Stores the word; answers 1.
  int SetBRepInfo(std::uint32_t word);
  /// The word that stores the three parts, the default support kind taken from the feature's kind.
  std::uint32_t BuildBRepFlag(int brepType, std::uint32_t superBRepMode, std::uint32_t featurizeMode);
  /// 1 for a flag word, 2 for a legacy integer; raises an internal error for a word it cannot read.
  int DecodeBRepFlag(std::uint32_t word, int& brepType, std::uint32_t& superBRepMode, std::uint32_t& featurizeMode);
  /// Encodes and stores.
  int SetBRepFlags(int brepType, std::uint32_t superBRepMode, std::uint32_t featurizeMode);

  /// @name Fields of the stored word; with none stored, the kind's default word is stored first.
  ///@{
  int GetBRepType();
  bool IsBRepType(int brepType);
  QORMfBRepBuildType GetBRepBuildType();
  QORMfBRepBuildError GetBRepBuildError();
  virtual QORMfBRepSupportType GetBRepSupportType();
  QORMfBRepResolutionType GetBRepResolutionType();
  std::uint32_t GetBRepResolveMode();
  virtual QORMfBRepFondType GetBRepFondType();
  virtual QORMfBRepConnexityResultMode GetBRepConnexityResultMode();
  QORMfBRepRerouteMode GetBRepRerouteMode();
  QORMfBRepInverseMode GetBRepInverseMode();
  virtual std::uint32_t GetSuperBRepMode();
  bool IsSuperBRepMode(std::uint32_t mode);
  /// The fond type is several fonds.
  virtual bool IsMultiFond();
  /// The reroute mode authorises geometric reroute.
  virtual bool IsGeometricRerouteAuthorized();
  /// The current fields packed into a fresh featurize-mode word, through the overridable field readers.
  std::uint32_t GetFeaturizeMode();
  ///@}

  /// @name Field setters: decode (or start from nothing), set one field, encode and store.
  ///@{
  void SetBRepBuildType(QORMfBRepBuildType type);
  void SetBRepInverseMode(QORMfBRepInverseMode mode);
  ///@}

  /// Support kind that a default support stores for this kind: 3 here.
  virtual int GetDefaultSupportType();

  int GetCurrentResolveScopeInfo();
  void SetCurrentResolveScopeInfo(int key);

  // ---- Support ----------------------------------------------------------------------------------------

  // QORMfBRepBase.cpp
  /// The feature at the end of the attribute chain that starts at `Support`; empty when none.
  QORISpecObject_var GetSupport();
  /// The attribute `Support`, checked to be an IN spec-object attribute.
  QORISpecAttribute_var GetAttrSupport();

  // QORMfBRepQueries.cpp
  /// The feature whose IN or OUT attribute `Support` is connected to.
  QORISpecObject_var GetConnectedSupport();
  QORISpecObject_var GetFatherShapeFeature();
  QORISpecAttribute_var GetFatherShapeInAttribute();
  QORISpecObject_var GetFatherShapeInput();
  /// 1 when the support was re-plugged on the one that `mode` gives.
  int ForceSupportReplug(int mode);
  /// Plugs the support again as the feature's support kind asks: on its initial feature or on the input of
  /// its shape. S_OK.
  int ReconnectSupport(int option);

  // QORMfBRepInputs.cpp: what a B-rep feature depends on and how it is named.
  void GetObjSupport(QORBaseUnknown_var& support);
  void GetMasterSupport(QORISpecObject_var& support);

  // QORMfBRepModification.cpp: re-pointing a B-rep feature.
  int SetSupport(const QORISpecObject_var& support);
  /// 0.
  int UnsetSupport();
  /// 1 when the support was set or unset, 0 when refused or unchanged.
  int ModifySupport(const QORISpecObject_var& support, int mode);

  // QORMfBRepBase.cpp
  /// Refused here; the kinds override them.
  virtual int UpdateSupport(const QORISpecObject_var& support);
  virtual int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode);

  // QORMfBRepModification.cpp
  virtual void PlugSupportOnShapeInput(int mode);
  virtual void PlugSupportOnShapeInput();
  virtual void PlugSupportOnInitialFeature();
  virtual void PlugSupportOnInitialFeature(int mode);

  // QORMfBRepInputs.cpp
  bool IsSupportOnShapeInOut();

  // QORMfBRepModification.cpp
  bool FindNewSupport(QORISpecObject_var& support, int mode);
  bool IsSupportInSameTool(QORISpecObject_var& support, QORISpecObject_var& tool);

  // ---- Label, selection and super B-rep ---------------------------------------------------------------

  // QORMfBRepBase.cpp
  virtual QORISpecObject_var GetSpecLabel();

  // QORMfBRepInit.cpp
  void SetSpecLabel(const QORISpecObject_var& specLabel);

  // QORMfBRepQueries.cpp
  QORUnicodeString GetEtiquette();
  void SetEtiquette(const QORUnicodeString& label);

  // QORMfBRepModification.cpp
  bool IsSelectionCompatible(const QORIBRepAccess_var& selection);
  int Modify(const QORIBRepAccess_var& selection);
  int Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& support, std::uint32_t featurizeMode);
  /// 1 when the label or the support changed.
  virtual int ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support,
                           std::uint32_t featurizeMode, int checkMode, int invert);
  void Inverse(int mode);
  void SetSuperBRepFeature(const QORBaseUnknown_var& superBRep);
  void SetSuperBRepMode(std::uint32_t mode);
  QORISpecObject_var CreateSuperBRepFeature(const QORBaseUnknown_var& argument, std::uint32_t mode);
  QORISpecObject_var CreateSuperBRepFeature(const QORBaseUnknown_var& argument);

  // QORMfBRepBase.cpp
  QORBaseUnknown_var GetSuperBRepFeature();

  // Defined in this header.
  /// The interface's name for the creation with a mode.
  QORISpecObject_var SetSuperBRep(const QORBaseUnknown_var& argument, std::uint32_t mode) override {
    return CreateSuperBRepFeature(argument, mode);
  }

  // ---- Selectors and their cache ----------------------------------------------------------------------

  // QORMfBRepResolution.cpp: resolution of the selector in its resolution scope.
  /// The cached selector when `scope` is the cached scope, else a new one; the caller gives it back
  /// through DeleteSelector.
  virtual QORHandle<QORReportSelect> GetSelector(QORBrpScope* scope);
  /// A new selector from the spec label.
  virtual QORHandle<QORReportSelect> GetSelector();

  // QORMfBRepBase.cpp
  /// Gives a selector back.
  void DeleteSelector(QORHandle<QORReportSelect> selector);
  QORBrpScope* GetCacheScope();
  void SetCacheScope(QORBrpScope* scope);
  void SetCacheSelector(QORReportSelect* selector);

  // QORMfBRepResolution.cpp
  QORReportSelect* GetCacheCurrentSelector();

  // QORMfBRepColoredCells.cpp: cells and the coloured-cell cache.
  int SetCacheSelectorAndScope(QORReportSelect* selector, QORBrpScope* scope);

  // QORMfBRepComparison.cpp: comparison, solvability and resolution in a context.
  virtual void SetCacheRerouteSelector(QORReportSelect* selector);

  // QORMfBRepBase.cpp
  /// Without a reference added.
  virtual QORReportSelect* GetCacheRerouteSelector();
  void ReleaseCacheRerouteSelector();
  void ReleaseSelectorCache();

  // ---- Resolution and internal scope ------------------------------------------------------------------

  // QORMfBRepResolution.cpp
  QORBrpScope* GetResolutionScope(const QORBaseUnknown_var& context);
  QORISpecObject_var GetResolveScopeAccess(const QORBaseUnknown_var& context);
  /// The number of cells.
  virtual int GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                        QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                        QORRawCollint& flags, int mode);
  virtual int GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                             QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode);
  int GNResolveBrpObjects(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                          QORListPtrQORBrpObject& objects, int mode, int option);
  int GNResolveCells(QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& cells,
                     QORRawCollint& flags, int mode);
  int GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode);
  int GNIsSolvable(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int mode);

  // QORMfBRepComparison.cpp
  virtual int Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& resolved, int mode);
  virtual int Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode);
  virtual HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode,
                                            int connexity, int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                            QORRawCollint& counts);

  // QORMfBRepBase.cpp
  /// Refused here; the kinds answer through IsSolvableInContext.
  virtual int IsSolvable(const QORBaseUnknown_var& context);

  // QORMfBRepComparison.cpp
  int IsSolvableInContext(const QORBaseUnknown_var& context);
  int IsSolvableInScope(QORBrpScope* scope, int mode);

  // QORMfBRepResolution.cpp
  HRESULT CheckScopeContainer(QORBrpScope* scope);
  HRESULT CheckOtherContainer(const QORISpecObject_var& other);

  // QORMfBRepInternalScope.cpp: the internal scope.
  /// The new internal scope, or null when none could be made.
  virtual QORBrpScope* UpdateInternalScope(QORBrpScope* resolutionScope, QORListValQORBaseUnknown_var& cells,
                                           QORListValQORReportSelect_var& selectors, QORRawCollint& flags,
                                           QORSoftwareConfiguration* configuration);
  QORBrpScope* GetInternalScope();
  QORBrpScope* GetValidInternalScope(QORBrpScope* resolutionScope, int mode);
  QORBrpGraph* GetGraph();
  QORBody_var GetInternalBody(int mode);
  void DeleteScope();

  // QORMfBRepResolution.cpp
  QORBody_var GetBody();

  // QORMfBRepInternalScope.cpp
  /// The number of topologies.
  virtual int GetInternalCells(QORListValQORBaseUnknown_var& topologies, int mode, int dimension, int delegation);
  virtual int GetInternalTopology(QORListValQORBaseUnknown_var& topologies, int mode, int dimension, int delegation);

  // ---- Queries in a context ---------------------------------------------------------------------------

  // QORMfBRepResolution.cpp
  virtual QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context);
  QORListValQORBaseUnknown_var GetBRepNodes(const QORBaseUnknown_var& context, int cardIndex);
  /// 0 not connex, 1 connex, 2 undetermined.
  int GetConnexity(const QORBaseUnknown_var& context);
  QORListValQORBaseUnknown_var GetCellGeometries(const QORBaseUnknown_var& context);

  // QORMfBRepColoredCells.cpp
  virtual QORListValQORBaseUnknown_var GetCells(const QORISpecObject_var& result);

  // QORMfBRepInputs.cpp
  int GetBrpObjects(const QORBaseUnknown_var& context, QORListPtrQORBrpObject& objects);
  void GetMovableObjects(QORListValQORBaseUnknown_var& movables);

  // QORMfBRepComparison.cpp
  void GetCellAndBody(const QORBaseUnknown_var& context, QORTopology_var& cell, QORBody_var& body);
  int GetOrientation();

  // QORMfBRepQueries.cpp
  std::array<double, 3> GetFavoritePoint(const QORBaseUnknown_var& context);
  QORUnicodeString GetBRepAlias();
  virtual HRESULT GetBrepFtrDimension(int& dimension, int& category);

  // QORMfBRepResolution.cpp
  virtual HRESULT GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells);
  virtual int GetBrepFtrInputs(int mode, QORListValQORISpecObject_var& inputs);

  // QORMfBRepBase.cpp
  /// `E_NOTIMPL`.
  virtual HRESULT GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies, const QORBaseUnknown_var& element);
  /// Not a feature with contract: refuses.
  virtual HRESULT InitBrepFtr(const QORBaseUnknown_var& featureContract, QORBaseUnknown_var& resolutionContract,
                              const QORBaseUnknown_var& target);

  // QORMfBRepQueries.cpp
  /// Records the reference direction of the first cell unless one is recorded already.
  void ComputeOrientation() override;

  // QORMfBRepBase.cpp
  /// -1 here; the kinds answer their own.
  virtual int GetDimension();
  virtual bool IsSemanticBRep();

  // QORMfBRepQueries.cpp
  bool IsAFeatureOfOtherKind();

  // QORMfBRepBase.cpp
  /// Raises: not supported at this level.
  void GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors);
  /// `E_FAIL`.
  virtual HRESULT RefusedPrivOperation(const QORBaseUnknown_var& argument);

  // ---- Comparison, naming and inputs ------------------------------------------------------------------

  // QORMfBRepComparison.cpp
  int IsSame(const QORBaseUnknown_var& other);
  int IsSameLabel(const QORUnicodeString& label);
  int IsSameAsBRepAccess(const QORIBRepAccess_var& access, int brepType);
  int IsSameBRepFeature(const QORISpecObject_var& other);
  int IsSameSelector(QORReportSelect* selector);

  // QORMfBRepInputs.cpp
  int IsImpactedBy(const QORISpecObject_var& feature);
  virtual QORNamingReference_var GetNamingReference();
  QORNamingReference_var GetBRepNamingReference();
  void ListNecessaryFeatures(QORListValQORISpecObject_var& features);

  // QORMfBRepComparison.cpp
  virtual void GetBRepFeatureType(QORUnicodeString& kindName);

  // QORMfBRepBuild.cpp
  /// 1 when the feature carries an update error.
  int HasUpdateError() override;

  // ---- Body and sick body -----------------------------------------------------------------------------

  // QORMfBRepBuild.cpp
  /// An empty body while the feature carries an update error, else ComputeBody.
  virtual QORBody_var CalcBody(int mode);
  /// The body of the valid internal scope; mode 1 makes the body permanent and builds for it.
  QORBody_var ComputeBody(int mode);
  /// The new update error, recorded on the feature; null for a feature without update error interface.
  QORMfErrBRepUpdate* BuildUpdateError(QORError* error);
  void CreateSickBody(QORBody_var& body);
  void GetSickBody(QORBody_var& body);
  void GetSickCells(QORListValQORBaseUnknown_var& cells);
  /// Forces `body` as the feature's internal result, with an update error that says so.
  void SetSickBody(const QORBody_var& body);

  // ---- Versions and configuration ---------------------------------------------------------------------

  // QORMfBRepVersions.cpp: the B-rep version and configuration.
  /// The feature's configuration, or null.
  QORSoftwareConfiguration_var GetConfiguration(int& storeFlag);
  void StoreConfiguration(QORSoftwareConfiguration* configuration, int storeFlag);
  double GetBRepVersion();
  /// Always 0.
  int ChangeBRepVersion(double version);
  HRESULT UpgradeBRepVersion();
  HRESULT GetVersionFromFlagWord(double& version);

  // ---- Geometric reroute ------------------------------------------------------------------------------

  // QORMfBRepRecovery.cpp: recovery of a selector that no longer resolves.
  /// Always 1.
  int RecoverBRepDuringUpdateErrorGeomReroute(int& resolved, QORError_var& error, QORBrpScope* resolutionScope,
                                              QORSoftwareConfiguration_var& configuration,
                                              QORListValQORBaseUnknown_var& cells,
                                              QORListValQORReportSelect_var& selectors, QORRawCollint& flags);

  // QORMfBRepReroute.cpp: the geometric-reroute permission property.
  /// Action 0 reads the property, 1 writes it.
  void ManagePropertyAllowGeomReroute(int action, int& value);
  void ConsumeGeomRerouteAllowed();

  // QORMfBRepQueries.cpp
  void AuthorizeGeomReroute();
  void ForbidGeomReroute();
  bool IsAllowGeomReroute();

  // ---- Delegation of the feature's geometry -----------------------------------------------------------

  // QORMfBRepQueries.cpp
  int AddDelegationFromCells(const QORListValQORBaseUnknown_var& cells, int mode);
  int AddDelegationFromObject(const QORBaseUnknown_var& object);
  int RemoveDelegation();

  // ---- Colours and attributes -------------------------------------------------------------------------

  // QORMfBRepColoredCells.cpp
  virtual HRESULT GetColoredCellsOnCache(const QORISpecObject_var& result, QORListValQORBaseUnknown_var& cells);
  virtual HRESULT SetColoredCellsOnCache(const QORISpecObject_var& result, const QORListValQORBaseUnknown_var& cells);
  virtual void GetCellsFromTags(const QORRawCollint& tags, QORListValQORBaseUnknown_var& cells);
  virtual void GetTagsFromCells(const QORListValQORBaseUnknown_var& cells, QORRawCollint& tags);

  // QORMfBRepColors.cpp: the colour properties of a B-rep feature.
  virtual HRESULT ManagePropertySelectingFeatureForColorDiezele(int action, int& value);
  virtual HRESULT ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value);

  // QORMfBRepColoredCells.cpp
  HRESULT GetColoredCellListFromCache(QORListValQORBaseUnknown_var& cells);
  HRESULT SetColoredCellListInCache(const QORListValQORBaseUnknown_var& cells);
  HRESULT ResetColoredCellListCache();
  int UpdateCache();
  /// 0.
  int IsColorFeatureScope(QORBrpScope* scope, unsigned char& colorScope);
  void DumpColorProperties();

  // ---- Sub-elements of the kinds: empty here ----------------------------------------------------------

  // QORMfBRepKinds.cpp: sub-elements of the kinds.
  virtual QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int index);
  virtual QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int index);
  virtual QORListValQORBaseUnknown_var GetFaces(int index);
  virtual QORListValQORBaseUnknown_var GetEdgeOrientations(QORRawCollint& orientations);
  virtual QORListValQORBaseUnknown_var GetEdgeOrientations(const QORISpecObject_var& feature,
                                                           QORRawCollint& orientations);
  virtual QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature);
  virtual QORListValQORBaseUnknown_var GetRSurs(const QORISpecObject_var& feature, int index);
  virtual QORListValQORBaseUnknown_var GetRSurs(int index);
  virtual int GetCard();

  // ---- Featurization: the main operations answer empty here; the others forward ------------------------

  // QORMfBRepFeaturize.cpp: featurization.
  virtual QORISpecObject_var FeaturizeF(const QORBaseUnknown_var& extra, const QORBaseUnknown_var& other);
  virtual QORISpecObject_var FeaturizeF(std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeF();
  virtual QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& extra, const QORISpecObject_var& support);
  virtual QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& extra, const QORBaseUnknown_var& other);
  virtual QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeR(const QORISpecObject_var& support);
  virtual QORISpecObject_var FeaturizeR(std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeR();
  virtual QORISpecObject_var FeaturizeBorder(const QORISpecObject_var& support, std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeBorder(const QORISpecObject_var& support);
  virtual QORISpecObject_var FeaturizeBorder(std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeBorder();
  virtual QORISpecObject_var FeaturizeWire(const QORISpecObject_var& support, std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeWire(const QORISpecObject_var& support);
  virtual QORISpecObject_var FeaturizeWire(std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeWire();
  virtual QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other,
                                                        const QORISpecObject_var& support, std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other,
                                                        const QORISpecObject_var& support);
  virtual QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other, std::uint32_t mode);
  virtual QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other);
  /// The border and wire forms with an extra argument: they drop it.
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& extra, const QORISpecObject_var& support);
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& extra);
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& extra, const QORISpecObject_var& support);
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& extra);

  // ---- Dumps ------------------------------------------------------------------------------------------

  // QORMfBRepDumpFeature.cpp: the dump of a B-rep feature.
  /// Levels 0 and 1 the full dump, 10 and 11 the short one, others nothing.
  virtual void Dump(int level);

  // QORMfBRepDump.cpp: text services of the dumps of B-rep elements.
  void DumpBRepinfo();
  void DumpLabel();

 protected:
  /// What a build's resolution came to: success, or the error that stands for the failure (none for a
  /// failure without cause), and whether that error is already a B-rep update error.
  struct BuildOutcome {
    bool succeeded = false;
    QORError_var pending;
    bool pendingIsBRepUpdate = false;
  };
  /// What a build's resolution found, kept while a caller asked for it (KeepBuiltCells), with what tells
  /// whether resolving again would find the same.
  struct BuiltCells {
    QORListValQORBaseUnknown_var cells;
    QORHandle<QORBrpScope> scope;
    const QORReportSelect* selector = nullptr;
    int resolveMode = 0;
    std::uint64_t historyStamp = 0;
    std::uint64_t listingStamp = 0;
    /// The support and the stored word that the build found its resolution scope from, kept where that scope
    /// was the support's own and no final scope of a dynamic resolution: null otherwise.
    QORISpecObject_var support;
    QORMfBRepFlagFields fields;
  };

  /// The text of the spec label that the last selector came from, with the label tree it reads as.
  struct ReadLabel {
    std::string text;
    QORGNLabel tree;
  };

  // QORMfBRepResolution.cpp
  /// A new selector of the label tree of the spec label, read again only when its text changed since the
  /// last one; null when the spec label holds no text that reads as a selector's.
  QORHandle<QORReportSelect> SelectorOfStoredText(const QORISpecObject_var& specLabel);

  // QORMfBRepBuild.cpp
  /// An inactive visible feature under an editor that asks features below it to skip their builds.
  bool SkipsBuildUnderInactiveFeature();
  /// Resolves the selector in the scope, with geometric recovery, and rebuilds the internal scope.
  BuildOutcome ResolveIntoInternalScope(QORBrpScope* resolutionScope, QORSoftwareConfiguration_var& configuration,
                                        QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                                        QORRawCollint& flags);
  /// What the resolution just made in the scope found, to keep for TakeBuiltCells: null unless a caller
  /// asked for it and each cell came with the selector that the cache took for the scope.
  std::unique_ptr<BuiltCells> NoteBuiltCells(QORBrpScope* resolutionScope, const QORListValQORBaseUnknown_var& cells,
                                             const QORListValQORReportSelect_var& selectors,
                                             const QORRawCollint& flags);
  /// A feature of an older release, with a permanent body and no support, which builds to nothing.
  bool IsLegacyPermanentWithoutSupport(const QORISpecObject_var& support);
  void RecordSuccess(QORBrpScope* resolutionScope, QORSoftwareConfiguration* configuration, int storeFlag);
  /// The feature carries an update error, or is out of date and cannot be solved.
  bool NeedsSickResult();

  // QORMfBRepInternalScope.cpp
  /// Shows a new internal scope: dumped while the scope debug is on and, for a permanent body, checked
  /// against its topology while new scopes are checked.
  void ReviewNewInternalScope(QORBrpScope* scope, int buildType);

  // QORMfBRepVersions.cpp
  /// The configuration of a feature stored before configurations existed, its B-rep level inferred.
  QORSoftwareConfiguration_var ConfigurationOfUnversionedFeature(int& storeFlag);

  // QORMfBRepQueries.cpp
  /// Records the direction of the first resolved cell, times its orientation.
  void RecordReferenceDirection();

  // QORMfBRepBase.cpp
  /// The decoded stored word; the kind's default word is stored first when there is none.
  QORMfBRepFlagFields StoredFields();
  /// The attribute access of the feature; raises "acc" with the given pair from the caller's file and line
  /// when it has none.
  QORISpecAttrAccess_var RequireAccess(const QORRaisePair& site,
                                       std::source_location where = std::source_location::current());
  /// The cached scope is gone or marked deleted in its graph.
  bool CachedScopeIsStale() const;

  // QORMfBRepComparison.cpp
  /// The super B-rep features of the two are the same; raises when either has none.
  int IsSameSuperBRep(const QORISpecObject_var& other);
  /// Throws the recorded update error as an unresolved selection.
  [[noreturn]] void ThrowRecordedUpdateError();
  /// Resolves the cells in the resolution scope and restores the geometry delegation from them.
  void ResolveAndDelegate(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                          QORListValQORBaseUnknown_var& resolved);
  /// The steps of ResolveBRepWithParameters: 0, or the code of the step that failed.
  int ResolveWithParametersSteps(const QORBaseUnknown_var& context, int asked, int fondMode, int connexity,
                                 int modeFlag, QORListValQORBaseUnknown_var& resolved, QORRawCollint& counts);
  /// Resolves the feature's own cells in the context; false when the asked connexity does not hold.
  bool ResolveOwnCells(const QORBaseUnknown_var& context, int connexity, QORListValQORBaseUnknown_var& resolved,
                       QORRawCollint& counts);

  // QORMfBRepInit.cpp
  /// Marks the feature initialised and names it after the featurize mode, as a successful Init does.
  void MarkInitialisedAndAutoName(std::uint32_t featurizeMode);

  // QORMfBRepRecovery.cpp
  /// @name Steps of the recovery by geometric reroute.
  ///@{
  /// The access that the mapping search allowed here finds in the scope; empty when none.
  QORIBRepAccess_var FindAccessByMapping(const QORGeoFactory_var& factory, QORBrpScope* scope, bool allowed,
                                         int& inverted);
  /// Re-points the feature to the access; false when that failed.
  bool RepointTo(const QORIBRepAccess_var& access, QORBrpScope* scope, int inverted, int& resolved);
  void ResolveAgain(const QORIBRepAccess_var& access, QORBrpScope* scope, int& resolved, QORError_var& error,
                    QORSoftwareConfiguration_var& configuration, QORListValQORBaseUnknown_var& cells,
                    QORListValQORReportSelect_var& selectors, QORRawCollint& flags);
  ///@}

  /// @name The steps of ModifySelect
  ///@{
  /// The support a new selection comes with: the feature, whether it was plugged or kept, whether it
  /// changed, and what the Support attribute held before.
  struct SupportChoice {
    QORISpecObject_var support;
    bool pluggedOrKept = false;
    bool changed = false;
    QORBaseUnknown_var previous;
  };
  // QORMfBRepModification.cpp
  /// Raises for an empty selection and one the feature's kind refuses.
  void CheckSelection(const QORIBRepAccess_var& selection);
  /// Raises for a selection upstream of a support plugged on the shape body.
  void CheckSelectionAgainstShapeSupport(const QORIBRepAccess_var& selection, const QORISpecObject_var& current,
                                         int checkMode);
  SupportChoice ChooseSupport(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support,
                              std::uint32_t featurizeMode, int checkMode, const QORISpecObject_var& current);
  /// Plugs the previous support back and raises when the new one closes an update cycle.
  void RefuseSupportCycle(const QORBaseUnknown_var& previous);
  /// The feature's own selector is the same as the selection's.
  bool KeepsSelector(QORReportSelect* selected);
  /// Stores the selection's label (inverting when asked); false when none was taken.
  bool TakeLabelOf(const QORIBRepAccess_var& selection, int invert);
  ///@}
  /// The Support attribute is plugged into an IN attribute of another feature.
  bool IsSupportPluggedOnInput();

  /// @name The sections of Dump
  ///@{
  struct DumpState;
  // QORMfBRepDumpFeature.cpp
  void ReadDumpValues(DumpState& values);
  void DumpFull(DumpState& values);
  void DumpShort(DumpState& values);
  void DumpHeading(DumpState& values);
  void DumpFather(DumpState& values);
  void DumpAttributes(DumpState& values);
  void DumpSupport(DumpState& values);
  void DumpSupportAttribute(DumpState& values);
  void DumpInternalData();
  void DumpInternalScopeAndBody();
  void DumpImplementationValue();
  void DumpLocation();
  void DumpOrientations(const QORListValQORBaseUnknown_var& cells, const QORRawCollint& orientations,
                        const QORListValQORBaseUnknown_var& domains);
  void DumpNodesAndCards(const QORListPtrQORBrpObject& nodes, const QORRawCollint& cards);
  ///@}

  QORHandle<QORBrpScope> _cacheScope;
  QORReportSelect_var _cacheSelector;
  QORReportSelect_var _cacheRerouteSelector;
  unsigned char _recoveryAllowed = 1;
  unsigned char _cachedSelectorArmed = 0;
  std::array<double, 3> _referenceDirection{0, 0, 0};
  int _orientationState = 0;
  std::unique_ptr<QORListValQORBaseUnknown_var> _coloredCells;
  int _autoNamingState = 0;
  bool _keepBuiltCells = false;
  std::unique_ptr<BuiltCells> _builtCells;
  std::unique_ptr<ReadLabel> _readLabel;
};
