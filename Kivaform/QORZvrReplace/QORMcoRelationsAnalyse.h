#pragma once
// What goes with elements that are removed, replaced or moved: their children, and the parents that only
// they use.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The relations analysis of the part's features, read from the aggregation tree and from the dependency
/// graph that each feature publishes through its structure analysis.
class QORMcoRelationsAnalyse {
 public:
  QORMcoRelationsAnalyse() = delete;

  /// Appends to `children` what depends on the inputs, and to `otherChildren` what depends only on the
  /// sub-elements aggregated below them; S_OK. May throw the host's errors.
  static HRESULT AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& children,
                                     QORListValQORBaseUnknown_var& otherChildren, int depth, int withAddedVolumes);
  /// Appends the inputs, then the parents of each input that no feature outside the inputs uses; S_OK. May
  /// throw the host's errors.
  static HRESULT NonSharedParentsFromList(const QORListValQORBaseUnknown_var& inputs,
                                          QORListValQORBaseUnknown_var& parents, int depth, int option,
                                          int checkCutPaste, int checkRelations);
};
