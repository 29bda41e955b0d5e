#pragma once
// The questions that other libraries, commands and the modeler's own classes ask of the part structure:
// which feature stands for an object, which solid of a body was last computed, which body or set holds a
// feature, what kind of set an object is, and how to name a feature after its fathers. No instances.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORIVisProperties.h"

class QORKivaServices {
 public:
  QORKivaServices() = delete;

  /// The mode of `GetLastUpdatedSolid`: only `KeepDeactivatedWithResult` changes what is found.
  enum ZVLastSolid { SkipDeactivated = 0, KeepDeactivatedWithResult = 1 };
  /// The mode of `QORMechForcePartToNotUpToDateStatus`: `ForceListOnly` processes the given list alone.
  enum ZVForce_Mode { ForceAll = 0, ForceListOnly = 1 };

  // QORKivaServicesSolids.cpp: the solids of a body.
  /// The last solid shape feature of the body's "_FtrList" that is in no update error, active (or, with
  /// `KeepDeactivatedWithResult`, deactivated with its result kept), and up to date, named or with a result;
  /// an empty handle when there is none.
  static QORISpecObject_var GetLastUpdatedSolid(const QORISpecObject_var& body, ZVLastSolid mode);
  /// The last feature whose result takes in the feature's: the last solid of its root set for a solid, the
  /// end of its absorbing chain (through the boolean operations that use it) for a shape. E_FAIL for none.
  static HRESULT GetLastAbsorbingFeatureForPDF(const QORISpecObject_var& feature, QORISpecObject_var& last);
  /// The outermost body whose result carries the feature's, through the boolean operations that consume the
  /// bodies above it. E_FAIL when there is none.
  static HRESULT GetHighestVisibleMechanicalTool(const QORISpecObject_var& feature, QORISpecObject_var& tool);

  // QORKivaServicesVisible.cpp: the feature shown in the specification tree for an object.
  /// The feature that the specification tree shows for the object: its visible representative, unless that
  /// is a functional body (then empty); for an internal feature the public feature that stands for it; for an
  /// axis system drawn in a 2D view section the section. Empty for an empty object.
  static QORISpecObject_var GetVisibleFeature(const QORISpecObject_var& feature);
  /// Appends the features whose results the document shows as bodies, of the lowest dimension asked (-1: any).
  /// E_FAIL for an empty feature, else S_OK, also when the document keeps no shown bodies.
  static HRESULT GetVisibleFeatures(const QORISpecObject_var& feature, QORListValQORISpecObject_var& features,
                                    short dimension);

  // QORKivaServicesProperties.cpp: the graphic properties of a face access.
  /// Writes graphic properties of a face access even when they duplicate those held. E_FAIL for no
  /// properties or properties of anything but a face access; a failed write gives its failure, any other S_OK.
  static HRESULT SetPropertiesAttWithoutCheck(const QORIVisProperties* properties, QORVisPropertiesValues& values,
                                              QORVisPropertyType type, int geometryType, unsigned int index,
                                              int option);

  // QORKivaServicesSets.cpp: kinds of sets, the geometrical set of a part, and the forwarded set services.
  /// The root set that holds the object.
  static QORISpecObject_var GetHighestPublicTool(const QORBaseUnknown_var& object, const QORBaseUnknown_var& reference);
  /// The geometrical set of a part: the set itself, the part's one public unordered set, or a new set under
  /// the part that gathers its unordered sets. Empty when the part has none.
  static QORISpecObject_var GetWFSToolFromPart(const QORISpecObject_var& feature, int keepOrdered);
  /// The feature that absorbs the object, or empty.
  static QORBaseUnknown_var GetInverseMainInput(const QORBaseUnknown_var& object);
  /// The features that absorb the object.
  static QORListValQORBaseUnknown_var GetInverseModified(const QORBaseUnknown_var& object);
  static HRESULT Activate(QORBaseUnknown_var& object);
  static HRESULT InActivate(QORBaseUnknown_var& object);
  static HRESULT ActivationStatus(const QORBaseUnknown_var& object, unsigned char& active);
  static HRESULT GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept);
  static HRESULT SetSolidDeactivateWithResult(QORBaseUnknown_var solid);
  static bool IsAGS(const QORBaseUnknown_var& object);
  static bool IsAWFSTool(const QORBaseUnknown_var& object);
  static bool IsPublicWFSTool(const QORBaseUnknown_var& object);
  static bool IsPrivateWFSTool(const QORBaseUnknown_var& object);
  static bool IsASurfacicTool(const QORBaseUnknown_var& object);
  static bool IsAnOGS(const QORBaseUnknown_var& object);
  static bool IsShapeBody(const QORBaseUnknown_var& object);
  static bool IsPublicShapeBody(const QORBaseUnknown_var& object);
  /// True for a set that is no ordered set; false when the set services cannot tell.
  static bool IsANonLinearTool(const QORBaseUnknown_var& object);
  static bool IsAMechanicalTool(const QORBaseUnknown_var& object);
  static bool IsASolidTool(const QORBaseUnknown_var& object);
  static bool IsAnHybridTool(const QORBaseUnknown_var& object);
  static bool IsPrivateTool(const QORBaseUnknown_var& object);

  // QORKivaServicesNames.cpp: the name of a feature relative to its fathers, or for a B-rep feature to its supports.
  /// The object's name after up to `depth` of its fathers (B-rep features: of their supports), joined by
  /// "/", the outermost first when `prepend` is set; with depth 0, the support and the object joined by "\".
  static QORUnicodeString GetRelativeDisplayName(const QORBaseUnknown_var& object, int depth, bool prepend);

  // QORKivaServicesConversion.cpp: converting a geometrical set into an ordered one.
  /// Orders the components of a geometrical set (mode 3: into `list` only) or converts the set into an
  /// ordered one (mode 2 through its feature list, other modes through its children), flattening nested sets
  /// when they prevent the sort; `message` tells what happened.
  static HRESULT SortListOfComponentsFor(const QORISpecObject_var& set, int mode, QORListValQORISpecObject_var& list,
                                         QORUnicodeString& message);

  // QORKivaServicesForce.cpp: features forced out of date, and the parent scopes of naming scopes cut.
  /// Marks the spec objects of the container (or, with `ForceListOnly`, the listed ones of its document) that
  /// have valued inputs as not up to date, with their extensions, and cuts their scopes' parent scopes.
  static void QORMechForcePartToNotUpToDateStatus(const QORIContainer_var& container, QORListPtrQORBaseUnknown* objects,
                                                  ZVForce_Mode mode);
  static void QORMechForcePartToNotUpToDateStatus(const QORIContainer_var& container,
                                                  QORListPtrQORBaseUnknown* objects);

  // QORKivaServicesShapeBody.cpp: a feature taken out of a shape body or validated in one.
  /// Takes a feature out of its body, first re-pointing its users to its main input inside an ordered root.
  static HRESULT RemoveFromShapeBody(const QORISpecObject_var& feature);
  /// After a feature was placed into a shape body, re-points the users of the features it modifies to it.
  /// The destination is not consulted; `modified`, when given, replaces the feature's own modified list.
  static HRESULT ValidateInsertInShapeBody(const QORISpecObject_var& feature, const QORBaseUnknown_var& destination,
                                           const QORListValQORBaseUnknown_var* modified);

 private:
  // QORKivaServicesNames.cpp
  static QORUnicodeString GetRelativeDisplayName_0(const QORBaseUnknown_var& object, bool prepend);
  static QORUnicodeString GetRelativeDisplayName_N(const QORBaseUnknown_var& object, int depth, bool prepend);
  static QORUnicodeString GetSimpleDisplayName(const QORISpecObject_var& object);
};
