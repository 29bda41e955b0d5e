// The knowledge types of features and datums.

#include "Kivaform/KnowledgeIntegration/QORZvInstanceMFExt.h"

#include "Host/Features/QORISpecEvents.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviOrderedGeometricalSet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Kivaform/KnowledgeIntegration/QORZvrKnqServicesPrivate.h"

QOR_REGISTER(QORZvInstanceMFExt)
    .Kind(2)
    .Base("QORKnqInstanceAdapter")
    .Extends("MechanicalFeature", "MechanicalPart", "MechanicalTool", "WFSTool", "HybridBody")
    .Component("Kivaform")
    .Answers<QORIInstance>();
QOR_REGISTER(QORMf3DDatumExt)
    .Kind(2)
    .Base("QORKnqInstanceAdapter")
    .Extends("3DDatum")
    .Component("Kivaform")
    .Answers<QORIInstance>();

QORIType_var QORZvFindTypeLoadingPackage(const char* name) {
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return {};
  QORIType_var type;
  if (FAILED(dictionary->FindType(QORUnicodeString(name), type))) {
    // Loading the library declares the package "Kivaform".
    QORParmDictionary::LoadLibraryW("QORZvAddTypeLibrary");
    dictionary->FindType(QORUnicodeString(name), type);
  }
  return type;
}

const char* QORZvInstanceMFExt::TypeName() {
  QORBaseUnknown* object = Identity();
  if (As<QORIPrtPart>(object)) return "PartFeature";
  if (As<QORIZviGeometricalSet>(object))
    return As<QORIZviOrderedGeometricalSet>(object) ? "ZVOrderedGeometricalSet" : "OpenBodyFeature";
  if (As<QORIMechanicalTool>(object)) return "BodyFeature";
  if (As<QORIMf3DAxisSystem>(object)) return "AxisSystem";
  if (const auto spec = As<QORISpecObject>(object)) {
    if (spec->IsSubTypeOf("Sketch")) return "Sketch";
    if (spec->IsSubTypeOf("UdfTemplate")) return "Templacopy";
    if (QORZviUdfServices::IsAUserFeature(QORBaseUnknown_var(object)) == S_OK) return "UserFeature";
  }
  if (const auto behaviour = As<QORIMf3DBehavior>(object))
    return FAILED(behaviour->IsASolid()) ? "SkinFeature" : "MechanicalFeature";
  return nullptr;
}

QORIType_var QORZvInstanceMFExt::Type() {
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return {};
  if (const char* name = TypeName()) return QORZvFindTypeLoadingPackage(name);
  // An object without 3D behaviour is a mechanical feature of the package, as far as it is declared.
  QORIType_var type;
  dictionary->FindTypeInPackage(QORUnicodeString("MechanicalFeature"), QORUnicodeString("Kivaform"), type, 1);
  return type;
}

QORIType_var QORMf3DDatumExt::Type() { return QORZvFindTypeLoadingPackage("MechanicalFeature"); }

HRESULT QORMf3DDatumExt::ListSupportedTypes(QORListValQORIType_var& types) {
  QORKnqInstanceAdapter::ListSupportedTypes(types);
  QORKnq_AppendType(types, Type());
  QORIType_var geometric;
  const HRESULT result = QORZvrKnqServicesPrivate::GetTypeOfObject(QORBaseUnknown_var(Identity()), geometric);
  QORKnq_AppendType(types, geometric);
  return result;
}

void QORZvInstanceMFExt::AddListener(const QORIInstanceListener_var& listener) {
  // Nobody hears of a deletion before a listener comes, so following it from the first one on is the same
  // as following it from the extension's making.
  FollowDeletion();
  QORKnqInstanceAdapter::AddListener(listener);
}

void QORZvInstanceMFExt::FollowDeletion() {
  if (following_) return;
  const auto events = As<QORISpecEvents>(Identity());
  QORCallbackManager* manager = events ? GetDefaultCallbackManager(Identity()) : nullptr;
  if (!manager) return;
  following_ = true;
  // The manager calls a subscriber only while it lives, and the extension lives as long as its object.
  manager->AddCallback(events->GetDeleteEventName(), this,
                       [this](const char*, QORBaseUnknown*, QORBaseUnknown*) { OnDeleted(); });
}

void QORZvInstanceMFExt::OnDeleted() {
  if (QORCallbackManager* manager = GetDefaultCallbackManager(Identity())) manager->RemoveCallbacksOf(this);
  following_ = false;
  // A geometrical element's life cycle tells knowledge users of its removal itself.
  if (!Identity()->IsAKindOf("GeometricalElement3D")) AdviseRemoved();
}
