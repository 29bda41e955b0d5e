#pragma once
// The feature type of a feature (creation or modification) as an attribute stores it.
//
// Stored form: the integer attribute "FeatureType", 1 for creation and 2 for modification. A feature that
// has the modification-result attribute ("ResultOUT") is a modification whatever "FeatureType" holds.

#include "Host/Modeler/Structure/QORIInputDescription.h"

class QORZvrFeatureAttributes {
 public:
  using FeatureType = QORIInputDescription::FeatureType;
  /// The type answered when none is known.
  static constexpr int kUnknownFeatureType = -1;

  QORZvrFeatureAttributes() = delete;

  /// 0 creation, 1 modification; -1 and E_FAIL when nothing says.
  static HRESULT GetFeatureType(const QORBaseUnknown_var& feature, FeatureType& type);
  /// Stores 0 creation or 1 modification, adding "FeatureType" when missing; a modification-result
  /// feature only accepts modification, and writes nothing.
  static HRESULT SetFeatureType(const QORBaseUnknown_var& feature, const FeatureType& type);
};
