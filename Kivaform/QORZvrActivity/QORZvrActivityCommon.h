#pragma once
// What the activity services and the activation interfaces share: the reading of an activity parameter,
// the announcement of a change of activity, and the mark of a feature whose activity is being changed.

#include "Host/Knowledge/QORIKnqParm.h"

namespace QORZvrActivity {

/// True when the parameter holds the boolean true.
bool IsTrue(const QORIKnqParm_var& parameter);
/// Tells the notifier of the feature (of its base, for an extension) that it is now active (1) or not (0).
void NotifyActivity(const QORBaseUnknown_var& feature, int active);

/// Holds the feature in the processed-feature list for as long as it lives, whatever leaves the scope.
class ProcessedScope {
 public:
  explicit ProcessedScope(QORBaseUnknown* feature);
  ~ProcessedScope();
  ProcessedScope(const ProcessedScope&) = delete;
  ProcessedScope& operator=(const ProcessedScope&) = delete;

 private:
  QORBaseUnknown* feature_;
};

}  // namespace QORZvrActivity
