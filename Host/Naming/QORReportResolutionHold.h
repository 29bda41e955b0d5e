#pragma once
// Several questions to one selector about one scope, answered from one resolution.

#include <memory>

class QORReportSelect;
class QORBrpScope;

/// While it lives, the selector it was made for answers every question about its scope (cells,
/// orientations, support nodes, followed nodes) from the resolution that the first question makes: for a
/// caller that asks several of them about one element with nothing changed in between. A question that
/// fails keeps nothing, so the next one resolves again. Holds do not nest: one made while another lives
/// holds nothing.
class QORReportResolutionHold {
 public:
  QORReportResolutionHold(const QORReportSelect* selector, const QORBrpScope* scope);
  /// A hold for the first selector that asks about the scope while it lives, for a caller that does not make
  /// the selector itself.
  explicit QORReportResolutionHold(const QORBrpScope* scope);
  ~QORReportResolutionHold();
  QORReportResolutionHold(const QORReportResolutionHold&) = delete;
  QORReportResolutionHold& operator=(const QORReportResolutionHold&) = delete;

  /// What the selectors read: the selector and scope held, and their resolution once made. The selector is
  /// null while a hold made for the scope alone waits for the first one to ask.
  struct Held {
    const QORReportSelect* selector = nullptr;
    const QORBrpScope* scope = nullptr;
    std::shared_ptr<const void> resolution;
  };
  static Held& Current();

 private:
  bool holding_ = false;
};
