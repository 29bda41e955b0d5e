// The nodes that carry the same key as a node in the result of a feature.

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

/// The naming objects that the selector of the node's first cell, decoded in the element's scope, finds
/// there; the selector goes back to its access whatever happens.
void NodesOfOwnSelector(const QORIGeometricalElement_var& element, QORBrpObject* node, QORBrpScope* scope,
                        QORListPtrQORBrpObject& nodes) {
  const QORIBRepAccess_var access = QORBRepDecode(QORMfGNServices::GetFirstCell(node), element);
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) return;
  QORZvrHandedSelector selector(*priv, priv->GetSelector());
  try {
    QORMfBRepResolve::ResolveBrpObjects(selector, scope, nodes);
  } catch (const QORError&) {
    selector.GiveBack();
    throw;
  }
  selector.GiveBack();
}

}  // namespace

void QOREtiquetteServices::GetSimilarKeyNodes(const QORISpecObject_var& feature, QORBrpObject* node,
                                              QORListPtrQORBrpObject& nodes) {
  if (!node) return;
  const QORISpecObject_var initial =
      QORMfGNServices::GetInitialFeature(node, MfNodeModification, MfFathersOrSons_InitialOnly);
  const auto element = As<QORIGeometricalElement>(feature);
  if (!initial || !element) return;
  QORBrpScope* scope = element->GetScope();
  QORListPtrQORBrpObject working;
  if (initial == feature) {
    NodesOfOwnSelector(element, node, scope, working);
  } else if (const auto behaviour = As<QORIMfResultBehaviour>(initial)) {
    behaviour->GetSimilarKeyNodes(node, working);
  }
  if (working.IsEmpty()) return;
  QORRawCollint counts;
  QORMfGNServices::UnGroup(working, scope, nodes, counts);
}
