#pragma once
// The release a document is being saved for. A save may target an earlier release of one of the two
// generations of the product ("Lumo" or "Teka"); release labels read "<product><generation>R<number>", as
// "VELOXLumoR24". Without a backward save, documents are saved for the running release.

#include "Host/Runtime/QORString.h"

class QORGnVersionManagement {
 public:
  /// What kind of backward save is asked.
  enum BackwardSave : int { None = 0, Lumo = 1, Teka = 2 };

  /// The release label that saves target: the backward one, else the running release.
  static QORString GetTargetedVersion();
  static int GetBackwardSaveMode();
  /// 1 when documents are saved for a release of the older generation (a Lumo backward save), which keeps
  /// colours per face rather than on naming nodes; 0 otherwise.
  static int IsQorback();
  /// Asks that documents be saved for `label` of the generation `mode`; None goes back to the running release.
  static void SetBackwardSave(int mode, const char* label);

  /// -1 when `label` is older than `reference`, 1 when newer, 0 when the same release. Releases of one
  /// generation compare by number; a Teka release is older than any Lumo release.
  static int Compare(const QORString& label, const QORString& reference);
  /// The number after the label's last "R"; -1 when there is none.
  static int ReleaseNumber(const QORString& label);
  /// The running release.
  static constexpr const char* Current = "VELOXLumoR34";
};

/// Sets a backward save for as long as it lives, then goes back to the running release.
class QORScopedBackwardSave {
 public:
  QORScopedBackwardSave(int mode, const char* label) { QORGnVersionManagement::SetBackwardSave(mode, label); }
  ~QORScopedBackwardSave() { QORGnVersionManagement::SetBackwardSave(QORGnVersionManagement::None, ""); }
  QORScopedBackwardSave(const QORScopedBackwardSave&) = delete;
  QORScopedBackwardSave& operator=(const QORScopedBackwardSave&) = delete;
};
