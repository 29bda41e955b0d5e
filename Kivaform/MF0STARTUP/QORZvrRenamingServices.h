#pragma once
// Renames features by the part's renaming rules.

#include "Host/Features/QORISpecObject.h"

/// Checks a feature's name against the renaming rules of its part, and renames it when they propose
/// another name. Renaming can be switched off for the whole process while a batch operation runs: one
/// `ReactivateRenaming` undoes any number of `DeactivateRenaming`.
class QORZvrRenamingServices {
 public:
  QORZvrRenamingServices() = delete;
  /// Renames the feature when the part's rules propose a name; `newName` receives it (empty when the rules
  /// accept the name). S_OK, S_FALSE after a proposal, or the rules' failure.
  static HRESULT CheckAndChangeFeatureName(const QORISpecObject_var& feature, QORUnicodeString& newName);
  /// S_OK when the rules accept `proposal` for the feature; S_FALSE with the name to use in `name`.
  static HRESULT CheckNameProposalForFeature(const QORISpecObject_var& feature, const QORUnicodeString& proposal,
                                             QORUnicodeString& name);
  static void DeactivateRenaming();
  static void ReactivateRenaming();
};
