#pragma once
// Resolution of selectors and labels of the B-rep model.

#include <cstdint>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORString.h"

class QORBRepAccessFactory;
class QORBrpGraph;
class QORBrpScope;
class QORBrpObject;
class QORMfErrUpdate;
class QORSoftwareConfiguration;
enum QORMfNodeReportType : std::int32_t;

/// What the connexity query answers.
enum QORMfConnexityType : int { MfNotConnex = 0, MfConnex = 1, MfConnexityNotFound = 2 };

/// Static services that turn selectors and extended labels into the cells, nodes and B-rep accesses they
/// designate in a scope, answer questions about selectors, and make selectors.
class QORMfBRepResolve {
 public:
  QORMfBRepResolve() = delete;

  // QORMfBRepResolveCells.cpp: resolution of selectors into cells, nodes and B-rep accesses.
  /// @name Resolution into cells, nodes, orientations and accesses; results are appended.
  ///@{
  static void Resolve(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                      QORListValQORBaseUnknown_var& cells);
  static void Resolve(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                      QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject& nodes, QORRawCollint& cards,
                      QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains);
  /// Resolves the selector in the scope into cells and appends one access per cell, of the cell's element
  /// type, made with the init mode and version.
  static void ResolveBRep(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                          QORMfBRepSelectInitMode initMode, double version, QORListValQORBaseUnknown_var& accesses);
  /// The nodes of one card group (0: all of them; -1: all of them, each once in the caller's list).
  static void ResolveBrpObjects(QORReportSelect* selector, QORBrpScope* scope, int card, QORListPtrQORBrpObject& nodes);
  static void ResolveBrpObjects(QORReportSelect* selector, QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  static void ResolveUniqueBrpObjects(QORReportSelect* selector, QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  static void ResolveNodes(QORReportSelect* selector, QORBrpScope* scope, int card, QORMfBRepSelectInitMode initMode,
                           double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveNodes(QORReportSelect* selector, QORBrpScope* scope, QORMfBRepSelectInitMode initMode,
                           double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveEdgeOrientations(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                                      QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                      QORListValQORBaseUnknown_var& domains);
  /// Grows the cells through tangency and naming until a pass adds nothing; the size of the propagated list.
  static int ResolveTangencyPropagateCells(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                           QORListValQORBaseUnknown_var& propagated,
                                           QORSoftwareConfiguration* configuration);
  /// Throws the connexity error recorded for the update error, or a new one.
  [[noreturn]] static void ThrowErrorIfUnresolve(QORMfErrUpdate* error);
  ///@}

  // QORMfBRepResolveByLabels.cpp: resolution by labels and supports.
  /// @name Resolution by labels and supports: the accesses, in the caller's final scope, of what a label
  /// built from features, keywords, profile elements or other B-rep elements names in the scope of the
  /// feature it speaks of (its footprint); results are appended.
  ///@{
  /// Resolves the selector in the footprint's scope and carries each access into the final scope's feature:
  /// itself when it lies there, else its descendants there of the report type.
  static void ResolveBRep(QORReportSelect* selector, const QORISpecObject_var& footprint, QORBrpScope* finalScope,
                          QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                          QORListValQORBaseUnknown_var& accesses);
  /// The face, edge or vertex of parallel lists, in the first feature of procedural order for an edge or a
  /// vertex, else in the first feature of the list.
  static void ResolveBRep(const QORListValQORISpecObject_var& features, const QORListValQORUnicodeString& keywords,
                          const QORListValQORISpecObject_var& profiles, QORBrpScope* finalScope,
                          QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                          QORListValQORBaseUnknown_var& accesses);
  /// @name A shell or dress-up face built on an access, a B-rep feature or two faces.
  static void ResolveBRep(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                          const QORUnicodeString& keyword, QORBrpScope* finalScope, QORMfNodeReportType type,
                          QORMfBRepSelectInitMode initMode, double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORIBRepAccess_var& access, QORBrpScope* finalScope,
                          QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                          QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORIMfBRep_var& brep,
                          const QORUnicodeString& keyword, QORBrpScope* finalScope, QORMfNodeReportType type,
                          QORMfBRepSelectInitMode initMode, double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORIMfBRep_var& brep, QORBrpScope* finalScope,
                          QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                          QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORIMfRsur_var& face1, const QORIMfRsur_var& face2,
                          QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                          double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORIRSur_var& face1, const QORIRSur_var& face2,
                          QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                          double version, QORListValQORBaseUnknown_var& accesses);
  /// @name Faces and edges named by keywords and elements; sketch elements may give several labels, and a
  /// label that fails to resolve is passed over for the next.
  static void ResolveBRep(const QORISpecObject_var& feature1, const QORUnicodeString& keyword1,
                          const QORISpecObject_var& element1, const QORISpecObject_var& feature2,
                          const QORUnicodeString& keyword2, const QORISpecObject_var& element2, QORBrpScope* finalScope,
                          QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                          QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                          const QORISpecObject_var& element1, const QORISpecObject_var& element2,
                          QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                          double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                          const QORISpecObject_var& element, QORBrpScope* finalScope, QORMfNodeReportType type,
                          QORMfBRepSelectInitMode initMode, double version, QORListValQORBaseUnknown_var& accesses);
  static void ResolveBRep(const QORISpecObject_var& feature, const QORUnicodeString& keyword, QORBrpScope* finalScope,
                          QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                          QORListValQORBaseUnknown_var& accesses);
  /// The sub-elements of the dimension that all the supports (accesses of one scope and one dimension)
  /// share, carried into the feature of `scope` when one is given.
  static void ResolveBRep(const QORListValQORBaseUnknown_var& supports, QORBrpScope* scope, int dimension,
                          QORMfBRepSelectInitMode initMode, double version, QORListValQORBaseUnknown_var& accesses);
  ///@}

  // QORMfBRepResolveDumps.cpp: debug descriptions of resolution.
  /// @name Debug dumps.
  ///@{
  /// Appends a description of a mechanical extended label to the text; its featurize modes go to the trace.
  static void DumpMechanicalExtendedLabel(const QORUnicodeString& label, const QORINamingContext_var& context,
                                          QORUnicodeString& text);
  /// Writes to the trace everything the selector resolves to in the scope.
  static void DumpResultOfSelectorResolution(QORReportSelect* selector, QORBrpScope* scope,
                                             const QORINamingContext_var& context);
  ///@}

  /// @name Queries on selectors.
  ///@{
  // QORMfBRepResolveQueries.cpp: queries on selectors, and the making of selectors.
  static QORMfBRepAccessElementType GetBRepAccessElementType(const QORTopology_var& topology, QORReportSelect* selector,
                                                             QORBrpScope* scope);
  static QORMfBRepAccessElementType GetBRepAccessElementType(QORBrpObject* node, QORReportSelect* selector,
                                                             QORBrpScope* scope);
  static QORMfBRepAccessElementType GetBRepAccessElementType(QORReportSelect* selector, QORBrpScope* scope);
  /// B-rep types: 0 functional, 1 relimited, 2 border, 3 wire, 4 none.
  static int GetBRepType(const QORTopology_var& topology, QORReportSelect* selector, QORBrpScope* scope);
  static int GetBRepType(QORBrpObject* node, QORReportSelect* selector, QORBrpScope* scope);
  static int GetBRepType(QORReportSelect* selector, QORBrpScope* scope);
  static QORMfConnexityType GetConnexity(QORReportSelect* selector, QORBrpScope* scope);
  static QORUnicodeString GetExtendedLabel(QORReportSelect* selector);
  static QORUnicodeString GetExtendedLabel(QORReportSelect* selector, QORBrpScope* scope);
  /// Appends the features that the selector names elements of, each once.
  static void GetNecessaryFeatures(QORReportSelect* selector, const QORINamingContext_var& context,
                                   QORListValQORBaseUnknown_var& features);
  static void RemoveDuplicateNumbers(QORRawCollint& numbers);
  static int IsImpactedBy(QORReportSelect* selector, const QORISpecObject_var& feature);
  static int IsSolvable(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode);
  // QORMfBRepResolveCards.cpp: card groups, faces around an element, and the initial feature.
  /// The feature that first made the element the selector names, found in the naming context; null when none.
  static QORISpecObject_var GetInitialFeature(QORReportSelect* selector, QORINamingContext_var& context);
  /// The same, from the support nodes of the element in the scope, searched along the report type; null when
  /// the element is gone.
  static QORISpecObject_var GetInitialFeature(QORReportSelect* selector, QORBrpScope* scope, QORMfNodeReportType type);
  /// Whether the edge the selector names is sharp in the scope: 0 smooth, 1 sharp, 2 undetermined.
  static QORMfSharpnessType IsSharp(QORReportSelect* selector, QORBrpScope* scope);
  /// The number of label groups of the selector's support nodes (1 a face, 2 an edge, one per face around a
  /// vertex); 0 when the selector gives no node list.
  static int GetCard(QORReportSelect* selector, QORBrpScope* scope);
  /// Appends the faces that support an edge, group after group, and one card entry per group.
  static void GetFacesToEdge(QORReportSelect* selector, QORBrpScope* scope, QORListValQORBaseUnknown_var& faces,
                             QORRawCollint& cards);
  /// Appends the faces of one side of an edge (0: both sides).
  static void GetFacesToEdge(QORReportSelect* selector, QORBrpScope* scope, int side,
                             QORListValQORBaseUnknown_var& faces);
  static void GetFacesToVertex(QORReportSelect* selector, QORBrpScope* scope, QORListValQORBaseUnknown_var& faces,
                               QORRawCollint& cards);
  /// Appends the faces of one group around a vertex (0: every group).
  static void GetFacesToVertex(QORReportSelect* selector, QORBrpScope* scope, int card,
                               QORListValQORBaseUnknown_var& faces);
  ///@}

  /// @name Making selectors
  ///@{
  // QORMfBRepResolveQueries.cpp
  static QORReportSelect_var GetSelectorForTopology(QORBrpScope* scope, const QORTopology_var& topology, int brepType,
                                                    int option);
  static QORReportSelect_var GetSelector(QORBrpScope* scope, const QORTopology_var& topology, int brepType);
  /// The selector that an extended-label text names; empty for a truncated text.
  static QORReportSelect_var GetSelector(const QORUnicodeString& label);
  static QORReportSelect_var GetSelector(QORReportSelect* selector);
  /// The selector derived for a B-rep type; empty for a type that has none.
  static QORReportSelect_var GetSelector(QORReportSelect* selector, int brepType);
  // QORMfBRepResolveSpecLabels.cpp: selectors and spec labels.
  /// The selector stored in a spec label.
  static QORReportSelect_var GetSelector(const QORISpecObject_var& specLabel);
  // QORMfBRepResolveLabels.cpp: resolution of mechanical extended labels.
  /// The scope that a support of that #id resolves in, for the featurize mode and view; null when none.
  static QORBrpScope* GetResolutionScope(std::uint32_t key, QORBrpGraph* graph, const QORBaseUnknown_var& context,
                                         std::uint32_t mode, int view, int option);
  ///@}

  // QORMfBRepResolveSpecLabels.cpp
  /// The spec label feature of a container that holds the selector; empty when none.
  static QORISpecObject_var GetSpecLabel(QORReportSelect* selector, const QORIContainer_var& container);
  /// A new spec label of the selector that the spec label keeps, in the container that holds the spec label;
  /// empty when no container holds it. Raises for no spec label.
  static QORISpecObject_var GetSpecLabel(const QORISpecObject_var& specLabel);

  // QORMfBRepResolveLabels.cpp
  /// @name Mechanical extended labels: the B-rep accesses that such a label designates; results are appended.
  ///@{
  /// Resolves the selector into cells and appends one access per cell, each with a selector of its own
  /// (rebuilt for the cell below configuration level 9, else a copy of the given one). Under the mono-fond
  /// mode and the fond switch, cells that lie on several fonds give nothing; with `firstOnly`, the loop
  /// stops at the first access made.
  static void ResolveForMechanicalExtendedLabel(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                                                QORMfBRepSelectInitMode initMode, double version,
                                                QORListValQORBaseUnknown_var& accesses, int firstOnly);
  /// Decodes the label and resolves it in the scope; nothing is appended for a label that does not decode
  /// or a scope without access factory.
  static void ResolveMechanicalExtendedLabel(const QORUnicodeString& label, QORBrpScope* scope,
                                             QORMfBRepSelectInitMode initMode, QORListValQORBaseUnknown_var& accesses);
  /// Resolves the label of a symbolic link in the scope of the feature of that number; S_OK with nothing
  /// appended when the label does not decode or no scope is found, E_FAIL for bad arguments.
  static HRESULT ResolveMechanicalExtendedLabelForSymbolicLink(const QORUnicodeString& label, std::uint32_t key,
                                                               QORBrpGraph* graph, const QORBaseUnknown_var& context,
                                                               QORMfBRepSelectInitMode initMode,
                                                               QORListValQORBaseUnknown_var& accesses);
  ///@}

 private:
  // QORMfBRepResolveLabels.cpp
  /// The number of the feature that a support resolves in: the final feature of a dynamic support.
  static std::uint32_t GetFinalDiezele(std::uint32_t key, const QORINamingContext_var& context, std::uint32_t mode,
                                       int view);
  /// Resolves a decoded label: its selector label, kind letter and fields.
  static void ResolveMechanicalExtendedLabel(const QORUnicodeString& selectorLabel, const QORUnicodeString& kind,
                                             std::uint32_t mode, int view, QORBrpScope* scope,
                                             QORBRepAccessFactory* factory, QORMfBRepSelectInitMode initMode,
                                             double version, int level, QORListValQORBaseUnknown_var& accesses);
};
