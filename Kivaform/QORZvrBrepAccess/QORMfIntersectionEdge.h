#pragma once
// The intersection edge: a persistent B-rep feature that designates the edges along which the faces made
// by a first list of operand features meet those made by a second list, selected by a resolution mode, of
// a given type, propagated along tangents in a given mode and resolved under a given behaviour version.
// Its definition lives in its attributes; every build resolves it again into cells of the support's
// result, which it caches with their orientations and domains for the queries that follow.

#include <memory>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfEdgeInitManager.h"
#include "Kivaform/QORZvrBrepAccess/QORMfSemanticBrep.h"

class QORBrpScope;

class QORMfIntersectionEdge : public QORMfSemanticBrep,
                              public QORIMfPrivIntersectionEdge,
                              public QORIAlias,
                              public QORIMfBRepFeature,
                              public QORIMfMonoDimResult {
  QOR_CLASS(QORMfIntersectionEdge);

 public:
  // QORMfIntersectionEdge.cpp: the intersection edge's construction and the readers of its stored definition.
  /// A new edge, or null when it cannot be allocated.
  static QORHandle<QORMfIntersectionEdge> CreateItself();
  QORMfIntersectionEdge();
  ~QORMfIntersectionEdge() override;

  // ---- The public interfaces -----------------------------------------------------------------------------

  // QORMfIntersectionEdgeAttributes.cpp: the writers of the definition, the named properties and the kind words.
  HRESULT SetIntersectionResolveMode(unsigned mode, const QORISpecObject_var& applicationResult) override;
  HRESULT SetTangentPropagationMode(unsigned mode) override;
  HRESULT SetFirstOperands(const QORListValQORISpecObject_var& operands) override;
  HRESULT SetSecondOperands(const QORListValQORISpecObject_var& operands) override;

  // QORMfIntersectionEdge.cpp
  HRESULT GetIntersectionResolveMode(int& mode, QORISpecObject_var& applicationResult) override;
  HRESULT GetTangentPropagationMode(unsigned& mode) override;
  HRESULT GetFirstOperands(QORListValQORIZviMechanicalFeature_var& operands) override;
  HRESULT GetSecondOperands(QORListValQORIZviMechanicalFeature_var& operands) override;
  HRESULT GetIntersectionEdgeType(int& type) override;
  HRESULT GetIntersectionEdgeInit(QORIZviUseMfBRep_var& initialEdge) override;
  HRESULT GetEdgesAllInit(int flag, QORListValQORIZviMechanicalFeature_var& edges) override;
  HRESULT IsContinueC1(int& c1) override;
  HRESULT IsNotSemantic(int& notSemantic) override;
  HRESULT IsNotPropagated(int& notPropagated) override;
  HRESULT GetFunctionalKind(int& kind) override;
  HRESULT GetIntersEdgeVersion(int& version) override;
  HRESULT GetVersion(int& version) override;

  // QORMfIntersectionEdgeQueries.cpp: what other code asks of a resolved intersection edge.
  HRESULT GetEdgesOriented(QORListPtrQORCell& cells, QORRawCollint& orientations,
                           const QORIZviMechanicalFeature_var& feature) override;

  // QORMfIntersectionEdgeSupport.cpp: the support, initial edges, internal scope, solvability and comparisons.
  int IsIntersectionSameResult(const QORIMfIntersectionEdge_var& other,
                               const QORIZviMechanicalFeature_var& context) override;

  // ---- The private interface -----------------------------------------------------------------------------

  // QORMfIntersectionEdgeSupport.cpp
  HRESULT GetStandardCells(QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations) override;
  int IsIntersectionSameResult(const QORIMfIntersectionEdge_var& other, const QORISpecObject_var& context) override;

  // QORMfIntersectionEdgeAttributes.cpp
  HRESULT SetFeatureResInit(unsigned featureNumber) override;
  HRESULT SetInfoInit(int firstTouch, int secondTouch) override;
  HRESULT SetLocationsInit(const QORListValQORBrpLocation_var& locations) override;
  HRESULT SetIntersEdgeVersion(int version, int releaseCaches) override;
  HRESULT ManagePropertyOneSemanticOrientation(int mode, int& value) override;
  HRESULT ManagePropertyOneSCFactor(int mode, int& value) override;
  HRESULT ManagePropertyOneSemanticConvexity(int mode, int& value) override;
  HRESULT ManagePropertyMGN18(int mode, int& value) override;
  HRESULT SetIntersectionResolveMode(unsigned mode, const QORBaseUnknown_var& applicationResult) override;
  HRESULT SetFirstOperands(const QORListValQORIZviMechanicalFeature_var& operands) override;
  HRESULT SetSecondOperands(const QORListValQORIZviMechanicalFeature_var& operands) override;

  // QORMfIntersectionEdge.cpp
  HRESULT GetFeatureResInit(unsigned& featureNumber) override;
  HRESULT GetInfoInit(int& firstTouch, int& secondTouch) override;
  HRESULT GetLocationsInit(QORListValQORBrpLocation_var& locations) override;
  HRESULT GetIntersectionResolveMode(int& mode, QORBaseUnknown_var& applicationResult) override;
  HRESULT GetFirstOperands(QORListValQORISpecObject_var& operands) override;
  HRESULT GetSecondOperands(QORListValQORISpecObject_var& operands) override;
  HRESULT GetIntersectionEdgeInit(QORIMfBRep_var& initialEdge) override;
  HRESULT GetEdgesAllInit(int flag, QORListValQORISpecObject_var& edges) override;

  // QORMfIntersectionEdgeInit.cpp: the initialisation of an intersection edge.
  int InitDirectos(unsigned const& type, unsigned const& resolutionMode, double const& brepVersion,
                   int const& ieVersion, unsigned const& tangentMode, QORListValQORISpecObject_var const& firstOperands,
                   QORListValQORISpecObject_var const& secondOperands, QORBaseUnknown_var const& applicativeObject,
                   QORListValQORISpecObject_var const& initialEdges, QORISpecObject_var const& support) override;

  // QORMfIntersectionEdgeQueries.cpp
  HRESULT GetDirectSickBody(QORBody_var& body) override;
  HRESULT GetCumulatedCorrectingOrientation(int& value, const QORIBRepAccess_var& access) override;
  HRESULT CompareOrientationBodyWireVersusEdges(int mode, int configuration, int& answer, int& second,
                                                int* indicator) override;
  HRESULT GetEdgesOrientedV2(QORListPtrQORCell& cells, QORRawCollint& orientations) override;
  HRESULT ComputeEdgesOrientedV2(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                 const QORISpecObject_var& feature) override;
  HRESULT GetIntersectionEdgesOriented(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                       const QORISpecObject_var& feature) override;

  // ---- The rest of the definition ------------------------------------------------------------------------

  // QORMfIntersectionEdgeAttributes.cpp
  HRESULT SetIntersectionEdgeType(unsigned type);
  /// Stores the type that the flags describe; E_FAIL for a simple edge that has no such type.
  HRESULT SetTypeEasy(int c1, int simple, int notPropagated, int functionalKind);
  HRESULT SetEdgeInit(QORIMfBRep_var initialEdge);
  HRESULT SetEdgesAllInit(int mode, const QORListValQORISpecObject_var& edges);
  HRESULT GetSimpleEdgeFlag(int& flag);
  /// The display word of the edge's kind.
  HRESULT GetTypeNLSName(QORUnicodeString& name);

  // QORMfIntersectionEdgeDefinition.cpp: what the definition refers to, its naming, display and featurization.
  /// The features the definition refers to: operands, the initial edges' own references and the support.
  QORListValQORISpecObject_var GetReferencedFeatures();

  // QORMfIntersectionEdgeInit.cpp
  /// The propagator code, or the one the debug variable chooses instead.
  static int ChoosePropagator(int defaultPropagator);
  /// Turns a closed contour that starts on a negative edge so that it starts on a positive one.
  static HRESULT TranslateListIfClosedContourBeginsNegative(int parity, QORListValQORBaseUnknown_var& edges,
                                                            QORRawCollint& orientations,
                                                            QORListValQORBaseUnknown_var& companions, int* shift);

  // ---- Initialisation ------------------------------------------------------------------------------------

  // QORMfIntersectionEdgeInit.cpp
  /// 0 on success, 1 on failure; the version is not used.
  int InitFunctional(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
                     std::uint32_t featurizeMode, double version);
  /// Appends the accesses of the functional edge's chain, from the access's own edge on.
  HRESULT PropagateForInitFunctional(int ieVersion, const QORIBRepAccess_var& access, QORBrpScope* scope, int brepType,
                                     QORListValQORBaseUnknown_var& edges);

  // ---- Display ---------------------------------------------------------------------------------------------

  // QORMfIntersectionEdgeDefinition.cpp
  QORUnicodeString GetAlias() override;
  void SetAlias(const QORUnicodeString& alias) override;

  // ---- B-rep feature operations ----------------------------------------------------------------------------

  // QORMfIntersectionEdgeInit.cpp
  int Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType, std::uint32_t featurizeMode,
           double version) override;
  int Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
           std::uint32_t featurizeMode, double version) override;
  int Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
           std::uint32_t featurizeMode, double version) override;

  // QORMfIntersectionEdgeDefinition.cpp
  int GetDimension() override;
  QORMfBRepSupportType GetBRepSupportType() override;
  QORNamingReference_var GetNamingReference() override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  QORISpecObject_var FeaturizeF(const QORBaseUnknown_var& extra, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;

  // QORMfIntersectionEdgeQueries.cpp
  int GetInternalCells(QORListValQORBaseUnknown_var& cells, int scopeSelector, int mode, int delegation) override;
  QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;
  /// 0 not connected, 1 connected, 2 undetermined.
  int GetConnexity(const QORBaseUnknown_var& feature) override;

  // QORMfIntersectionEdgeSupport.cpp
  int IsSolvable(const QORBaseUnknown_var& context) override;

  /// @name The support, which the initial edges follow: each stops at the first initial edge that refuses.
  ///@{
  int SetSupport(const QORISpecObject_var& support) override;
  int UnsetSupport() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  ///@}

  /// The main initial edge changes its selection too.
  int ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support, std::uint32_t featurizeMode,
                   int checkMode, int invert) override;
  /// A body of the resolved cells, made with their cached orientations, and the scope of its nodes; null for
  /// no cell.
  QORBrpScope* UpdateInternalScope(QORBrpScope* resolutionScope, QORListValQORBaseUnknown_var& cells,
                                   QORListValQORReportSelect_var& selectors, QORRawCollint& infos,
                                   QORSoftwareConfiguration* configuration) override;
  /// 1 for another intersection edge of the same definition, or an edge access whose feature is the one
  /// first operand of a generated-edges resolution.
  int IsSame(const QORBaseUnknown_var& other) override;
  using QORMfBRep::FeaturizeF;

  // QORMfIntersectionEdgeDefinition.cpp
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& extra, const QORISpecObject_var& support) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& extra, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support) override;
  using QORMfBRep::FeaturizeR;
  QORISpecObject_var FeaturizeBorder(const QORISpecObject_var& support, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeBorder(const QORISpecObject_var& support) override;
  QORISpecObject_var FeaturizeBorder(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeBorder() override;
  using QORMfBRep::FeaturizeBorder;
  QORISpecObject_var FeaturizeWire(const QORISpecObject_var& support, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeWire(const QORISpecObject_var& support) override;
  QORISpecObject_var FeaturizeWire(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeWire() override;
  using QORMfBRep::FeaturizeWire;
  QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other, const QORISpecObject_var& support,
                                                std::uint32_t mode) override;
  QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other,
                                                const QORISpecObject_var& support) override;
  QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeIntersectionRedge(const QORISpecObject_var& other) override;

  // ---- Semantic resolution ---------------------------------------------------------------------------------

  // QORMfIntersectionEdgeDefinition.cpp
  int GetCanBePatterned() override;

  // QORMfIntersectionEdgeResolution.cpp: the resolution of an intersection edge's cells in a naming scope.
  int GNResolveCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations, int full,
                     int versionGiven, int version) override;
  using QORMfSemanticBrep::GNResolveCells;
  /// The cells of the initial edges of a functional edge; the orientations are not filled.
  HRESULT GNResolveCellsForFunctional(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                      QORRawCollint& orientations);

  // QORMfIntersectionEdgeQueries.cpp
  HRESULT CachedCellsCount(int& count) override;
  /// Stores the convexity of the starting edge in the body.
  HRESULT ComputeAndStoreConvexity(const QORBody_var& body, const QORCell_var& edge);

  // Defined in this header.
  /// @name Transient state that the definition's other half sets.
  ///@{
  void SetInitialisationFlag(int flag) { _initialisation = flag; }
  int GetNonSemanticFlag() const { return _nonSemantic; }
  ///@}

 private:
  struct Resolution;

  // QORMfIntersectionEdgeResolution.cpp
  /// @name The steps of GNResolveCells.
  ///@{
  int ResolveFunctional(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations);
  int ResolveNonFunctional(Resolution& r);
  void ReadDefinition(Resolution& r);
  void ReadOperands(Resolution& r);
  void ChooseVersion(Resolution& r);
  void CheckFirstOperands(Resolution& r);
  void ResolveByIntersection(Resolution& r);
  void FindInitialAccess(Resolution& r);
  void RerouteSpecialCase(Resolution& r);
  void AttemptIntersections(Resolution& r);
  void RecoverAsSimpleEdge(Resolution& r);
  void ResolveAsSimpleEdge(Resolution& r, bool recovered);
  void ResolveByApplication(Resolution& r);
  void PropagateFromInitialEdge(Resolution& r);
  void ReadInitialCells(Resolution& r);
  void RerouteInitialEdge(Resolution& r);
  void GroupPropagatedEdges(Resolution& r);
  void ApplySCFactor(Resolution& r);
  void VerifyInitialEdgeNotCut(Resolution& r);
  void KeepStartingOrientation(Resolution& r);
  void FinishResolution(Resolution& r);
  ///@}

  /// Dumps a caught error under the debug gate and announces it to the naming raise hook.
  void DumpCaughtError(const QORThrown& thrown, int line);

  // QORMfIntersectionEdge.cpp
  /// @name Parts of the stored definition.
  ///@{
  QORISpecAttrAccess_var Access();
  int ReadResolutionWord();
  ///@}
  /// @name Writing the definition.
  ///@{
  /// Breadcrumb codes of an operand list's writer; `severalFeatures` is 0 for a list that may hold several.
  struct OperandTrail {
    int empty, severalFeatures, notMaster, noneKept;
    const char* method;
  };
  // QORMfIntersectionEdgeAttributes.cpp
  HRESULT StoreOperands(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                        const QORListValQORIZviMechanicalFeature_var& operands, const OperandTrail& trail);
  /// A generated-edges resolution takes exactly one first operand, unless the type is functional or TgtEdge.
  bool AcceptsGeneratedEdges();
  /// @name The steps of the initialisation.
  ///@{
  struct EdgeInitFlags {
    int c1 = 0, simple = 0, notPropagated = 0;
  };
  // QORMfIntersectionEdgeInit.cpp
  /// Plugs the support, records the number of its naming scope and stores the flag word.
  void SetUpSupport(const QORISpecObject_var& support, int brepType, std::uint32_t mode, QORBaseUnknown_var& plugged);
  int InitFromAccess(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
                     std::uint32_t featurizeMode);
  /// The access's initial feature as the one first operand, in generated-edges mode; 1 when refused.
  int StoreOperandsOfAccess(const QORIBRepAccess_var& access, const EdgeInitFlags& flags);
  /// Featurizes the access as the main initial edge; `full` also reads the replace code, inverts and sets
  /// up the support chain from `plugged`. 0 or 1.
  int MakeInitialEdge(const QORIBRepAccess_var& access, const QORISpecObject_var& support, std::uint32_t featurizeMode,
                      const EdgeInitFlags& flags, bool full, const QORBaseUnknown_var& plugged);
  /// Reads the replace code of the access, records its SC factor and inverts the edge when the code asks.
  bool InvertOnReplace(const QORIBRepAccess_var& access, const EdgeInitFlags& flags);
  /// The access featurized on the support as an edge or a border edge; null for any other feature.
  static QORIMfBRep_var FeaturizeInitialEdge(const QORIFeaturize_var& featurize, const QORISpecObject_var& support,
                                             std::uint32_t featurizeMode);
  /// The flag word that a direct initialisation of the type starts from; 0 or a failure code.
  static int DirectFeaturizeMode(unsigned type, const QORListValQORISpecObject_var& initialEdges, std::uint32_t& mode);
  /// Stores the resolution mode and the operands of a direct initialisation; 0 or the code of the refusal.
  int StoreDirectDefinition(unsigned resolutionMode, const QORListValQORISpecObject_var& firstOperands,
                            const QORListValQORISpecObject_var& secondOperands,
                            const QORBaseUnknown_var& applicativeObject);
  /// Grows the chain of known edges until the propagation reaches no more; 0 or a failure code, with the
  /// status of the last grouping in `grouped`.
  int GrowFunctionalChain(int ieVersion, int propagator, const QORBody_var& body, QORBrpScope* scope,
                          QORMfBRepType type, QORListValQORBaseUnknown_var& known, QORListValQORBaseUnknown_var& edges,
                          HRESULT& grouped);
  ///@}
  /// @name The steps of the comparison.
  ///@{
  struct Definition {
    int version = 0, mode = 0;
    QORListValQORISpecObject_var first, second;
  };
  // QORMfIntersectionEdgeSupport.cpp
  /// 1 when the edge access designates the edge's one first operand in generated-edges mode.
  static int IsSameAsAccess(const Definition& mine, const QORBaseUnknown_var& other);
  /// The same resolution mode and the same operands on each side, in any order.
  static bool HasSameDefinition(const Definition& mine, const QORIMfPrivIntersectionEdge_var& edge);
  /// Both initial edges readable, and the same when each edge has exactly one.
  bool HasSameInitialEdges(const QORIMfPrivIntersectionEdge_var& edge);
  ///@}
  int UpdateSupportAndInitialEdges(const QORISpecObject_var& support, std::uint32_t option, bool withOption);
  /// 1 for the same cells with the same orientation at the first cell, -1 with the opposite one, else 0.
  static int CompareOrientedCells(const QORListPtrQORCell& mine, const QORRawCollint& myOrientations,
                                  const QORListPtrQORCell& others, const QORRawCollint& otherOrientations);

  // QORMfIntersectionEdgeInit.cpp
  /// The feature on whose faces the access's edge lies, by the version's rule, or the feature that absorbs
  /// it when `takeMaster`.
  static QORISpecObject_var InitialFeatureOfAccess(const QORIBRepAccess_var& access, int version, bool takeMaster);

  // QORMfIntersectionEdgeAttributes.cpp
  /// Drops the cached selectors and the internal scope, so that the next build resolves from scratch.
  void ReleaseCaches();
  ///@}

  // QORMfIntersectionEdgeDefinition.cpp
  QORISpecObject_var NotImplemented(const char* method, const char* form);
  /// The duplicate or the edge itself, as the featurize mode asks.
  QORISpecObject_var Featurized(std::uint32_t mode);

  // QORMfIntersectionEdgeQueries.cpp
  /// The steps of CompareOrientationBodyWireVersusEdges.
  bool QualifiesForMGN18Check(int level, int filletOnly);
  int CompareWithCorrectedVersion(int& answer, int& first, int& second, bool& undecided);
  /// Resolves the edge as the correcting version does and copies what that resolution cached, leaving the
  /// edge's own caches as they were.
  int ResolveWithCorrectedVersion(QORBrpScope* resolutionScope, QORListValQORBaseUnknown_var& cells,
                                  QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains);
  int SettleUndecided(int& answer);

  std::unique_ptr<QORRawCollint> _orientations;
  std::unique_ptr<QORListValQORBaseUnknown_var> _domains;
  std::unique_ptr<QORListValQORBaseUnknown_var> _cells;
  std::unique_ptr<QORMfEdgeInitManager> _edgeInitManager;
  int _initialisation = 0;
  int _nonSemantic = 0;
  int _computingOrientations = 0;
};
