#pragma once
// The applicative attributes and legacy colours of faces and other sub-elements. Attributes live either on
// an attribute B-rep feature (property "FeatureForAttributes") that designates the face, or as data of the
// face's naming node when its scope was filled from another part; legacy colours live on a colour B-rep
// feature (property "FeatureForColor"). These services find the holders of a face along its parent list,
// read, write and remove what they hold, drop the B-rep features whose face is gone, and carry colours and
// attributes over to imports and pasted copies. All are static and keep nothing between calls.

#include <cstdint>
#include <memory>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORVisTypes.h"

class QORBrpBucketTable;
class QORBrpGraph;
class QORBrpObject;
class QORBrpScope;
class QORBrpScopeSorter;
class QORIKnqParm;
class QORIZviFtrBRepManagerForZVD;
class QORZvrNodesAndFeatureList;
using QORIKnqParm_var = QORHandle<QORIKnqParm>;

/// 0 attributes, 4 colours.
using QORZvrBAS_Type = int;

class QORZvrBRepAttributeServices {
 public:
  QORZvrBRepAttributeServices() = delete;

  static constexpr QORZvrBAS_Type kAttributes = 0;
  static constexpr QORZvrBAS_Type kColours = 4;

  /// @name Parent search and reading.
  ///@{
  // QORZvrBRepAttributeServicesParents.cpp: the parent search of a face.
  /// The parents of a node grouped by owning feature; the number of parents, -1 on a null node or when a
  /// parent could not be placed.
  static int SortParentsOfNode(QORBrpObject* node, QORListPtrQORBrpObject& parents);
  /// Appends the node and, depth first, its ancestors; `counter` bounds the nodes expanded over a search.
  static int SearchGranFathers(QORBrpObject* node, QORListPtrQORBrpObject& nodes, int& counter, QORZvrBAS_Type type);
  /// The topmost father of a chain of only modification children that ends at the node.
  static HRESULT GetUnikNodeForAttr(QORBrpObject* node, QORBrpObject*& answer);
  /// The attribute nodes of each naming node of the access; E_FAIL when there are none.
  static HRESULT GetNodesForAttr(const QORIBRepAccess_var& access, QORListPtrQORBrpObject& nodes);
  /// The feature of a node's scope in a naming context; null when there is none.
  static QORISpecObject_var GetSpec(QORBrpObject* node, const QORINamingContext_var& context);
  /// The spec container of the access's graph: S_OK and none without scope, E_FAIL for a scope without graph.
  static HRESULT GetNamingContext(const QORIBRepAccess_var& access, QORINamingContext_var& context);
  /// Fills the list with the master features of the ancestors of the access's naming nodes; the number of
  /// entries.
  static int FindParents(const QORIBRepAccess_var& access, QORZvrNodesAndFeatureList& list, QORZvrBAS_Type type);
  /// For a datum: S_OK without the mechanical-import interface, S_FALSE with it; E_FAIL for other features.
  static HRESULT IsImportWithoutLink(const QORBaseUnknown_var& feature);
  // QORZvrBRepAttributeServicesRead.cpp: reading the applicative attributes of faces.
  /// The attributes of the manager's access along the list (filled when empty): with `values` nonzero names
  /// and values, else names only. The lists are made here and handed to the caller, null on failure.
  static HRESULT FindAllAttributes(QORIZviFtrBRepManagerForZVD* manager,
                                   std::unique_ptr<QORListValQORUnicodeString>& names,
                                   std::unique_ptr<QORListValQORBaseUnknown_var>& values,
                                   QORZvrNodesAndFeatureList* list, int withValues);
  /// The attributes of each face, appended to its entry of the arrays (index = position - 1): S_OK when every
  /// face has some, S_FALSE some, E_FAIL none.
  static HRESULT GetAttributesOnFaces(const QORListPtrQORIBRepAccess& faces, QORListValQORUnicodeString* names,
                                      QORListValQORBaseUnknown_var* values);
  /// The same for faces of one feature.
  static HRESULT GetAttributesOnFacesInternal(const QORListPtrQORIBRepAccess& faces, QORListValQORUnicodeString* names,
                                              QORListValQORBaseUnknown_var* values);
  /// With a name: 1 when the node's data of the name gave a parameter; without: the count of the node's
  /// attribute names. 0 for a null node or when `parameter` is already given.
  static int GetKnqOnNode(QORBrpObject* node, QORIKnqParm_var& parameter, const QORUnicodeString& name);
  ///@}

  // QORZvrBRepAttributeServicesClean.cpp: the check and clean of colour and attribute B-rep features.
  /// @name Check and clean of colour and attribute B-rep features.
  ///@{
  /// The candidates that no longer designate a node of their father's (or of `feature`'s) scope.
  static HRESULT CheckBrepFeature(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& candidates,
                                  QORListValQORBaseUnknown_var& invalid);
  /// Removes the colour features of earlier features along the face's parent list that the new one shadows.
  static HRESULT CheckForInvalidBrepFeature(const QORIMfBRep_var& brep, QORIZviFtrBRepManagerForZVD* manager);
  /// Removes the part's colour and attribute features whose face is gone.
  static HRESULT CleanPart(const QORISpecObject_var& part);
  /// Removes the colour and attribute features of `feature` (mode 2: of its container) whose face is gone;
  /// mode 1 also those impacted by the feature; `noCheck` removes them all.
  static HRESULT Clean_FB_on_Feature(const QORISpecObject_var& feature, int mode, int noCheck);
  /// Whether `feature` has colour or attribute features among its descendants: without them, cleaning it in
  /// mode 0 removes nothing.
  static bool Has_FB_on_Feature(const QORISpecObject_var& feature);
  ///@}

  /// @name Writing and removing.
  ///@{
  // QORZvrBRepAttributeServicesWrite.cpp: writing applicative attributes and legacy colours onto faces.
  /// Writes attributes (type 0) or colours and opacities (type 4) on faces; `failed` lists the sorted
  /// positions of the faces that failed.
  static HRESULT SetAttributesOrColorOnFaces(const QORListPtrQORIBRepAccess& faces, QORListValQORUnicodeString** names,
                                             QORListValQORBaseUnknown_var** values, const QORRawCollint& red,
                                             const QORRawCollint& green, const QORRawCollint& blue,
                                             const QORRawCollint& opacity, QORZvrBAS_Type type, QORRawCollint& failed);
  /// The faces grouped by the owner of their visual properties, with their 1-based input positions.
  static HRESULT SortBRepAccess(const QORListPtrQORIBRepAccess& faces, QORIZviFtrBRepManagerForZVD* manager,
                                QORListPtrQORIBRepAccess& sorted, QORRawCollint& positions);
  static HRESULT ModifyOrCreateAttributes(const QORISpecObject_var& brep, QORListValQORUnicodeString* names,
                                          QORListValQORBaseUnknown_var* values, QORIBRepAccess_var access);
  /// -1 leaves a component or the opacity unchanged.
  static HRESULT ModifyColor(const QORIMfBRep_var& brep, int red, int green, int blue, int opacity);
  static HRESULT SetOpacityOnFaces(const QORListValQORBaseUnknown_var& faces, const QORRawCollint& opacity,
                                   QORRawCollint& failed);
  // QORZvrBRepAttributeServicesRemove.cpp: removing applicative attributes and legacy colours.
  static HRESULT RemoveAttributesOnFtrBRep(const QORIMfBRep_var& brep, const QORListValQORUnicodeString& names,
                                           QORListValQORUnicodeString& removed, int& count);
  static HRESULT RemoveGNAttributesOnNode(QORBrpObject*& node, const QORListValQORUnicodeString& names);
  static HRESULT RemoveGPPropertyOnFaces(const QORListValQORBaseUnknown_var& faces, QORVisPropertyType type);
  static HRESULT RemoveOpacityOnFaces(const QORListValQORBaseUnknown_var& faces);
  static HRESULT RemoveColorOnNodeIfFeatureIsADatum(QORIBRepAccess_var access, QORISpecObject_var& linkedImport,
                                                    QORVisPropertyType type);
  /// Type 11 deletes the node's colour attribute; 0 and 1 reset the colour or the opacity to the scope's
  /// default, deleting the attribute when the other one is at its default. A non-zero flag changes nothing.
  static HRESULT RemoveGNColorOnNode(QORBrpObject* node, int type, int flag);
  ///@}

  /// @name Synchronisation after update and copy-paste.
  ///@{
  // QORZvrBRepAttributeServicesSynchro.cpp: colours and attributes carried over to imports and copies.
  /// Whether the colours (mode 1 or 3) or attributes (2 or 3) of a copied scope have holders upstream, in the
  /// scope of its master and the scopes above it: `colour` and `attributes` are set to 1 for what must be
  /// carried over, never cleared. `seen` records the masters examined (one is made when none is given);
  /// `sorter` lists the ancestor scopes, the graph's own when none is given. `option` is not read. E_FAIL for
  /// no scope or when its ancestors cannot be listed.
  static HRESULT IsSynchronizationNecessary(QORBrpScope* scope, int mode, int& colour, int& attributes, int option,
                                            QORBrpBucketTable* seen, QORBrpScopeSorter* sorter);
  /// Carries the colours and attributes of an import's source onto it again, once its colour and attribute
  /// features whose face is gone were removed. An inactive import or source is refused with the attribute
  /// error that says so, handed to the host's error return.
  static HRESULT SynchroAttributes(const QORISpecObject_var& import);
  /// Synchronises the colours and attributes of a pasted scope with those of the scope it was copied from,
  /// in mode 1 colours, 2 attributes, 3 both; modes 2 and 3 also stamp the source's part time on the copy.
  static HRESULT SynchroAttributesOnCopyPaste(QORBrpScope* source, QORBrpScope* target, int mode, int priorityLevel,
                                              int flag);
  // QORZvrBRepAttributeServicesModified.cpp: whether a feature or its inputs changed after a stamp.
  /// S_OK with both flags set to 1 when the feature was modified after the stamp (seconds since the epoch, 64
  /// bits so that a time after 2038 is not cut; at least 1);
  /// E_FAIL when it was not.
  static HRESULT HasThisFeatureBrepFeatureModified(QORISpecObject_var feature, std::int64_t stamp, int& first,
                                                   int& second);
  /// Whether a solid of the feature's descendants, or of the tools its boolean operations take, was modified
  /// after the stamp. `seen` records the features visited.
  static HRESULT IsMySolidBranchModified(QORISpecObject_var feature, std::int64_t stamp, QORBrpBucketTable*& seen,
                                         int& first, int& second);
  /// Whether the feature or, recursively, the features its input description modifies were modified after
  /// the stamp.
  static HRESULT AreMyInputsModified(QORISpecObject_var feature, std::int64_t stamp, QORBrpBucketTable*& seen,
                                     int& first, int& second);
  ///@}
};
