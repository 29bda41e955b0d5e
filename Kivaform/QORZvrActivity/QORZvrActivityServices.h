#pragma once
// Activation and deactivation of features, and their activity.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORNotification;

class QORZvrActivityServices {
 public:
  /// Writes 1 into `active` for an active feature, 0 for an inactive one.
  static HRESULT ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active);
  static void ActivateFeature(const QORBaseUnknown_var& feature);
  static void InactivateFeature(const QORBaseUnknown_var& feature);
  /// 1 when the feature is inactive.
  static int IsInactiveFeature(QORBaseUnknown* feature);
  /// The feature's activity parameter.
  static HRESULT GetParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter);
  /// Finds or makes the activity parameter; with `subscribe` 1 its changes reach the feature.
  static HRESULT SetParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter, unsigned char subscribe);
  /// Activates or deactivates the feature as the changed parameter says.
  static void RespondingToChangeActivity(const QORISpecObject_var& feature, QORNotification* notification);
};
