/*
 * Finds the naming node that a scope associates with a topology, raising a null pointer error when
 * either is missing.
 */
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

QORBrpObject* QORMfBRepUtils::GetBrpObject(const QORTopology_var& topology, QORBrpScope* scope) {
  if (!topology) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, L"topo");
  if (!scope) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, L"scope");
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(QORBaseUnknown_var(topology.Get()), nodes);
  // Lists count from 1; of several nodes the first found is taken.
  return nodes.IsEmpty() ? nullptr : nodes[1];
}
