// The parent side of the relations analysis: the parents of an element, of a block, of a list and of the
// body of a boolean operation, and the parents that nobody but the removed features uses.

#include "Host/Documents/QORICCPable.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Knowledge/QORKnqParmServices.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIRelationAnalyse.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Kivaform/QORZvrReplace/src/QORMcoRelationsSupport.h"

using namespace QORMcoRelations;

namespace {

constexpr int kDirect = 1;
constexpr int kAll = -1;

/// The parents that an element's answer to an interface gives through its direct-parents query; false when
/// the answer is no structure analysis of either form.
bool ParentsThroughInterface(QORBaseUnknown* implementation, const QORIID& iid, QORListValQORBaseUnknown_var& parents) {
  const QORBaseUnknown_var object = QORQueryAnswerer(implementation, iid.Name());
  if (!object) return false;
  QORListValQORBaseUnknown_var found;
  if (const auto analysis = As<QORIStructureAnalyse>(object))
    analysis->AnalyseDirectParents(kEveryObject, found);
  else if (const auto used = As<QORIZviUseStructureAnalyse>(object))
    used->GetDirectParents(kEveryObject, found);
  else
    return false;
  parents.Append(found);
  return true;
}

/// All parents through the structure analysis; a host error raised inside leaves what it had delivered.
void AppendAllParents(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& parents) {
  QORListValQORBaseUnknown_var found;
  AskStructure(element.Get(), &QORIStructureAnalyse::AnalyseParents, kEveryObject, found);
  parents.Append(found);
}

/// A parent that cut and paste refuses to take along.
bool RefusesCutPaste(const QORBaseUnknown_var& parent) {
  const auto ccp = As<QORICCPable>(parent);
  if (!ccp) return false;
  int allowed = 1;
  QORUnicodeString message;
  ccp->CanBeRemovedWith(QORListValQORBaseUnknown_var(), allowed, message);
  return allowed == 0;
}

bool DrivesRelations(const QORBaseUnknown_var& parent) {
  const auto relations = QORKnqParmServices::ImpactedRelations(parent.Get(), 1);
  return relations && !relations->IsEmpty();
}

/// A plane of the part's own frame, which no removal takes along. It is looked up in the plane's own part,
/// which is the analysed element's for every parent in one part, so that no other analysis built meanwhile
/// (on another part, or on an element that is no mechanical feature) can change the answer.
bool IsAReferencePlane(const QORBaseUnknown_var& parent) {
  if (!IsOfLateType(parent.Get(), "WFSPlane")) return false;
  const auto feature = As<QORIMechanicalFeature>(parent);
  const auto part = feature ? As<QORIPrtPart>(feature->GetPart()) : QORIPrtPart_var();
  return part && part->GetReferencePlanes().Locate(As<QORISpecObject>(parent));
}

/// Every direct child of the parent is already going away.
bool OnlyUsedBy(const QORBaseUnknown_var& parent, const QORListValQORBaseUnknown_var& removal) {
  QORListValQORBaseUnknown_var children;
  if (const QORBaseUnknown_var implementation = ImplementationOf(parent.Get()))
    QORMcoRelationsAnalyse::AllChildrenFromElement(implementation, children, kDirect, 0);
  for (const QORBaseUnknown_var& child : children)
    if (!removal.Locate(child)) return false;
  return true;
}

}  // namespace

HRESULT QORMcoRelationsAnalyse::AllParents(QORListValQORBaseUnknown_var& parents, int depth, int,
                                           const QORIID* interfaceId) {
  if (!element_) return E_FAIL;
  if (interfaceId && ParentsThroughInterface(element_.Get(), *interfaceId, parents)) return S_OK;
  if (depth != kDirect && depth != kAll) return E_FAIL;
  QORListValQORBaseUnknown_var found;
  const HRESULT asked =
      AskStructure(element_.Get(),
                   depth == kAll ? &QORIStructureAnalyse::AnalyseParents : &QORIStructureAnalyse::AnalyseDirectParents,
                   kEveryObject, found);
  parents.Append(found);
  // A query that raised still counts: only a missing analysis fails.
  return As<QORIStructureAnalyse>(element_) ? S_OK : asked;
}

HRESULT QORMcoRelationsAnalyse::AllParentsFromList(const QORListValQORBaseUnknown_var& inputs,
                                                   QORListValQORBaseUnknown_var& parents, int depth) {
  for (const QORBaseUnknown_var& input : inputs)
    if (input) QORMcoRelationsAnalyse(input.Get()).AllParents(parents, depth, 0, nullptr);
  parents.RemoveDuplicates();
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::AllParentsFromBlock(QORListValQORBaseUnknown_var& parents, int depth, int option,
                                                    const QORIID* interfaceId) {
  QORListValQORBaseUnknown_var federators;
  QORListValQORBaseUnknown_var block;
  AppendElementsAndFederator(
      element_, federators, block,
      QORZvrLevelManagerCommon::ZVR_AGGPRIV_DELETE_USELESS() ? ElementsAndComponents : ElementsOnly);
  for (const QORBaseUnknown_var& member : block)
    QORMcoRelationsAnalyse(member.Get()).AllParents(parents, depth, option, interfaceId);
  parents.RemoveValue(element_);
  RemoveEvery(parents, block);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::AllParentsWithBody(QORListValQORBaseUnknown_var& parents) {
  if (!As<QORIStructureAnalyse>(element_)) return S_OK;
  AppendAllParents(element_, parents);
  GetParentsOfBodyOfBoolean(element_, parents);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::GetParentsOfBodyOfBoolean(QORBaseUnknown_var element,
                                                          QORListValQORBaseUnknown_var& parents) {
  const auto boolean = As<QORIPrtBooleanOperation>(element);
  const auto body = boolean ? boolean->GetBody() : QORISpecObject_var();
  const bool isTool = body && QORQueryAnswerer(body.Get(), "QORIMechanicalTool");
  QORListValQORISpecObject_var components;
  if (const auto view = isTool ? As<QORIUserViewComponents>(body) : QORIUserViewComponents_var())
    view->ListViewComponents("QORIShapeFeatureBody", components);
  for (const QORISpecObject_var& component : components) {
    const QORBaseUnknown_var shape = component;
    if (!As<QORIStructureAnalyse>(shape)) continue;
    AppendAllParents(shape, parents);
    parents.Append(shape);
  }
  parents.RemoveDuplicates();
  return isTool ? S_OK : E_FAIL;
}

HRESULT QORMcoRelationsAnalyse::NonSharedParents(const QORListValQORBaseUnknown_var& accepted,
                                                 QORListValQORBaseUnknown_var& removal, int depth, int option,
                                                 int checkCutPaste, int checkRelations) {
  if (!element_) return E_FAIL;
  QORListValQORBaseUnknown_var parents;
  AllParents(parents, kDirect, option, nullptr);
  for (const QORBaseUnknown_var& parent : parents) {
    if (IsAReferencePlane(parent)) continue;
    if (accepted.Locate(parent)) {
      removal.Append(parent);
      continue;
    }
    if (removal.Locate(parent)) continue;
    if (checkCutPaste && RefusesCutPaste(parent)) continue;
    if (checkRelations && DrivesRelations(parent)) continue;
    if (!parent || !OnlyUsedBy(parent, removal)) continue;
    removal.Append(parent);
    if (depth == kAll)
      QORMcoRelationsAnalyse(parent.Get())
          .NonSharedParents(accepted, removal, depth, option, checkCutPaste, checkRelations);
  }
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::NonSharedParentsFromList(const QORListValQORBaseUnknown_var& inputs,
                                                         QORListValQORBaseUnknown_var& parents, int depth, int option,
                                                         int checkCutPaste, int checkRelations) {
  parents.Append(inputs);
  QORListValQORBaseUnknown_var federators;
  QORListValQORBaseUnknown_var elements;
  for (const QORBaseUnknown_var& input : inputs) {
    if (!input) continue;
    QORMcoRelationsAnalyse(input.Get())
        .NonSharedParents(QORListValQORBaseUnknown_var(), parents, depth, option, checkCutPaste, checkRelations);
    AppendElementsAndFederator(input, federators, elements, ElementsOnly);
  }
  RemoveEvery(parents, elements);
  RemoveEvery(parents, federators);
  parents.RemoveDuplicates();
  RemoveEvery(parents, inputs);
  return S_OK;
}
