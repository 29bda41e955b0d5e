// The tool of the part that receives a pasted or new feature.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORApplicativeConfiguration.h"
#include "Host/Frame/QORZVRecordVersionPublic.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

QOR_REGISTER(QORMfPrtContCCP).Kind(2).Component("Kivaform").Extends("QORPrtCont").Answers<QORIPrtContCCPManagement>();

namespace {

constexpr QORZviSetStatus kAnySet = 0;

/// A body that holds no shape feature yet.
bool IsEmptyBody(const QORBaseUnknown_var& tool) {
  const auto body = As<QORIMechanicalTool>(tool);
  return body && !body->GetFirstShapeFeature();
}

/// A volume goes only into sets that may hold volumes: for older records, in a solid part-body
/// configuration, or when the element's result is one.
bool IsVolumeCase(const QORISpecObject_var& element) {
  if (QORZVRecordVersionPublic::IsRecordLE(3) || QORApplicativeConfiguration::IsSolidPartBodyConfigSet()) return true;
  return IsAVolume(element);
}

}  // namespace

QORIPrtPart_var QORMfPrtContCCP::Part() {
  const auto container = As<QORIPrtContainer>(Identity());
  return container ? As<QORIPrtPart>(container->GetPart()) : QORIPrtPart_var();
}

QORISpecObject_var QORMfPrtContCCP::AddFeatureInTool(const QORISpecObject_var& feature) {
  if (!feature) return {};
  if (QORISpecObject_var father = feature->GetFather())
    if (!As<QORIMf3DAxisSystem>(feature)) return father;
  if (!Part()) return {};
  return feature->IsSubTypeOf(MfSolidGeom) ? AddSolidInTool(feature) : AddGeometricalElementInTool(feature);
}

QORISpecObject_var QORMfPrtContCCP::AddSolidInTool(const QORISpecObject_var& solid) {
  const QORIPrtPart_var part = Part();
  if (!solid || !part) return {};
  const QORISpecObject_var tool = ToolForSolid(*part);
  if (!tool) return {};
  Aggregate(solid, tool);
  if (const auto access = As<QORISpecAttrAccess>(tool))
    if (const QORISpecAttrKey_var result = QORKeySetKivo::GetKeyMechanicalToolResultOUT(access))
      access->SetSpecObject(result, solid.Get());
  return tool;
}

QORISpecObject_var QORMfPrtContCCP::ToolForSolid(QORIPrtPart& part) {
  if (const QORBaseUnknown_var current = part.GetCurrentTool(); IsEmptyBody(current))
    return As<QORISpecObject>(current);
  if (const QORBaseUnknown_var main = part.GetMainTool(); IsEmptyBody(main)) return As<QORISpecObject>(main);
  const auto factory = As<QORIMechanicalRootFactoryPriv>(Identity());
  QORISpecObject_var body;
  if (!factory ||
      FAILED(factory->CreateBodyInDestination(QORUnicodeString(), As<QORISpecObject>(&part), 0, false, body)))
    return {};
  return body;
}

QORISpecObject_var QORMfPrtContCCP::AddGeometricalElementInTool(const QORISpecObject_var& element) {
  QORIPrtPart_var part = Part();
  if (!element || !part) return {};
  const bool external = As<QORIMechanicalImportInternal>(element) && As<QORIExternalLink>(element);
  const QORISpecObject_var tool =
      external ? BodyForExternalReferences(part) : ToolForElement(*part, IsVolumeCase(element));
  if (!tool) return {};
  Aggregate(element, tool);
  PlaceAtCurrentFeature(*part, tool, element);
  return tool;
}

QORISpecObject_var QORMfPrtContCCP::BodyForExternalReferences(QORIPrtPart_var& part) {
  if (QORISpecObject_var body = part->GetBodyForExternalReferences()) return body;
  const QORISpecObject_var body = NewGeometricalSet(*part);
  if (!body) return {};
  QORKivaInternalServices::SetBodyForExternalReferences(part, As<QORIBasicTool>(body));
  const QORUnicodeString name =
      QORMsgCatalog::BuildMessage("KivoNLS", "ExternalReferences", nullptr, 0, QORUnicodeString(L"ExternalReferences"));
  body->SetName(name);
  if (const auto alias = As<QORIAlias>(body)) alias->SetAlias(name);
  return body;
}

QORISpecObject_var QORMfPrtContCCP::ToolForElement(QORIPrtPart& part, bool volume) {
  const QORBaseUnknown_var current = part.GetCurrentTool();
  if (As<QORIWFSTool>(current) && !(volume && As<QORIMechanicalTool>(current))) return As<QORISpecObject>(current);
  const QORISpecObject_var external = part.GetBodyForExternalReferences();
  const auto children = As<QORIDescendants>(QORBaseUnknown_var(&part));
  if (children)
    for (const QORISpecObject_var& set :
         children->GetDirectChildren(volume ? QORIZviGeometricalSet::InterfaceName() : QORIWFSTool::InterfaceName()))
      if (set && set != external) return set;
  return NewGeometricalSet(part);
}

QORISpecObject_var QORMfPrtContCCP::NewGeometricalSet(QORIPrtPart& part) {
  const auto factory = As<QORIMechanicalRootFactory>(Identity());
  const QORISpecObject_var main = As<QORISpecObject>(part.GetMainTool());
  QORISpecObject_var set;
  if (!factory || !main || FAILED(factory->CreateGeometricalSet(QORUnicodeString(), main, set, QORMfAfterDestination)))
    return {};
  return set;
}

void QORMfPrtContCCP::PlaceAtCurrentFeature(QORIPrtPart& part, const QORISpecObject_var& tool,
                                            const QORISpecObject_var& element) {
  if (QORZvrSetServices::IsAnOrderedSet(QORBaseUnknown_var(tool), kAnySet) != S_OK) return;
  const auto children = As<QORIDescendants>(tool);
  const QORISpecObject_var current = part.GetCurrentFeature();
  if (!children || !current) return;
  int position = children->GetPosition(current);
  if (position == 0)
    if (const QORISpecObject_var father = current->GetFather()) position = children->GetPosition(father);
  if (position > 0) children->SetPosition(element, position);
}

void QORMfPrtContCCP::Aggregate(const QORISpecObject_var& feature, const QORISpecObject_var& tool) {
  const QORISpecObject_var father = feature->GetFather();
  if (!father) {
    if (const auto children = As<QORIDescendants>(tool)) children->Append(feature);
    return;
  }
  feature->ChangeFather(FeatureListKey(father), tool, FeatureListKey(tool));
  if (const auto notifier = As<QORIZVNotifier>(father)) notifier->IRemove(feature.Get());
  if (const auto notifier = As<QORIZVNotifier>(tool)) notifier->IAppend(feature.Get());
}
