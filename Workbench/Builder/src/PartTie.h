#pragma once
// What a part shares with the handles it hands out: its feature container while it is open, and how many
// times it was opened. The part keeps it through its reopenings, and lets it go when it closes.

#include <memory>

#include "Host/Documents/QORIContainer.h"

namespace Workbench {

struct PartTie : std::enable_shared_from_this<PartTie> {
  /// The part's feature container; empty once the part is closed.
  QORIContainer_var container;
  /// 1 for the part as it was made or first opened, one more at each reopening.
  int opening = 1;

  /// A tie of the part whose feature container that is: handles of what the container holds find it.
  static std::shared_ptr<PartTie> Of(const QORIContainer_var& partContainer);
  /// The tie of the open part whose container that is; empty when none.
  static std::shared_ptr<const PartTie> Find(const QORIContainer_var& container);

  /// The part, closed, was opened again into that container: the handles held from before take the objects of
  /// their names in it.
  void Reopened(const QORIContainer_var& partContainer);
  /// The part is closed: every handle held to it is refused from now on.
  void Close();
};

}  // namespace Workbench
