// What bodies and sets answer alike: the tools they hold, their external and published specifications,
// and whether an element may be pasted in or the tool deleted.

#include "Kivaform/MF0ROOT/QORMfBasicToolManage.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Gives bodies and sets their shared answers about content, external links, pasting and deletion.
// The listing methods work through the tool's children and return S_OK even when it offers none,
// while the paste and deletion checks answer 1 or 0 from rules held elsewhere.
QOR_REGISTER(QORMfBasicToolManage)
    .Kind(3)
    .Extends("MechanicalTool", "WFSTool", "HybridBody")
    .Answers<QORIBasicTool, QORIExternalView, QORIMechanicalCCP>();

namespace {
/// The check that moving a tool under another father asks for.
constexpr unsigned char kCheckOrdering = 1;
}  // namespace

HRESULT QORMfBasicToolManage::ListBasicTools(QORListValQORISpecObject_var& tools) {
  if (const auto children = As<QORIDescendants>(Identity()))
    tools.Append(children->GetDirectChildren(QORIBasicTool::InterfaceName()));
  return S_OK;
}

HRESULT QORMfBasicToolManage::GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                                        QORListValQORISpecObject_var& external) {
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return S_OK;
  // The cast needs no test, as the children were requested by this very interface.
  for (const auto& child : children->GetDirectChildren(QORIExternalView::InterfaceName()))
    As<QORIExternalView>(child)->GetExternalSpecifications(pointing, external);
  // What lies inside the tool at any depth is not external to it. The inner loop repeats because
  // one specification may be listed several times, including by the caller beforehand.
  for (const auto& inside : children->GetAllChildren(QORISpecObject::InterfaceName()))
    while (const int position = external.Locate(inside)) external.RemovePosition(position);
  return S_OK;
}

HRESULT QORMfBasicToolManage::GetPublishedSpecifications(QORListValQORISpecObject_var& published) {
  // Replaces the caller's list instead of adding to it, so earlier entries are dropped.
  published = QORListValQORISpecObject_var();
  return S_OK;
}

int QORMfBasicToolManage::IsElementValidForPaste(const QORPathElement_var& path) {
  if (!path) return 1;
  const auto father = path->GetElement(path->GetSize() - 1);
  if (As<QORIPrtPart>(father)) return 1;
  const auto rules = father ? As<QORIZviAggregationRules>(father) : QORIZviAggregationRules_var();
  // The rules must answer exactly S_OK; a missing father or one without rules refuses the paste.
  return rules && rules->CanMoveAndAggregate(QORBaseUnknown_var(Identity()), kCheckOrdering) == S_OK ? 1 : 0;
}

int QORMfBasicToolManage::CanBeDeleted(const QORListValQORISpecObject_var&) {
  // The part body is refused; any answer other than S_OK permits deletion.
  return QORZvrSetServices::IsThePartBody(QORBaseUnknown_var(Identity())) == S_OK ? 0 : 1;
}
