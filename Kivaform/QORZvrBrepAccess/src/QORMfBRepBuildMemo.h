#pragma once
// What one build of a B-rep feature reads again and again: its decoded flag word, its internal graph and its
// software configuration. The build asks for them from the resolution, the internal body and the internal
// scope alike; while it runs on a thread, each is read once and kept for as long as it holds.

#include <optional>

#include "Kivaform/QORZvrBrepAccess/QORMfBRepFlagWord.h"

class QORBaseUnknown;
class QORBrpGraph;
class QORMfBRep;
class QORSoftwareConfiguration;

/// The feature's B-rep version as `QORMfBRep::GetBRepVersion` reads it from `configuration`, the one the
/// feature's `GetConfiguration` gives now (null when it gives none).
double QORMfBRepVersionOf(QORMfBRep& feature, QORSoftwareConfiguration* configuration);

class QORMfBRepBuildMemo {
 public:
  /// Opens the memo of the feature's build on this thread; builds nest, each with its own.
  explicit QORMfBRepBuildMemo(const QORMfBRep& feature);
  ~QORMfBRepBuildMemo();
  QORMfBRepBuildMemo(const QORMfBRepBuildMemo&) = delete;
  QORMfBRepBuildMemo& operator=(const QORMfBRepBuildMemo&) = delete;

  /// The memo of the innermost build of the feature running on this thread, or null.
  static QORMfBRepBuildMemo* Of(const QORMfBRep& feature);
  /// Forgets the flag word that every running build of the feature on this thread read: the word changed.
  static void ForgetFields(const QORMfBRep& feature);
  /// Forgets the configuration that every running build of the feature on this thread took: the feature's
  /// own changed.
  static void ForgetConfiguration(const QORMfBRep& feature);

  /// The decoded flag word, once read.
  std::optional<QORMfBRepFlagFields> fields;
  /// The internal graph, once found; a build that finds none looks again.
  QORBrpGraph* graph = nullptr;
  /// The configuration the build took, held by the build, while the feature's `GetConfiguration` would give
  /// one of the same levels: from the build's start, through a resolution that nothing came between, to the
  /// rebuild of the internal scope, whose first reading of the version takes it. Null otherwise.
  QORSoftwareConfiguration* configuration = nullptr;

 private:
  const QORBaseUnknown* feature_;
  QORMfBRepBuildMemo* outer_;
};
