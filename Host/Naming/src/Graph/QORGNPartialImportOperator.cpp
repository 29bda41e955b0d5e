// The partial import operator: hands one object's result to another, with a filter on the inputs.

#include "Host/Naming/QORGNPartialImportOperator.h"

#include <algorithm>

// Gives the target object a new scope in the graph that takes the associated objects and nodes of
// the source's scope and hangs below the nearest scopes the filter lets through. Initialisation
// has to succeed before a run, which works on the objects and graph stored there, while the filter
// list can be replaced between runs. A refused initialisation leaves the stored values as they
// were.
HRESULT QORGNPartialImportOperator::InitPartialImportOperator(const QORIGnAssociatedObject_var& source,
                                                              const QORIGnAssociatedObject_var& target,
                                                              QORBrpGraph* graph, int mode) {
  if (!source || !target || !graph || mode != ShareNodes) return E_INVALIDARG;
  source_ = source;
  target_ = target;
  graph_ = graph;
  return S_OK;
}

HRESULT QORGNPartialImportOperator::SetListOfFilteringInputs(const QORListValQORIGnAssociatedObject_var& inputs) {
  filtered_.clear();
  for (const auto& input : inputs) {
    QORGnIdentifier identifier;
    if (input && SUCCEEDED(input->GetGNIdentifier(identifier))) filtered_.push_back(identifier);
  }
  return S_OK;
}

HRESULT QORGNPartialImportOperator::RunPartialImportOperator() {
  result_ = nullptr;
  QORGnIdentifier identifier;
  if (!graph_ || FAILED(target_->GetGNIdentifier(identifier))) return E_FAIL;
  QORBrpScope* source = graph_->FindScope(source_);
  if (!source) return E_FAIL;
  std::vector<QORBrpScope*> parents;
  // Collected before any scope is deleted, while the links above the source are still whole.
  CollectParents(source, parents);

  // The target has one result: its earlier scopes go, as a store would have them go.
  QORListPtrQORBrpScope earlier;
  graph_->FindActivesScopes(identifier, earlier);
  // The source scope is spared even if it carries the target's identifier, because its objects and
  // nodes are read below.
  for (QORBrpScope* old : earlier)
    if (old != source) graph_->DeleteScope(old);

  QORBrpScope* scope = graph_->CreateScope(identifier);
  for (int position = 1; position <= source->GetNbAssociatedObjects(); ++position)
    scope->AddAssociatedObject(source->GetAssociatedObject(position));
  for (QORBrpObject* node : source->GetNodes(QORBrpScope::All)) scope->AddToScope(node);
  for (QORBrpScope* parent : parents) scope->AddScopeParent(parent);
  graph_->LetGoResultsBefore(*scope);
  result_ = scope;
  return S_OK;
}

bool QORGNPartialImportOperator::IsFiltered(const QORBrpScope* scope) const {
  return std::find(filtered_.begin(), filtered_.end(), scope->GetIdentifier()) != filtered_.end();
}

// An unfiltered scope stands for itself, so an unfiltered source becomes the parent of the new
// scope. A filtered one is replaced by its own parents: with S and P filtered, S under P and Q,
// and P under R, the result is R, Q.
void QORGNPartialImportOperator::CollectParents(QORBrpScope* scope, std::vector<QORBrpScope*>& parents) const {
  if (!IsFiltered(scope)) {
    if (std::find(parents.begin(), parents.end(), scope) == parents.end()) parents.push_back(scope);
    return;
  }
  for (QORBrpScope* parent : scope->GetListScopesParents()) CollectParents(parent, parents);
}
