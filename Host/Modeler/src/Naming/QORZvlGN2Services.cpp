// Completion of a naming scope with the nodes of its body's domains.

#include "Host/Modeler/Naming/QORZvlGN2Services.h"

// Gives each listed domain a node in the scope, unless the scope already names it. Nodes that the
// source scope has for the domain are reused first; otherwise a generation node is created with
// the given fathers. `added` receives only nodes new to the scope, and objects that are not
// domains are skipped.
HRESULT QORZvlGN2Services::CompleteScopeWithDomains(int mode, QORBrpScope* scope, const QORBody_var& body,
                                                    const QORListValQORBaseUnknown_var& domains,
                                                    const QORListPtrQORBrpObject& fathers, QORRawCollint ranks,
                                                    QORBrpScope* source, QORListPtrQORBrpObject& added) {
  (void)mode;
  (void)ranks;
  if (!scope || !body) return E_FAIL;
  const QORListPtrQORDomain bodyDomains = body->GetDomains();
  for (const auto& object : domains) {
    auto* domain = dynamic_cast<QORDomain*>(object.Get());
    if (!domain) continue;
    QORListPtrQORBrpObject named;
    if (scope->FindNodesAssociatedToObject(object, named)) continue;
    if (source && source->FindNodesAssociatedToObject(object, named)) {
      for (QORBrpObject* node : named)
        if (scope->AddToScope(node)) added.Append(node);
      continue;
    }
    QORBrpObject* node = scope->CreateNode();
    node->SetTopologyType(1);
    node->SetReportNodeType(QORReportNodeType::Generation);
    // The label is the domain's rank in the body, not in `domains`: the body's second domain,
    // listed alone, is labelled "2".
    node->SetLabel(std::to_string(bodyDomains.Locate(domain)));
    for (QORBrpObject* father : fathers) node->AddFather(father);
    scope->AssociateNode(node, object);
    added.Append(node);
  }
  return S_OK;
}
