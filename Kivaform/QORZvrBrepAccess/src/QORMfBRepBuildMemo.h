#pragma once
// What one build of a B-rep feature reads again and again: its decoded flag word and its internal graph.
// The build asks for them from the resolution, the internal body and the internal scope alike; while it
// runs on a thread, each is read once and kept for the rest of it.

#include <optional>

#include "Kivaform/QORZvrBrepAccess/QORMfBRepFlagWord.h"

class QORBaseUnknown;
class QORBrpGraph;
class QORMfBRep;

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

  /// The decoded flag word, once read.
  std::optional<QORMfBRepFlagFields> fields;
  /// The internal graph, once found; a build that finds none looks again.
  QORBrpGraph* graph = nullptr;

 private:
  const QORBaseUnknown* feature_;
  QORMfBRepBuildMemo* outer_;
};
