#pragma once
// Procedural questions on features: their masters, the features whose results stand for them, and the tools
// (bodies) that hold them.

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"

class QORMfProceduralServices {
 public:
  QORMfProceduralServices() = delete;

  /// The feature whose result absorbs `feature` (type 0: the procedural master); empty when none.
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature, int type);
  /// The feature whose result stands for this one, deactivated features skipped.
  static QORISpecObject_var GetFeatResultOut(const QORISpecObject_var& feature, int unchanged);
  /// The same, deactivated features taken into account.
  static QORISpecObject_var GetFeatResultOutConsideringDeactivatedFeature(const QORISpecObject_var& feature,
                                                                          int unchanged);
  /// 1 when the master feature of that type is the feature itself.
  static unsigned char IsMasterFeature(const QORISpecObject_var& feature, int type);
  /// The mechanical tool that holds the feature (the feature itself when it is one); empty when none.
  static QORISpecObject_var GetMechanicalTool(const QORISpecObject_var& feature, unsigned char flag = 0);
  /// The result attribute of the feature's tool; empty without tool.
  static QORISpecAttribute_var GetMechanicalToolAttrResultOUT(const QORISpecObject_var& feature);
  /// 1 when both features lie in one tool (or are one feature, or share their master).
  static unsigned char IsSameTools(const QORISpecObject_var& first, const QORISpecObject_var& second);
  static unsigned char IsSameTools(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                   QORISpecObject_var& firstTool, QORISpecObject_var& secondTool);
  /// 1 when the feature takes in a solid and gives out its result in place of it.
  static unsigned char HasResultInOutBehavior(const QORISpecObject_var& feature);
};
