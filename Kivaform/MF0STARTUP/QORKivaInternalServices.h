#pragma once
// Internal questions on the structure of the part.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Part/QORIPrtPart.h"

class QORBody;
class QORZvrIsolatePerfoManager;

class QORKivaInternalServices {
 public:
  QORKivaInternalServices() = delete;

  // QORKivaInternalServicesPart.cpp: the part-level chores of the internal services.
  /// Records the part's body for external references; raises an internal error when it has one already.
  static HRESULT SetBodyForExternalReferences(QORIPrtPart_var& part, const QORIBasicTool_var& body);
  /// Records the part's body for isolated external references; raises an internal error when it has one.
  static HRESULT SetBodyForIsolatedExternalReferences(QORIPrtPart_var& part, const QORIBasicTool_var& body);
  /// Puts the feature under the part's body for external references, made first when the part has none.
  static void AggregateAsExternalReference(const QORISpecObject_var& feature);
  /// The key under which the feature's father holds it as a component; empty without father. Raises an
  /// internal error when another feature holds it as a component too.
  static QORISpecAttrKey_var GetAggregatingKey(const QORISpecObject_var& feature);
  /// The result body of a body (through its last shape feature) or of a shape feature. E_INVALIDARG for
  /// anything else, E_FAIL when there is no body.
  static HRESULT GetGlobalTopologicalBody(const QORISpecObject_var& feature, QORHandle<QORBody>& body);
  /// 1 when a direct child of the object is a sheet-metal part, or one whose type could not be loaded.
  static unsigned char SheetMetal(const QORBaseUnknown_var& object);
  /// 1 when the part of the object (the object itself, or the part of its container) is a sheet-metal part
  /// whose sheet-metal design the application holds.
  static unsigned char SheetMetalDesign(const QORBaseUnknown_var& object);
  /// Appends the shapes that the hybrid body shows in the 3D view, each once.
  static void AddExportsForHybridBody(const QORISpecObject_var& body, QORListValQORBaseUnknown_var& exports);
  /// Makes the part the one shape representation of its product. E_FAIL for no part or a part without product.
  static HRESULT AddAShapeRep(const QORBaseUnknown_var& part);
  /// E_FAIL when the part's product has no shape representation; S_OK otherwise and for no part or product.
  static HRESULT CheckShapeRepOnPart(const QORBaseUnknown_var& part);

  // QORKivaInternalServicesLinks.cpp: the cut of links to features of other documents.
  /// Cuts the links that the feature's components hold to features of other documents, start-ups and
  /// features of catalogs excepted. E_FAIL for no feature.
  static HRESULT CleanExternalLinks(const QORISpecObject_var& feature);

  // QORKivaInternalServicesIsolation.cpp: a group of features cut loose from its chain of modifications.
  /// Records, for each feature of the group, the last feature of its branch of group features that modify
  /// each other and the input outside the group the branch stands on, then cuts the links from features
  /// outside the group to what the group modifies. E_INVALIDARG for an empty group, E_FAIL when no branch
  /// was found, S_FALSE when a link was cut.
  static HRESULT IsolateBranchesForInsertion(const QORListValQORBaseUnknown_var& group,
                                             QORListValQORBaseUnknown_var& lastFeatures,
                                             QORListValQORBaseUnknown_var& outsideInputs);
  /// Appends the couple to the two parallel lists; E_FAIL when it stands in them already.
  static HRESULT AppendCoupleInMemoLists(const QORBaseUnknown_var& last, const QORBaseUnknown_var& outside,
                                         QORListValQORBaseUnknown_var& lastFeatures,
                                         QORListValQORBaseUnknown_var& outsideInputs);
  /// Appends the features that the group's modifications modify, in their ordered root, outside the group
  /// and the walks so far. E_FAIL when there are none.
  static HRESULT GellAllModifiedExternal(const QORListValQORBaseUnknown_var& group, QORZvrIsolatePerfoManager& cache,
                                         QORListValQORBaseUnknown_var& external);

  // QORKivaInternalServices.cpp: internal questions on the part.
  /// `same` 1 when both objects live in one document: the live modeler's answer.
  static HRESULT AreObjectsInSameDocument(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                          unsigned char& same);
  /// The result-out feature of a body in the view: the live modeler's answer; empty when the body has none.
  static QORISpecObject_var GetToolResultOut(const QORISpecObject_var& body, const QORUnicodeString& view);

  // QORKivaInternalServicesReplug.cpp: the key shape features of a list and the features that a replug works on.
  /// The first and last solid shape features of the list, with the shape the first takes as input and the
  /// shape feature that takes the last one's result. E_FAIL without one; S_FALSE when first and last are one.
  static HRESULT FindKeyShapeFeatures(const QORListValQORBaseUnknown_var& features, QORISpecObject_var& first,
                                      QORISpecObject_var& firstInput, QORISpecObject_var& last,
                                      QORISpecObject_var& lastNext);
  /// The features of the list that matter for a replug, each geometrical element followed by its geometrical
  /// descendants, and the geometrical descendants of ordered sets in place of the sets.
  static void GetSignificantFeaturesForReplug(const QORListValQORBaseUnknown_var& features,
                                              QORListValQORBaseUnknown_var& significant);

  // QORKivaInternalServicesReplace.cpp: pairwise replace of one list of elements by another.
  /// Replaces each element of the first list by the element at the same position of the second. Pairs left in
  /// place are reported as messages with S_FALSE; E_INVALIDARG for lists of different sizes or none, E_FAIL
  /// when the replace engine failed.
  static HRESULT ReplaceListByList(const QORListValQORBaseUnknown_var& toReplace,
                                   const QORListValQORBaseUnknown_var& replacing, QORListValQORUnicodeString& messages,
                                   unsigned char testUpdateError);

  // QORKivaInternalServicesCurrent.cpp: among pasted or inserted features, the one to make current.
  /// Among pasted or inserted features, the one to make current; empty when none fits.
  static QORISpecObject_var FindFeatureToBeSetCurrent(const QORListValQORISpecObject_var& features);
};
