#pragma once
// The place of a feature in the feature graph of its part: who owns it publicly, under which key and by
// which feature it is aggregated, whether it was made on the fly inside another feature, which object the
// user works in when picking it, where two features meet in the tree, and a few tests of kind.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Static services on the feature graph, through the interfaces of the objects given. A father is what
/// the feature modeler gives as father; the navigation children of an object are those it shows under
/// itself in the tree.
class QORMfGraphServices {
 public:
  QORMfGraphServices() = delete;

  /// `owner` becomes the visible representative of the feature's father; left as it was otherwise.
  static void GetPublicOwner(const QORISpecObject_var& feature, QORISpecObject_var& owner);
  /// True when the public owner is a 3D geometrical element; `owner` is null otherwise.
  static bool BelongsTo3DGeometricalElement(const QORISpecObject_var& feature, QORISpecObject_var& owner);
  /// `father` becomes the feature's father; true when it is a geometrical element. The feature must exist.
  static bool BelongsToGeometricalElement(const QORISpecObject_var& feature, QORISpecObject_var& father);
  /// `father` becomes the feature's father; true when it is a private geometrical set, ordered or not. The
  /// feature must exist.
  static bool BelongsToPrivateTool(const QORISpecObject_var& feature, QORISpecObject_var& father);
  /// The nearest father that is a user-feature specification, in `specification`.
  static bool BelongsToUserFeatureSpec(const QORISpecObject_var& feature, QORISpecObject_var& specification);
  /// True when `owner` is one of the feature's fathers, at any level.
  static bool IsAggregatedBy(const QORISpecObject_var& feature, const QORISpecObject_var& owner);
  /// True when the feature's father holds it under another key than its feature list.
  static bool IsPrivatelyAggregated(const QORISpecObject_var& feature);
  /// True when `owner` holds the feature in its feature list.
  static bool IsPublicComponentOf(const QORISpecObject_var& feature, const QORISpecObject_var& owner);
  /// True when the feature's father is a part.
  static bool IsUnderPart(const QORISpecObject_var& feature);

  /// True when `child` is among the navigation children of `father`.
  static bool IsDirectGraphChild(const QORBaseUnknown_var& father, const QORBaseUnknown_var& child);
  /// Every object below `object` in the navigation tree, depth first, each before its own children.
  static QORListValQORBaseUnknown_var GetAllGraphChildren(const QORBaseUnknown_var& object);
  /// True when a feature that uses this one shows it below itself; that feature goes to `owner`.
  static bool IsCreatedOnTheFly(const QORISpecObject_var& feature, QORISpecObject_var& owner);
  /// Appends to `features` the 3D elements shown below the feature that it aggregates; true when any was.
  static bool ContainsOnTheFlyFeatures(const QORISpecObject_var& feature, QORListValQORISpecObject_var& features);
  /// The nearest father that is a public body or set; null when none.
  static QORISpecObject_var GetFirstPublicToolFather(const QORISpecObject_var& feature);

  /// True when walking up from `object` as the tree shows it reaches `delimiting` before leaving the part.
  static bool IsInTreeDelimitation(const QORBaseUnknown_var& delimiting, const QORBaseUnknown_var& object);
  /// The first node where the two features meet in the tree: S_OK, or S_FALSE when it is `second` because
  /// `first` lies in its tree; E_INVALIDARG for a null feature, E_FAIL when they do not meet.
  static HRESULT GetFirstCommonGraphNode(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                         QORISpecObject_var& node);
  /// S_OK when the feature itself may become the in-work object, S_FALSE with `object` the one to set in
  /// work instead; E_INVALIDARG for a null feature, E_FAIL when there is none.
  static HRESULT CanBeSetInWork(const QORISpecObject_var& feature, QORISpecObject_var& object);

  /// The one result of the user feature whose specification aggregates the feature.
  static HRESULT GetAssociatedUserFeatureResult(const QORISpecObject_var& feature, QORISpecObject_var& result);
  /// The user-feature specification that the feature, a result, links to.
  static HRESULT IsANonSharedUserFeatureResult(const QORISpecObject_var& feature, QORISpecObject_var& result);

  /// A public solid datum: a shown solid that is no shape feature and takes no input.
  static bool IsAPublicSolidDatum(const QORBaseUnknown_var& object);
  /// An element, output or constraint of a sketch, or an object owned publicly by one.
  static bool IsSketchElement(const QORBaseUnknown_var& object);
  /// True when the object is shown.
  static bool IsVisible(const QORBaseUnknown_var& object);
};
