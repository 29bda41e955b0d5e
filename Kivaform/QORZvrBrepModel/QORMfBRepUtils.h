#pragma once
// The featurize-mode word of B-rep features, read and written field by field.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORList.h"

class QORBrpGraph;
class QORReportSelect;
class QORBrpScope;
class QORBRepAccessFactory;
class QORMathTransformation;
class QORSoftwareConfiguration;
enum QORMfNodeReportType : std::int32_t;

/// Selectors of a resolution.
using QORListValQORReportSelect_var = QORList<QORReportSelect_var>;

/// @name Flags of the resolve mode handed to selector resolution.
///@{
inline constexpr std::uint32_t MfResolveMode_Default = 1;
inline constexpr std::uint32_t MfResolveMode_MonoFondResult = 2;
inline constexpr std::uint32_t MfResolveMode_ConnexResult = 4;
///@}

/// Static services on B-rep features: the fields of the featurize-mode word, which nobody reads or writes
/// but through them, and the internal access factory of a scope.
class QORMfBRepUtils {
 public:
  QORMfBRepUtils() = delete;

  // QORMfBRepUtilsInternalScope.cpp: the data an internal scope is rebuilt from, its body given.
  /// Fills the data of an internal scope from a body: each cell of the body's lowest dimension, with a null
  /// selector and orientation 0. Answers the number of generic-naming cells of the body, all dimensions.
  static int InitDataForInternalScope(const QORBody_var& body, QORListValQORBaseUnknown_var& cells,
                                      QORListValQORReportSelect_var& selectors, QORRawCollint& orientations);

  // QORMfBRepUtilsFeaturize.cpp: the fields of the featurize-mode word, and its dump.
  /// @name Field getters: a word of 0 reads build type 0, build error 1, support 3 and 1 for the rest.
  ///@{
  static QORMfBRepBuildType GetBRepBuildType(std::uint32_t mode);
  static QORMfBRepBuildError GetBRepBuildError(std::uint32_t mode);
  static QORMfBRepSupportType GetBRepSupportType(std::uint32_t mode);
  static QORMfBRepResolutionType GetBRepResolutionType(std::uint32_t mode);
  static QORMfBRepConnexityResultMode GetBRepConnexityResultMode(std::uint32_t mode);
  static QORMfBRepFondType GetBRepFondType(std::uint32_t mode);
  static QORMfBRepRerouteMode GetBRepRerouteMode(std::uint32_t mode);
  static QORMfBRepInverseMode GetBRepInverseMode(std::uint32_t mode);
  /// MfResolveMode_MonoFondResult for a mono fond, or MfResolveMode_ConnexResult for KO when not connex.
  static std::uint32_t GetBRepResolveMode(std::uint32_t mode);
  ///@}

  /// @name Field setters: each changes its own flags in place and answers 1.
  ///@{
  static int SetBuildTypeFeaturizeMode(int value, std::uint32_t& mode);
  static int SetBuildErrorFeaturizeMode(int value, std::uint32_t& mode);
  static int SetSupportFeaturizeMode(int value, std::uint32_t& mode);
  static int SetResolutionTypeFeaturizeMode(int value, std::uint32_t& mode);
  static int SetConnexityResultModeFeaturizeMode(int value, std::uint32_t& mode);
  static int SetFondTypeFeaturizeMode(int value, std::uint32_t& mode);
  static int SetRerouteModeFeaturizeMode(int value, std::uint32_t& mode);
  static int SetInverseModeFeaturizeMode(int value, std::uint32_t& mode);
  ///@}

  /// Writes the name of every set flag, without its "Mf", between blanks, on the current trace line.
  static void DumpFeaturizeMode(std::uint32_t mode);

  // QORMfBRepUtilsTypes.cpp: the B-rep types.
  /// Whether an element of that type may be designated with that B-rep type: functional and relimited
  /// types take faces, edges and vertices, the border type border elements, the wire type wire elements.
  static unsigned char IsValidBRepType(QORMfBRepType type, QORMfBRepAccessElementType element);
  /// The B-rep type with which to resolve: a functional type under a mono-fond word becomes relimited
  /// when the cells of the access in the scope lie on several surfaces.
  static QORMfBRepType GetValidBRepTypeForResolution(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                     std::uint32_t mode, QORBrpScope* scope);
  /// The B-rep type an access of the element type designates for a requested type: border types give 2,
  /// wire types 3, volumes and domains 1, faces and edges 0 (or 1 for a nonzero request), vertices 0,
  /// others 4.
  static QORMfBRepType GetDefaultBRepType(QORMfBRepAccessElementType type, QORMfBRepType requested);

  /// @name The containers, graph and scopes of an object, as the live modeler's naming services give them.
  ///@{
  // QORMfBRepUtilsContainers.cpp: containers, graph, scopes and views of an object.
  static void GetAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                      QORBrpGraph*& graph, QORIContainer_var& brep, QORIContainer_var& geometry);
  static void GetInternalAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                              QORIContainer_var& geometry, QORIContainer_var& brep);
  static QORIContainer_var GetBRepContainer(const QORBaseUnknown_var& object);
  static QORBaseUnknown_var GetSpecContainer(const QORBaseUnknown_var& object);
  /// The geometry container; empty for an empty object.
  static QORBaseUnknown_var GetGeoContainer(const QORBaseUnknown_var& object);
  /// The naming graph of the object; null when it has none.
  static QORBrpGraph* GetGraph(const QORIContainer_var& container);
  static QORBrpScope* GetScopeResultOut(const QORBaseUnknown_var& object, int view);
  /// The name of the view of that number; negative when the number names no view.
  static HRESULT GetNameView(int number, QORUnicodeString& name);
  /// The number of the view of that name; negative when the name names no view.
  static HRESULT GetNumView(const QORUnicodeString& name, int& number);
  static QORISpecObject_var GetFatherGeomElemEquivalent(const QORIMfBRep_var& brep);
  // QORMfBRepUtilsScopes.cpp: the scopes B-rep accesses and features are selected in.
  /// The father of the B-rep feature when it is a geometrical element whose scope holds the nodes of the
  /// B-rep feature's scope; else empty.
  static QORISpecObject_var GetFatherGeomElemWithSameScope(const QORIMfBRep_var& brep);
  ///@}

  // QORMfBRepUtilsFactories.cpp: the B-rep access factories of objects, scopes and nodes.
  /// @name The internal B-rep access factory: the one the B-rep container of an object, or the naming context
  /// of a scope or of a node's creating scope, offers; null when absent.
  ///@{
  static QORBRepAccessFactory* GetInternalBRepAccessFactory(const QORBaseUnknown_var& object);
  static QORBRepAccessFactory* GetInternalBRepAccessFactory(QORBrpScope* scope);
  static QORBRepAccessFactory* GetInternalBRepAccessFactory(QORBrpObject* node);
  ///@}

  // QORMfBRepUtilsDiezeles.cpp: what the B-rep mode container records per feature #id.
  /// @name What the B-rep mode container of the part's document records per feature #id.
  ///@{
  /// 0 when nothing is recorded.
  static std::uint32_t GetMasterFeatureDiezele(const QORBaseUnknown_var& context, std::uint32_t diezele);
  /// In the view (0 stands for 1); 0 when nothing is recorded.
  static std::uint32_t GetFinalFeatureDiezele(const QORBaseUnknown_var& context, std::uint32_t diezele, int view);
  /// The result-out feature of a master feature in the view; the master feature itself when nothing is recorded.
  static std::uint32_t GetResultOUTDiezele(const QORBaseUnknown_var& context, std::uint32_t masterDiezele, int view);
  /// 0 when nothing is recorded.
  static int GetUpdateStamp(const QORBaseUnknown_var& context, std::uint32_t diezele);
  /// The mechanical tool of the #id in the view (0 stands for 1), or of its master feature; the outermost tool
  /// that holds it unless `raw`. 0 when none.
  static std::uint32_t GetDiezeleMechanicalTool(const QORBaseUnknown_var& context, std::uint32_t diezele, int view,
                                                unsigned char raw);
  ///@}

  // QORMfBRepUtilsNodes.cpp: the generic-naming objects of B-rep features.
  /// @name Naming nodes, scopes and element types of accesses.
  ///@{
  /// @name New nodes of a scope associated with a topology, a cell or a list of them; a node made for a domain
  /// has topology type 1. With fathers, a generation node is marked as no modification node; with an integer
  /// label (-1 for none), the node is marked so and carries the label's decimal text.
  ///@{
  static QORBrpObject* CreateBrpObject(const QORTopology_var& topology, QORBrpScope* scope,
                                       const QORListPtrQORBrpObject& fathers, QORMfNodeReportType type);
  static QORBrpObject* CreateBrpObject(const QORTopology_var& topology, QORBrpScope* scope, int label);
  static QORBrpObject* CreateBrpObject(QORBrpScope* scope, const QORListValQORBaseUnknown_var& topologies,
                                       const QORListPtrQORBrpObject& fathers, QORMfNodeReportType type);
  static QORBrpObject* CreateBrpObject(QORBrpScope* scope, const QORListValQORBaseUnknown_var& topologies, int label);
  static QORBrpObject* CreateBrpObject(const QORCell_var& cell, QORBrpScope* scope,
                                       const QORListPtrQORBrpObject& fathers, QORMfNodeReportType type);
  static QORBrpObject* CreateBrpObject(const QORCell_var& cell, QORBrpScope* scope, int label);
  ///@}

  /// The first node of the scope associated with the topology, or null.
  static QORBrpObject* GetBrpObject(const QORTopology_var& topology, QORBrpScope* scope);
  /// Appends the nodes that name the topology in the scope for the B-rep type, unless the list holds some
  /// already; the size of the list. Connexity errors pass, other resolution errors leave the nodes found.
  static int GetBrpObjects(const QORTopology_var& topology, QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                           QORMfBRepType type);
  /// The same for the relimited type.
  static int GetBrpObjects(const QORTopology_var& topology, QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// Appends the plane nodes of an axis system that the element code names (1, 2, 3 one plane; 12, 23, 31
  /// two; 123 three); the number appended. Up to version KVL15 a plane node is known by its own label only.
  static int GetBrpObjects(int code, QORBrpScope* scope, QORListPtrQORBrpObject& nodes, double version);
  static int GetBrpObjects_V1(int code, QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// As V1, but a node without label takes that of its single father, up its single fathers.
  static int GetBrpObjects_V2(int code, QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// The same, computing the selector into `selector` when none is given.
  static int GetSelectorAndBrpObjects(const QORTopology_var& topology, QORListPtrQORBrpObject& nodes,
                                      QORBrpScope* scope, QORMfBRepType type, QORReportSelect_var& selector);
  /// Appends one generic-naming orientation and domain per cell, as its selector gives them in the scope:
  /// mode 1 for edges only, mode 0 for edges and faces; 0 and no domain where nothing is computed.
  static void GetCellGNOrientations(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                    const QORListValQORReportSelect_var& selectors, QORRawCollint& orientations,
                                    QORListValQORBaseUnknown_var& domains, int mode);

  // QORMfBRepUtilsInternalBodies.cpp: the internal body and internal scope of a B-rep feature.
  /// Appends the domains of the cell in the scope's body; their number.
  static int GetDomain(const QORCell_var& cell, QORBrpScope* scope, QORListValQORBaseUnknown_var& domains);

  // QORMfBRepUtilsScopes.cpp
  /// The scope an access of the node selects in by default: the scope of the solid feature of the part's main
  /// body, or of a feature up its chain of shape inputs, when that scope holds the node; else the node's
  /// creating scope.
  static QORBrpScope* GetDefaultSelectingScope(QORBrpObject* node, const QORIPrtPart_var& part);
  /// Under a mono-fond word: 1 and the access's support feature when the access's selector cannot be solved
  /// in the scope for the B-rep type; else 0, the support left as it is.
  static int GetValidSupportForResolution(const QORIBRepAccess_var& access, QORMfBRepType type,
                                          const QORBaseUnknown_var& object, std::uint32_t mode, QORBrpScope* scope,
                                          QORISpecObject_var& support);
  /// The element type of the access's topology in the body of the feature in which it resolves for the type,
  /// support and word, and that feature's scope when one is asked for; undetermined (12) when its topology is
  /// not in that body.
  static QORMfBRepAccessElementType GetFtrBRepElementType(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                          const QORBaseUnknown_var& support, std::uint32_t mode,
                                                          QORBrpScope** scope = nullptr);
  /// The face access of a kernel face through the container's graph, initialised again in its feature's scope.
  static QORIRSur_var OldGetRSur(const QORFace_var& face, const QORIContainer_var& container);
  ///@}

  // QORMfBRepUtilsValidity.cpp: own scopes, bridges, functional solving, sketch elements.
  /// 1 when the support's functional result may be solved in the feature.
  static int IsValidFeatureForFunctinalSolvable(const QORISpecObject_var& support, const QORISpecObject_var& feature);

  /// @name Validity of elements: scopes, bridges and sketch elements.
  ///@{
  /// Whether and why the object has a naming scope of its own: 1 it must have one, 2 a plain geometrical
  /// element, 3 a hidden one, 4 one under a sheet-metal, matrix, punch or pattern father; 10 inactive, 11 in
  /// update error, 12 not up to date (tested only for 0), 13 a start-up; 0 no scope.
  static int IsElemWithScope(const QORBaseUnknown_var& object, int withoutUpToDate);
  /// Whether the object's result may reach the naming graph through a bridge, at the caller's level.
  static unsigned char IsElemWithBridge(const QORBaseUnknown_var& object, int level);
  /// Whether the object's body comes into the part through a bridge: an import, a permanent B-rep feature of
  /// version KVL13, or a result behaviour; `analyse` non-zero refines the answer.
  static unsigned char HasBridge(const QORBaseUnknown_var& object, int analyse);
  /// The sketch of a 2D geometry that is no construction element; empty otherwise.
  static QORISketch_var GetSketch(const QORISpecObject_var& object);
  /// Appends the sketch elements that the B-rep feature's label designates in the profiles of its support.
  static void GetSketchElement(const QORIMfBRep_var& brep, QORListValQORBaseUnknown_var& elements);
  /// The sketch geometry that a node of the sketch's scope names; empty when none.
  static QORI2DWFGeometry_var GetSketchSubElem(const QORISketch_var& sketch, QORBrpObject* node);
  ///@}

  // QORMfBRepUtilsInternalBodies.cpp
  /// Evaluates the object into temporary geometry moved by the transformation and appends the results; 1 when
  /// one was made. A missing transformation raises.
  static int Evaluate(const QORBaseUnknown_var& object, QORSoftwareConfiguration* configuration,
                      const QORUnicodeString& name, const QORMathTransformation* transformation,
                      QORListValQORBaseUnknown_var& results);
  /// The same for the first object of the list, when it is a geometry; 0 for an empty list.
  static int Evaluate(const QORListValQORBaseUnknown_var& objects, QORSoftwareConfiguration* configuration,
                      const QORUnicodeString& name, const QORMathTransformation* transformation,
                      QORListValQORBaseUnknown_var& results);

  /// @name Internal bodies and scopes of B-rep features.
  ///@{
  /// The internal body made from the resolved cells, empty for no body or no cell; the axis-system element
  /// code and an orientation mark (-1 when the body carries no orientation) come back beside it.
  static QORBody_var CreateInternalBody(const QORGeoFactory_var& factory, int buildType, int inverseMode,
                                        double version, QORSoftwareConfiguration* configuration,
                                        QORBrpScope* supportScope, const QORListValQORBaseUnknown_var& cells,
                                        const QORListValQORReportSelect_var& selectors, int& axisSystemCode,
                                        int& orientationMark);
  /// The internal scope of the feature with the nodes of the body's cells; the geometry its delegation
  /// cells delegate to comes back in `geometry`.
  static QORBrpScope* CreateInternalScopeAndNodes(const QORISpecObject_var& feature, const QORBody_var& body,
                                                  int axisSystemCode, int buildType, int dimension, double version,
                                                  QORBrpScope* supportScope, const QORListValQORBaseUnknown_var& cells,
                                                  const QORListValQORReportSelect_var& selectors,
                                                  const QORRawCollint& orientations, QORGeometry_var& geometry);
  /// The same with no axis-system element, no support scope and no given cells.
  static QORBrpScope* CreateInternalScopeAndNodes(const QORISpecObject_var& feature, const QORBody_var& body,
                                                  int buildType, int dimension, double version,
                                                  QORGeometry_var& geometry);
  /// A body of build type 1: a node per domain and per cell, tied to the nodes of the support's scope.
  static QORBrpScope* CreateInternalScopeAndNodesPermanent(
      const QORISpecObject_var& feature, const QORBody_var& body, int axisSystemCode, int buildType, int dimension,
      double version, QORBrpScope* supportScope, const QORListValQORBaseUnknown_var& cells,
      const QORListValQORReportSelect_var& selectors, const QORRawCollint& orientations, QORGeometry_var& geometry);
  /// A body of build type 0: one node for all its cells.
  static QORBrpScope* CreateInternalScopeAndNodesTemporary(
      const QORISpecObject_var& feature, const QORBody_var& body, int axisSystemCode, int buildType, int dimension,
      double version, QORBrpScope* supportScope, const QORListValQORBaseUnknown_var& cells,
      const QORListValQORReportSelect_var& selectors, const QORRawCollint& orientations, QORGeometry_var& geometry);
  /// A new scope of the #id in the graph, never saved automatically.
  static QORBrpScope* CreateInternalScope(QORBrpGraph* graph, std::uint32_t diezele);
  /// The body of the object's naming scope; empty when it has none.
  static QORBody_var GetBody(const QORBaseUnknown_var& object);
  /// The scope associated with the body: the support's scope of a B-rep feature, else the graph's.
  static QORBrpScope* GetScopeBody(const QORBaseUnknown_var& object, const QORBody_var& body);
  /// The scope associated with the body: the node's creating scope, else the first of its graph.
  static QORBrpScope* GetScopeBody(QORBrpObject* node, const QORBody_var& body);
  ///@}

  /// @name Applying a featurize-mode word, a view and a kernel level to accesses; nothing when the word and the
  /// view are both 0. `forcedId` non-zero applies the word with a forced identifier.
  ///@{
  // QORMfBRepUtilsInitialize.cpp: a featurize-mode word, view and level applied to accesses.
  static void InitializeBReps(std::uint32_t mode, int view, int level, QORListValQORBaseUnknown_var& accesses);
  static void InitializeBReps(std::uint32_t mode, int view, int level, int forcedId,
                              QORListValQORBaseUnknown_var& accesses);
  // QORMfBRepUtilsInternalBodies.cpp
  /// The first feature that uses the sketch; empty when none does.
  static QORISpecObject_var GetFirstEmpreinte(const QORISpecObject_var& sketch);
  ///@}

 protected:
  // QORMfBRepUtilsValidity.cpp
  /// The bridge answer of a multi-view import refined by the view its result is shown in.
  static unsigned char HasBridgeMoreAnalysis(const QORBaseUnknown_var& object, unsigned char answer);
};

/// The body of a feature's naming scope, as GetBody finds it, or the object itself when it is a kernel body;
/// empty for a null object and for anything else.
inline QORBody_var BodyOf(const QORBaseUnknown_var& object) {
  if (const auto body = As<QORBody>(object)) return body;
  return As<QORISpecObject>(object) ? QORMfBRepUtils::GetBody(object) : QORBody_var();
}
