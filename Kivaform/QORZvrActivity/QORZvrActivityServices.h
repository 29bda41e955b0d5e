#pragma once
// Activation and deactivation of features, and their activity.
//
// A feature carries its activity through one of three carriers (the mechanical properties, the internal
// activation of imported and linked datums, or a knowledge activable); a solid keeps it in a knowledge
// boolean parameter linked from one of its attributes, to whose changes the feature subscribes. While a
// feature's activity is being changed it sits in the processed-feature list, and reads as active.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORNotification;
class QORIOsmExtension;

class QORZvrActivityServices {
 public:
  /// The identifier of the feature's activity carrier: S_OK, S_FALSE without carrier, E_FAIL.
  static HRESULT ActivityInterface(const QORBaseUnknown_var& feature, QORIID& carrier);
  /// Writes 1 into `active` for an active feature, 0 for an inactive one. S_FALSE when the feature's own
  /// activity does not count: callers then treat it as active.
  static HRESULT ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active);
  static HRESULT Activate(const QORBaseUnknown_var& feature);
  static HRESULT InActivate(const QORBaseUnknown_var& feature);
  /// Switches the feature through its carrier (1 activates), then warns the listeners of its dispatcher.
  static HRESULT ManageActivation(const QORBaseUnknown_var& feature, unsigned char activate);

  static void ActivateFeature(const QORBaseUnknown_var& feature);
  static void InactivateFeature(const QORBaseUnknown_var& feature);
  /// 1 when the feature is inactive.
  static int IsInactiveFeature(QORBaseUnknown* feature);
  /// The feature's activity parameter; `parameter` is only written when one is found.
  static HRESULT GetParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter);
  /// Finds or makes the activity parameter; with `subscribe` 1 its changes reach the feature.
  static HRESULT SetParameter(QORISpecAttrAccess_var access, QORIKnqParm_var& parameter, unsigned char subscribe);
  /// 2 normally, 1 when the feature's first out plug is linked to its first in plug (it is bypassed).
  static HRESULT GetActivityLevel(const QORBaseUnknown_var& feature, int& level);

  static void AddProcessedFeature(QORBaseUnknown* feature);
  static void RemoveProcessedFeature(QORBaseUnknown* feature);
  /// The 1-based position of the object in the processed-feature list, 0 when absent.
  static int LocateProcessedFeature(QORBaseUnknown* object);

  /// Activates or deactivates the feature as the changed parameter says.
  static void RespondingToChangeActivity(const QORISpecObject_var& feature, QORNotification* notification);
  /// Restores the out plugs parked by a deactivation.
  static HRESULT ReactWhenActivated(const QORBaseUnknown_var& feature);
  /// Parks the links of the feature's out plugs and lets its input run through them.
  static HRESULT ReactWhenInActivated(const QORBaseUnknown_var& feature);

  /// Marks an active solid of a part body to keep its result once deactivated; E_FAIL otherwise.
  static HRESULT SetSolidDeactivateWithResult(QORBaseUnknown_var solid);
  static HRESULT GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept);
  /// 1 with `finding` 1 for an inactive shape of an ordered body that absorbs a feature and has no result.
  static HRESULT IsValid(const QORBaseUnknown_var& feature, int& finding);

 private:
  static void GetBaseObject(const QORHandle<QORIOsmExtension>& extension, QORBaseUnknown_var& base);
};

/// Whether the activity services read the feature as inactive: ActivityStatus answers S_OK with 0. A feature
/// whose own activity does not count, or cannot be read, is not.
inline bool HasInactiveStatus(const QORBaseUnknown_var& feature) {
  unsigned char active = 1;
  return QORZvrActivityServices::ActivityStatus(feature, active) == S_OK && active == 0;
}

/// The public face of the activity services, for other libraries.
class QORIZviActivityServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviActivityServices);

 public:
  virtual HRESULT ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active) = 0;
  virtual HRESULT Activate(const QORBaseUnknown_var& feature) = 0;
  virtual HRESULT InActivate(const QORBaseUnknown_var& feature) = 0;
  virtual HRESULT SetSolidDeactivateWithResult(QORBaseUnknown_var solid) = 0;
  virtual HRESULT GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept) = 0;
  virtual HRESULT IsValid(const QORBaseUnknown_var& feature, int& finding) = 0;
};
using QORIZviActivityServices_var = QORHandle<QORIZviActivityServices>;
