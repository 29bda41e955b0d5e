#pragma once
// A feature whose type could not be loaded is kept by the feature modeler under one of four back-up types
// ("FeatureBackUpGeoElem3D", "FeatureBackUpMechaElem", "FeatureBackUpMechaSet", "FeatureBackUpWFSTool"). It
// keeps the attributes its own type wrote and none of its behaviour. These tests tell, from those attributes
// alone, what the feature was: a mechanical shape feature, an instance of a user-defined feature, a
// wireframe-and-surface feature, a mechanical element or set, or a geometrical set. Every back-up answer
// rests on them.
//
// Each test answers S_OK for yes, S_FALSE for no and E_FAIL when the feature has no keyed attribute access.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrBackUp {
 public:
  QORZvrBackUp() = default;
  QORZvrBackUp(const QORZvrBackUp&) {}
  QORZvrBackUp& operator=(const QORZvrBackUp&) { return *this; }

  /// The key of the attribute that plays the part of the result in: `MaResultIN`, or "UdfShapeIn" of a
  /// user-defined feature that behaves as a shape feature. Empty when none.
  static QORISpecAttrKey_var GetInAttribute(const QORBaseUnknown_var& feature);
  /// The key of the attribute that plays the part of the result out: `MaResultOUT`, or a valued
  /// "UdfShapeOut". Empty when none.
  static QORISpecAttrKey_var GetOutAttribute(const QORBaseUnknown_var& feature);
  /// A feature with "FeatureType", or with "Activity2" (which then receives a "FeatureType" of 1). `type`, when
  /// given and known, is 1 for a feature that modifies its main input ("FeatureType" 2), else 0.
  static HRESULT IsAWFSFeature(const QORBaseUnknown_var& feature, QORIInputDescription::FeatureType* type);
  /// A feature that answers `QORIWFSTool`; never E_FAIL.
  static HRESULT IsAWFSTool(const QORBaseUnknown_var& feature);
  /// A back-up mechanical element or set.
  static HRESULT IsAMechanicalElementFeatureOrSet(const QORBaseUnknown_var& feature);
  /// A feature with a `MaResultIN` key, valued or not; `master`, when given, gets the master feature of the
  /// feature that the input designates, when there is one.
  static HRESULT IsAMechanicalShapeFeature(const QORBaseUnknown_var& feature, QORBaseUnknown_var* master);
  /// A feature with a "UdfShapeFeature" key; `isShape` is 1 when its value is set and not 0. For a shape,
  /// `master` gets the master feature of what "UdfShapeIn" designates.
  static HRESULT IsAnUDF(const QORBaseUnknown_var& feature, unsigned char& isShape, QORBaseUnknown_var* master);
  /// Whether the feature is of a kind the back-up answers know: the first of the tests above that does not
  /// answer S_FALSE.
  static HRESULT IsManaged(const QORBaseUnknown_var& feature);
};

/// The condition of the shape-feature bindings on back-up features: 1 for the five shape interfaces asked of
/// a former mechanical shape feature or of a user-defined feature that behaves as one, else 0.
extern "C" int QORZvrShapeFeatureBodyPreCond(QORBaseUnknown* object, const QORIID& iid);
