#pragma once
// The stored flag word of a B-rep feature, turned into its kind, its super-B-rep mode and its featurize-mode
// word and back. The B-rep features and the sub-element features both store this word; they share these
// functions without sharing a base.

#include <cstdint>

#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"

/// What a stored word turned out to be.
enum QORMfBRepFlagWordForm : int { MfFlagWordForm = 1, MfLegacyIntegerForm = 2 };

/// The decoded content of a stored flag word.
struct QORMfBRepFlagFields {
  int kind = MfNoBRepType;
  std::uint32_t superBRepMode = 0;
  std::uint32_t featurizeMode = 0;
};

class QORMfBRepFlagWord {
 public:
  QORMfBRepFlagWord() = delete;

  /// The word that stores `kind`, `superBRepMode` and the fields of `featurizeMode`. A default support kind
  /// is stored as `defaultSupportType` (the kind's own default) maps; a value outside 0, 1, 2 and 4 stores
  /// the default support flag. Never fails.
  static std::uint32_t Encode(int kind, std::uint32_t superBRepMode, std::uint32_t featurizeMode,
                              int defaultSupportType);

  /// Reads a stored word into `fields`. A word without kind, body or build-error flag is a legacy integer
  /// of an older release; one of 32 or more cannot be read and raises an internal error, leaving `fields`
  /// as they were.
  static QORMfBRepFlagWordForm Decode(std::uint32_t word, QORMfBRepFlagFields& fields);
};
