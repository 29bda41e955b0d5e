// The hold that answers several questions to one selector from one resolution.

#include "Host/Naming/QORReportResolutionHold.h"

// Claims the one shared Held slot for a scope, with or without a selector, unless an outer hold
// already has it. Only the hold that claimed the slot clears it when it ends.
QORReportResolutionHold::QORReportResolutionHold(const QORReportSelect* selector, const QORBrpScope* scope) {
  Held& held = Current();
  if (held.scope || !selector || !scope) return;
  held.selector = selector;
  held.scope = scope;
  holding_ = true;
}

// The selector stays null here, for HeldResolution to fill.
QORReportResolutionHold::QORReportResolutionHold(const QORBrpScope* scope) {
  Held& held = Current();
  if (held.scope || !scope) return;
  held.scope = scope;
  holding_ = true;
}

QORReportResolutionHold::~QORReportResolutionHold() {
  if (holding_) Current() = Held();
}

QORReportResolutionHold::Held& QORReportResolutionHold::Current() {
  static Held held;
  return held;
}
