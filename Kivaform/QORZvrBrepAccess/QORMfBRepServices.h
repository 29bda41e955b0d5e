#pragma once
// Services of the B-rep features to other libraries.

#include <cstdint>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Runtime/QORList.h"

class QORBrpGraph;
class QORBrpObject;
class QORBrpScope;
class QORBRepAccessFactory;
class QORIBRepAccess;

/// Static services through which other libraries reach the naming graph of a part and its B-rep features:
/// which feature owns a scope or a number, which containers go with a feature, and what an element is.
class QORMfBRepServices {
 public:
  QORMfBRepServices() = delete;

  /// How `FindFeature` looks a number up: in the specification container unconditionally, only when the
  /// container is authorised, or as the latter and else through the B-rep container's feature accesses.
  enum ZV_FindFeatureMode { FindAlways = 0, FindWhenAuthorized = 1, FindOrFeatureAccess = 2 };

  // QORMfBRepServicesLookup.cpp: the look-ups of the B-rep services.
  /// The containers of a naming graph, as the live modeler knows them.
  static QORIContainer_var FindBRepContainer(QORBrpGraph* graph);
  static QORIContainer_var FindSpecContainer(QORBrpGraph* graph);
  /// The feature whose number the scope carries, in the specification container of its graph.
  static QORBaseUnknown_var FindFeatureFromSpecID(QORBrpScope* scope);
  /// The feature of an identifier in the specification container of the graph of `spec`; null for 0.
  static QORBaseUnknown_var FindFeatureFromSpecID(const QORISpecObject_var& spec, std::uint32_t identifier);
  /// True for a null graph, and for a graph whose B-rep container is not forbidden its specification.
  static bool SpecContainerAuthorized(QORBrpGraph* graph);
  /// The containers of an object, as the B-rep utilities find them.
  static QORIContainer_var GetBRepContainer(const QORBaseUnknown_var& object);
  static QORIContainer_var GetSpecContainer(const QORBaseUnknown_var& object);
  /// The part of the object's specification container; null when either is missing.
  static QORISpecObject_var GetPart(const QORBaseUnknown_var& object);
  /// The feature behind a B-rep connector: the access's symbolic-link support, or with `sketchMode` non-zero
  /// the sketch element its node names when that support is a sketch. Null for a null access or when the
  /// lookup fails with a host error.
  static QORISpecObject_var GetSpecFromBRepConnector(const QORIBRepAccess_var& access, int sketchMode);
  /// Whether the document may hold a specification container.
  static bool SpecContainerAuthorized(const QORBaseUnknown_var& document);
  /// Marks the object's result completed in the given mode; the second form for an object whose result the
  /// owner's report named, leaving the owner's own mark alone.
  static void Completed(const QORBaseUnknown_var& object, int mode);
  static void Completed(const QORBaseUnknown_var& object, const QORBaseUnknown_var& owner, int mode);

  // QORMfBRepServices.cpp: masters, result-out features, factories and delegated geometry.
  /// The feature whose result absorbs this one; null when there is none.
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature);
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature, int masterType);
  /// Whether the feature is a master feature of its kind (of any kind for type 0).
  static bool IsMasterFeature(const QORISpecObject_var& feature);
  static bool IsMasterFeature(const QORISpecObject_var& feature, int masterType);
  /// The feature whose result stands for this one.
  static QORISpecObject_var GetFeatResultOut(const QORISpecObject_var& feature);
  /// The feature that holds the feature's result, without following it further; null when there is none.
  static QORISpecObject_var GetResultOut(const QORISpecObject_var& feature);
  /// Appends the geometries of the given dimension of the bodies associated with the element's result scope
  /// (an axis system's body when it has none), and the other associated objects as they are; always 1.
  static int GetDelegatedGeometryWFS(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var* geometries,
                                     int dimension);

  // QORMfBRepServicesImpact.cpp: which B-rep features a change of a feature impacts.
  /// Asks the feature's B-rep access factory to clear all its selection objects, keeping the featurized
  /// ones; errors are flushed (E_FAIL).
  static HRESULT RazAllSelObjects(const QORBaseUnknown_var& feature);
  /// The B-rep container of the feature drops the accesses of the impacting feature's scope; E_FAIL for a
  /// missing argument or container.
  static HRESULT RazAllImpactedSelObjects(const QORISpecObject_var& feature, const QORISpecObject_var& impacting);
  /// The B-rep container of the feature unsets the listed accesses.
  static HRESULT RazAllImpactedSelObjects(const QORISpecObject_var& feature,
                                          const QORListValQORBaseUnknown_var& accesses);

  /// @name The result scope of a number in a B-rep container. E_FAIL for a number 0, a missing container or
  /// list, a container without graph.
  ///@{
  /// S_OK when the scope was made, with a node per object; E_FAIL when the number had one.
  static HRESULT CreateResult(std::uint32_t number, QORIContainer* container, QORListValQORBaseUnknown_var* objects);
  /// Appends the objects of the scope; E_FAIL when there is none.
  static HRESULT GetResult(std::uint32_t number, QORIContainer* container, QORListValQORBaseUnknown_var* objects);
  static HRESULT DeleteResult(std::uint32_t number, QORIContainer* container);
  ///@}

  /// Moves a geometrical element by the transformation with its naming scope, and tells it.
  static void InternalMoveGeomElem(const QORMathTransformation& transformation, QORBaseUnknown* element);
  /// Featurizes the access into a new B-rep feature, the featurize word completed from the source's
  /// settings as the option bits ask, and updates it.
  static HRESULT CreateFBRepWithSameInformations(const QORISpecObject_var& source, const QORBaseUnknown_var& access,
                                                 std::uint32_t word, QORISpecObject_var& created, int options,
                                                 const QORBaseUnknown_var& support);
  /// Tells the accesses of the scope, and the listeners of the body, that the object's result goes away.
  static void BeforeDeleteResult(const QORBaseUnknown_var& object, QORBrpScope* scope, const QORBody_var& body,
                                 QORBRepAccessFactory* factory);
  static void BeforeDeleteResult(const QORBaseUnknown_var& object, QORBrpScope* scope);

  // QORMfBRepServicesNodes.cpp: the B-rep services on the naming nodes of cells.
  /// @name The cells that share a label with a cell: the cells of the nodes of the same label, in the second
  /// scope, as the node of the cell in the first. The number appended to the list; 0 on a refusal.
  ///@{
  static int GetCellsOfSameLabel(const QORCell_var& cell, QORBrpScope* scope, QORBrpScope* second,
                                 QORListValQORBaseUnknown_var& cells);
  static int GetCellsOfSameLabel(const QORCell_var& cell, const QORISpecObject_var& feature,
                                 const QORISpecObject_var& second, QORListValQORBaseUnknown_var& cells);
  static int GetCellsOfSameLabel(const QORCell_var& cell, const QORISpecObject_var& feature,
                                 QORListValQORBaseUnknown_var& cells);
  ///@}

  /// The objects of the nodes of the scope whose string attribute of that name has the value, appended;
  /// the size of the list.
  static int GetCellsOfSameAttributeOnNode(QORBrpScope* scope, const QORUnicodeString& name,
                                           const QORUnicodeString& value, QORListValQORBaseUnknown_var& cells);
  static int GetCellsOfSameAttributeOnNode(const QORISpecObject_var& spec, const QORUnicodeString& name,
                                           const QORUnicodeString& value, QORListValQORBaseUnknown_var& cells);

  /// @name String attributes on the node of a cell in a scope (or in the scope of a feature); 0 on refusal.
  ///@{
  static int GetStringAttributeOnNode(QORBrpScope* scope, const QORCell_var& cell, const QORUnicodeString& name,
                                      QORUnicodeString& value);
  static int GetStringAttributeOnNode(const QORISpecObject_var& spec, const QORBaseUnknown_var& cell,
                                      const QORUnicodeString& name, QORUnicodeString& value);
  static int PutStringAttributeOnNode(QORBrpScope* scope, const QORBaseUnknown_var& cell, const QORUnicodeString& name,
                                      const QORUnicodeString& value);
  static int PutStringAttributeOnNode(const QORISpecObject_var& spec, const QORBaseUnknown_var& cell,
                                      const QORUnicodeString& name, const QORUnicodeString& value);
  static int PutStringAttributeOnNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                       const QORUnicodeString& name, const QORUnicodeString& value);
  static int PutStringAttributeOnNodes(const QORISpecObject_var& spec, const QORListValQORBaseUnknown_var& cells,
                                       const QORUnicodeString& name, const QORUnicodeString& value);
  ///@}
  /// The classes of feature that `GetFeatureType` tells apart.
  enum QORMfTypeFtr {
    MfTypeUnclassified = 0,
    MfTypeSolid = 1,
    MfTypeVolume = 2,
    MfTypePlane = 3,
    MfTypeSurface = 4,
    MfTypeLine = 5,
    MfTypeCircle = 6,
    MfTypeCurve = 7,
    MfTypePoint = 8
  };

  // QORMfBRepServicesElements.cpp: the B-rep services on elements.
  /// The topological dimension of an access, a B-rep feature or the body of a geometrical element; -1 else.
  static short GetDimension(const QORBaseUnknown_var& element);
  /// The naming scope of an element whose result is copied: a feature's own, or the one that an access
  /// standing for a feature not at hand keeps (a feature access of a part in B-rep mode, the access to a
  /// published result through its record); null when none.
  static QORBrpScope* GetElementScope(const QORBaseUnknown_var& element);
  /// The class of a feature: a solid, a kind of geometry, or the kind of its body's lowest cells.
  static void GetFeatureType(const QORBaseUnknown_var& object, QORMfTypeFtr& type);
  /// True for a B-rep feature and for the naming locations inside one.
  static bool IsInsideBRepFeature(QORISpecObject* spec);
  /// The cells that the access designates in the result of the feature (its own scope for none), with
  /// their orientations; the number of cells.
  static int GetCells(const QORIBRepAccess_var& access, const QORISpecObject_var& feature, QORListValQORCell_var& cells,
                      QORRawCollint& orientations, QORMfBRepType type);

  /// @name Operations of a B-rep feature's private interface: E_FAIL for a null handle or one that does
  /// not answer it, S_OK otherwise.
  ///@{
  static HRESULT ForbidAllowGeomReroute(const QORIMfBRep_var& feature);
  static HRESULT SuspendAllowGeomReroute(const QORIMfBRep_var& feature);
  static HRESULT InvertFeatureBrep(const QORIMfBRep_var& feature);
  static HRESULT GetFeatureBrepInverseMode(const QORIMfBRep_var& feature, QORMfBRepInverseMode& mode);
  /// What the private interface's upgrade answers.
  static HRESULT UpgradeBRepVersion(QORIMfBRep_var& feature);
  ///@}

  /// The low dimension of an access or feature, corrected for its fond, and whether all its cells lie on one.
  static HRESULT GetCorrectedDimension(const QORBaseUnknown_var& object, int& lowDimension, int& sameFond);
  /// As above, and whether the cells make one connected set in their body.
  static HRESULT GetCorrectedDimension(const QORBaseUnknown_var& object, int& lowDimension, int& sameFond, int& connex);

  // QORMfBRepServicesSelection.cpp: the B-rep services that weigh a selection.
  /// The accesses of the cells that the access designates in the result of the feature, resolved for the
  /// type; they belong to the list alone. An axis, an extremity or a planar sub-element stands for the access
  /// that carries it.
  static QORListValQORIBRepAccess_var GetBReps(const QORIBRepAccess_var& access, const QORISpecObject_var& feature,
                                               QORMfBRepType type);
  /// The sketch element that a node of the sketch's scope names; null when none.
  static QORISpecObject_var GetSketchSubElem(QORBrpObject* node, const QORISpecObject_var& sketch);
  /// The B-rep accesses of the cells that the cells' geometry makes in every body built on it, each decoded
  /// in its body's scope. S_OK when one was found, else what the search for the cells answered.
  static HRESULT RetrievePossibleBReps(const QORILinkableObject_var& object, QORListValQORBaseUnknown_var& accesses);
  /// Whether the access may replace the feature's selection: a contract feature takes any; another takes one
  /// whose support differs from its own yet lies in the same tool or is a shape like it.
  static bool CheckBRepAccessForModify(const QORIMfBRep_var& feature, const QORIBRepAccess_var& access);
  /// Whether the element that the node locates is one of those that the feature's selector names; S_OK once
  /// the question could be asked.
  static HRESULT IsImpactedBy(const QORIMfBRep_var& feature, QORBrpObject* node, int& impacted);
  /// Compacts the feature's stored data when it must be (see QORMfBRepZip::SeekAndDestroy).
  static HRESULT ZipIfNecessary(const QORIMfBRep_var& feature, int mode, int& result);

  // QORMfBRepServicesLookup.cpp
  /// The feature of the number in the naming context, looked up as the mode (a `ZV_FindFeatureMode`) says;
  /// null when there is none.
  static QORBaseUnknown_var FindFeature(std::uint32_t number, const QORINamingContext_var& context, int mode, int flag);
  /// The feature that owns a naming scope, in the specification container of the scope's graph; null when
  /// the scope names none or it is not loaded.
  static QORBaseUnknown_var FindFeature(QORBrpScope* scope, int mode);
  /// The feature's number in the naming graph.
  static std::uint32_t GetDiezele(const QORBaseUnknown_var& feature);

  // QORMfBRepServicesImpact.cpp
  /// Appends the B-rep features impacted by the element whose attributes these are, each once; the size of
  /// the list.
  static int BRepAnalyseImpact(const QORISpecAttrAccess_var& element, QORListValQORBaseUnknown_var& impacted);

  // QORMfBRepServicesDelegation.cpp: the delegation of a geometrical element's interfaces put back.
  /// Puts back the interfaces that the feature delegates; 0 when done.
  static int RestoreDelegatedInterfaces(const QORISpecObject_var& feature);

  // QORMfBRepServicesDelegationWFS.cpp: the delegation of a wireframe element's interfaces put back.
  /// Delegates the element's interfaces again to the geometry (of dimension `dimension`, -1 any) of each
  /// body associated with its scope, or to the body itself when it is an axis system; always 0. A null
  /// object raises "Impl", an object that is no geometrical element raises "GeomElt".
  static int RestoreDelegatedInterfacesWFS(const QORBaseUnknown_var& object, int dimension);

  // QORMfBRepServices.cpp
  /// The geometric factory of the feature's part; null when none.
  static QORGeoFactory* GetGeoFactory(const QORISpecObject_var& feature);

  // QORMfBRepServicesCopies.cpp: the corresponding access in a copy, its reference, or an import.
  /// The access of the copy that stands for the reference's access; E_FAIL when none does.
  static HRESULT FindCorrespBRepInCopy(const QORISpecObject_var& reference, const QORISpecObject_var& copy,
                                       const QORHandle<QORIBRepAccess>& access, QORHandle<QORIBRepAccess>& found);
  /// The access of the reference that the copy's access stands for; E_FAIL when none does.
  static HRESULT FindCorrespBRepInRef(const QORISpecObject_var& copy, const QORISpecObject_var& reference,
                                      const QORHandle<QORIBRepAccess>& access, QORHandle<QORIBRepAccess>& found);
  /// The access of the imported feature that the import's access stands for.
  static HRESULT FindCorrespBRepInRef(const QORHandle<QORIBRepAccess>& access, const QORISpecObject_var& import,
                                      QORHandle<QORIBRepAccess>& found);

 private:
  // QORMfBRepServicesImpact.cpp
  /// @name The steps of BRepAnalyseImpact
  ///@{
  /// The features on labels that name the element, a super B-rep feature standing for its B-rep feature.
  static void BRepLabelAnalyseImpact(const QORISpecAttrAccess_var& element, QORListValQORBaseUnknown_var& impacted);
  /// Appends the B-rep features that the objects stand for, each once.
  static void AddImpactBRep(QORListValQORBaseUnknown_var& impacted, const QORListValQORBaseUnknown_var& objects);
  static void AddImpactOfPlug(const QORISpecAttrAccess_var& element, const QORISpecAttribute_var& plug,
                              QORListValQORBaseUnknown_var& impacted);
  ///@}
};

/// The naming graph of a container: the graph of a B-rep container, else the one the B-rep utilities find.
QORBrpGraph* QORMfFindBrpGraph(const QORIContainer_var& container);
/// The feature that owns the scope, looked up unconditionally.
QORISpecObject_var QORMfFindFeature(QORBrpScope* scope);
/// The same for a scope that may be null: empty then, with no breadcrumb.
QORISpecObject_var FeatureOfScope(QORBrpScope* scope);
/// Deletes the result scope of the object when it is a geometrical element.
void QORMfDeleteScope(const QORIContainer_var& container, const QORBaseUnknown_var& object);
