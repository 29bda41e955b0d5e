#pragma once
// The featurize-mode word of B-rep features, read and written field by field.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Modeler/QORMfBRepAccessTypes.h"
#include "Host/Modeler/QORMfBRepFieldTypes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORList.h"

class QORBrpGraph;
class QORReportSelect;
class QORBrpScope;
class QORBRepAccessFactory;
class QORMathTransformation;
class QORSoftwareConfiguration;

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

  /// Fills the data of an internal scope from a body: each cell of the body's lowest dimension, with a null
  /// selector and orientation 0. Answers the number of generic-naming cells of the body, all dimensions.
  static int InitDataForInternalScope(const QORBody_var& body, QORListValQORBaseUnknown_var& cells,
                                      QORList<QORReportSelect*>& selectors, QORRawCollint& orientations);
  /// The geometrical element that stands for the B-rep feature's father; empty when none.
  static QORISpecObject_var GetFatherGeomElemEquivalent(const QORIMfBRep_var& brep);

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
  /// Whether an element of that type may be designated with that B-rep type: functional and relimited
  /// types take faces, edges and vertices, the border type border elements, the wire type wire elements.
  static unsigned char IsValidBRepType(QORMfBRepType type, QORMfBRepAccessElementType element);
  /// The B-rep type with which to resolve: a functional type under a mono-fond word becomes relimited
  /// when the cells of the access in the scope lie on several surfaces.
  static QORMfBRepType GetValidBRepTypeForResolution(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                     std::uint32_t mode, QORBrpScope* scope);

  /// The naming graph of the feature container; null when it has none.
  static QORBrpGraph* GetGraph(const QORIContainer_var& container);

  /// The internal B-rep access factory of a scope (its naming context's), null when none.
  static QORBRepAccessFactory* GetInternalBRepAccessFactory(QORBrpScope* scope);
  /// The factory of the node's creating scope, null when none.
  static QORBRepAccessFactory* GetInternalBRepAccessFactory(QORBrpObject* node);

  /// @name Naming nodes and containers of accesses.
  ///@{
  /// The first node of the scope associated with the topology, or null.
  static QORBrpObject* GetBrpObject(const QORTopology_var& topology, QORBrpScope* scope);
  /// Appends the nodes that name the topology in the scope for the B-rep type; the size of the list.
  static int GetBrpObjects(const QORTopology_var& topology, QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                           QORMfBRepType type);
  /// The same, computing the selector into `selector` (with a reference) when none is given.
  static int GetSelectorAndBrpObjects(const QORTopology_var& topology, QORListPtrQORBrpObject& nodes,
                                      QORBrpScope* scope, QORMfBRepType type, QORReportSelect*& selector);
  static QORBrpScope* GetScopeResultOut(const QORBaseUnknown_var& object, int view);
  /// The B-rep type an access of the element type designates for a requested type: border types give 2,
  /// wire types 3, volumes and domains 1, faces and edges 0 (or 1 for a nonzero request), vertices 0,
  /// others 4.
  static QORMfBRepType GetDefaultBRepType(QORMfBRepAccessElementType type, QORMfBRepType requested);
  /// The number of a view of that name into `number`; S_OK when the view is known.
  static HRESULT GetNumView(const QORUnicodeString& name, int& number);
  /// The name of the view of that number into `name`; S_OK when the view is known.
  static HRESULT GetNameView(int number, QORUnicodeString& name);
  /// Appends the domains of the cell in the scope's body; their number.
  static int GetDomain(const QORCell_var& cell, QORBrpScope* scope, QORListValQORBaseUnknown_var& domains);
  /// The scope an access of the node selects in by default, in the part.
  static QORBrpScope* GetDefaultSelectingScope(QORBrpObject* node, const QORBaseUnknown_var& part);
  static QORBaseUnknown_var GetSpecContainer(const QORBaseUnknown_var& container);
  static QORBaseUnknown_var GetGeoContainer(const QORBaseUnknown_var& container);
  /// The element type that featurizing the access as the B-rep type on the support makes; undetermined when
  /// it cannot be computed. The scope the access was resolved in is written when one is given.
  static QORMfBRepAccessElementType GetFtrBRepElementType(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                          const QORBaseUnknown_var& support, std::uint32_t mode,
                                                          QORBrpScope** scope = nullptr);
  ///@}
  /// @name #id look-ups in the B-rep mode container; 0 when not found.
  ///@{
  /// The result-out feature of the master feature of the #id in the view; the #id itself when not found.
  static std::uint32_t GetResultOUTDiezele(const QORBaseUnknown_var& context, std::uint32_t number, int view);
  /// The mechanical tool of the #id in the view (0 means 1); `inTool` asks for the tool of the same body.
  static std::uint32_t GetDiezeleMechanicalTool(const QORBaseUnknown_var& context, std::uint32_t number, int view,
                                                unsigned char inTool);
  ///@}
  /// 1 when the support's functional result may be solved in the feature.
  static int IsValidFeatureForFunctinalSolvable(const QORISpecObject_var& support, const QORISpecObject_var& feature);
  /// Evaluates the object into temporary geometry moved by the transformation and appends the results; 1 when
  /// one was made. A missing transformation raises.
  static int Evaluate(const QORBaseUnknown_var& object, QORSoftwareConfiguration* configuration,
                      const QORUnicodeString& name, const QORMathTransformation* transformation,
                      QORListValQORBaseUnknown_var& results);
  /// Applies the featurize mode, view and kernel level to every access of the list (nothing when mode and
  /// view are both 0); `forcedId` non-zero forces an identifier. Errors are swallowed.
  static void InitializeBReps(std::uint32_t mode, int view, int level, int forcedId,
                              QORListValQORBaseUnknown_var& accesses);
};
