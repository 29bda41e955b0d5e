#pragma once
// The delegation switches of the B-rep mode library, each read once a process from the environment
// variable of its name: defined is on.

class QORZvrDelegateFLAGS {
 public:
  QORZvrDelegateFLAGS() = delete;

  /// Result-out features are found through their convergence (`QORZvlGNServices::GetFeatRO_or_ROC`).
  static int DELEGATE_CONVERGENCE_VDQ();
  /// New delegates get the best contract for their target, a dynamic one turning selecting where it cannot
  /// hold.
  static int ACTIVE_NEW_DELEGATE();
  /// New delegates name their targets robustly (naming mode 2 instead of 1).
  static int ACTIVE_ZV_ROBUST_NAMING();
  /// Whole features, not only sub-elements of results, may be given delegates.
  static int ACTIVE_FTR_DELEGATE();
  /// Contracts available on features are computed for them.
  static int ACTIVE_FTR_CONTRACTS();
  /// The initial level of a designation is found from its selector.
  static int ACTIVE_INITIAL_BY_SELECTOR();
  /// Existing delegates are looked up under every configuration their targets were designated with.
  static int ACTIVE_PERFO_GET_EXISTING_FUNCTIONCALLS();
  /// Dynamic contracts are computed in sheet-metal parts shown from their B-rep data as in any part.
  static int DELEGATE_CONVERGENCE_TWB();
};
