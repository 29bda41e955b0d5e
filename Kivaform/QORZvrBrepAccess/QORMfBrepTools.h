#pragma once
// Static tools of the semantic edges, the reroute of B-rep features and the model checks: the face nodes of
// features inside a scope, the B-rep features impacted by reference features, what a semantic reroute needs
// of an intersection edge, the non-naming features, and conversions between cell lists.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"

class QORBody;
class QORBrpObject;
class QORBrpScope;
class QORCell;

using QORListPtrQORBrpObject = QORList<QORBrpObject*>;
using QORListPtrQORCell = QORList<QORCell*>;
using QORListPtrQORBody = QORList<QORBody*>;

class QORMfBrepTools {
 public:
  QORMfBrepTools() = delete;

  /// Appends the face nodes of the scope that come from the feature's scope: to `faces`, or, in resolution
  /// mode 3, to `otherFaces` when the node names another feature than those numbered.
  static HRESULT GetFacesFromFtr(QORBrpScope* scope, const QORISpecObject_var& feature,
                                 const QORListValQORISpecObject_var& features,
                                 const QORListValQORISpecObject_var& operands, const QORRawCollint& numbers,
                                 const QORRawCollint& otherNumbers, int& resolutionMode, int traceFlag,
                                 QORListPtrQORBrpObject& faces, QORListPtrQORBrpObject& otherFaces, int unused,
                                 int operandTestMode);
  /// GetFacesFromFtr for each feature, with its own trace flag; both lists accumulate.
  static HRESULT GetFacesFromFtrGlobal(QORBrpScope* scope, const QORListValQORISpecObject_var& features,
                                       const QORListValQORISpecObject_var& operands, const QORRawCollint& numbers,
                                       const QORRawCollint& otherNumbers, int resolutionMode,
                                       const QORRawCollint& traceFlags, QORListPtrQORBrpObject& faces,
                                       QORListPtrQORBrpObject& otherFaces, int unused);
  /// The candidates that neither are, nor have as father or grandfather, a reference feature, placed
  /// against the references.
  static HRESULT ChooseFBRepVersusReferenceFeatures(const QORListValQORBaseUnknown_var& references,
                                                    const QORListValQORBaseUnknown_var& candidates,
                                                    QORListValQORBaseUnknown_var& chosen, int mode);
  /// The B-rep features that the reference features impact, chosen against them; the list is emptied first.
  static HRESULT RetrieveSomeFBRepImpactedByReferenceFeatures(const QORListValQORBaseUnknown_var& references,
                                                              QORListValQORBaseUnknown_var& chosen, int mode, int kind);
  /// The cells, orientations and group numbers of an intersection edge, with its bodies (1 standard cells,
  /// 2 grouped cells, 3 sick body of its initial edge) when both optional lists are given.
  static HRESULT GiveMeAllInformationsForSemanticReroute(const QORIMfBRep_var& feature, QORListPtrQORCell& cells,
                                                         QORRawCollint& orientations, QORRawCollint& groups,
                                                         QORListPtrQORBody* bodies, QORRawCollint* bodyKinds);
  /// Whether the feature is one that gives no names to tangent edges: E_FAIL when the switch is off.
  static HRESULT IsANonNamingFeature(QORBaseUnknown* feature, int& nonNaming);
  /// A B-rep feature whose father is a B-rep feature too.
  static bool ShouldBeHiddenFeatureBRep(const QORISpecObject_var& feature);
  /// @name Cell lists; kind 1 edges, 2 faces, any other any cell. The first element of another type stops
  /// the conversion with E_FAIL, the ones before it converted.
  ///@{
  static HRESULT ListPCellToListVUnknown(const QORListPtrQORCell& cells, QORListValQORBaseUnknown_var& handles,
                                         int kind);
  static HRESULT ListVUnknownToListPCell(const QORListValQORBaseUnknown_var& handles, QORListPtrQORCell& cells,
                                         int kind);
  ///@}
};
