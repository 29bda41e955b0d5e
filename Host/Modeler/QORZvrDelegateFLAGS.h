#pragma once
// The delegation switches of the B-rep mode library, each read once a process from the environment
// variable of its name: defined is on.

class QORZvrDelegateFLAGS {
 public:
  QORZvrDelegateFLAGS() = delete;

  /// Result-out features are found through their convergence (`QORZvlGNServices::GetFeatRO_or_ROC`).
  static int DELEGATE_CONVERGENCE_VDQ();
};
