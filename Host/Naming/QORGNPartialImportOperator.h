#pragma once
// Hands the result that one object of the graph holds over to another: the target gets a new scope of its
// own identifier on the source's body, listing the source's nodes, so that what a selector names in the
// source is found in the target. The filtering inputs are objects that the target's history does not show:
// a source or an ancestor scope made for one of them is seen through to its own parents.

#include <vector>

#include "Host/Naming/QORBrpGraph.h"

class QORGNPartialImportOperator {
 public:
  /// How the target takes the source's nodes: the one way this host has is to share them.
  enum Mode : int { ShareNodes = 0 };

  /// E_INVALIDARG for an empty source, target or graph, or a mode this host does not know.
  HRESULT InitPartialImportOperator(const QORIGnAssociatedObject_var& source, const QORIGnAssociatedObject_var& target,
                                    QORBrpGraph* graph, int mode);
  HRESULT SetListOfFilteringInputs(const QORListValQORIGnAssociatedObject_var& inputs);
  /// E_FAIL, the graph unchanged, before Init, or when the source has no scope or the target no identifier.
  HRESULT RunPartialImportOperator();
  /// The scope the last run made.
  QORBrpScope* GetResultScope() const { return result_; }

 private:
  bool IsFiltered(const QORBrpScope* scope) const;
  /// The parents the target's scope takes from `scope`: the scope itself, or its own when it is filtered.
  void CollectParents(QORBrpScope* scope, std::vector<QORBrpScope*>& parents) const;

  QORIGnAssociatedObject_var source_;
  QORIGnAssociatedObject_var target_;
  QORBrpGraph* graph_ = nullptr;
  std::vector<QORGnIdentifier> filtered_;
  QORBrpScope* result_ = nullptr;
};
