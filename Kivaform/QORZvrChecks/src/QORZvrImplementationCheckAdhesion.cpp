// The adhesion checks: whether an object answers the feature interfaces that its type should answer, does not
// answer those it should not, and answers them with code of its own rather than the modeler's defaults.

#include <cstring>
#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Kivaform/QORZvrChecks/src/QORZvrImplementationCheckInterfaces.h"

namespace {

using namespace QORZvrImplementationCheckInterfaces;

/// Appends the catalog message of `key` with its parameters, on no element.
void Report(QORListValQORZvrCheckInvalidity& findings, QORZvrCheckInvalidity::Level level, const char* key,
            std::initializer_list<QORUnicodeString> parameters) {
  const QORUnicodeString message = QORMsgCatalog::BuildMessage(kCatalog, key, std::data(parameters),
                                                               static_cast<int>(parameters.size()), QORUnicodeString());
  findings.Append(QORZvrCheckInvalidity(level, message, QORBaseUnknown_var()));
}

/// The class name of the object's implementation.

int Is3DFeature(const QORBaseUnknown_var& object) {
  if (object->GetImpl(0)->IsAKindOf("GeometricalElement3D")) return 1;
  return As<QORI3DGeometricalElement>(object) ? 1 : 0;
}

/// The name of the class that implements the interface that `answer` points to.
const char* ImplementingClass(QORBaseUnknown* answer) {
  const QORMetaClass* meta = answer->GetMetaObject();
  return meta ? meta->GetName() : "";
}

/// 1 only when that very class implements the interface: a derived class does not count.
int ImplementedExactlyBy(QORBaseUnknown* answer, const char* className) {
  return std::strcmp(ImplementingClass(answer), className) == 0 ? 1 : 0;
}

/// 1 when the object's start-up lies in a document; made anew at each call.
int StartUpInDocument(const QORBaseUnknown_var& object) {
  const auto spec = As<QORISpecObject>(object);
  if (!spec) return 0;
  QORISpecObject_var startUp = spec->GetStartUp();
  const auto linkable = As<QORILinkableObject>(startUp);
  const int inDocument = linkable && linkable->GetDocument() ? 1 : 0;
  startUp = {};
  return inDocument;
}

/// 1 when the class, or a class it derives from, is of that name.
int MetaIsAKindOf(const QORMetaClass* meta, const char* className) {
  for (; meta; meta = meta->GetBase())
    if (std::strcmp(meta->GetName(), className) == 0) return 1;
  return 0;
}

/// 1 when the input description is built on the modeler's adaptor, by its implementation object or by the
/// class that implements it.
int UsesInputDescriptionAdaptor(const QORIInputDescription_var& description) {
  constexpr const char* adaptor = "QORIniInputDescriptionAdaptor";
  QORBaseUnknown* implementation = description->GetImpl(1);
  if (implementation && MetaIsAKindOf(implementation->GetMetaObject(), adaptor)) return 1;
  if (MetaIsAKindOf(description->GetMetaObject(), adaptor)) return 1;
  return dynamic_cast<QORIniInputDescriptionAdaptor*>(description.Get()) ? 1 : 0;
}

using AdhesionCheck = HRESULT (*)(const QORBaseUnknown_var&, QORListValQORZvrCheckInvalidity&);

QORISpecAttribute_var FirstOf(const QORListValQORISpecAttribute_var* attributes) {
  return attributes && attributes->Size() > 0 ? (*attributes)[1] : QORISpecAttribute_var();
}

int SameAttribute(const QORISpecAttribute_var& one, const QORISpecAttribute_var& other) {
  return one && other && one->IsEqual(other.Get()) ? 1 : 0;
}

}  // namespace

unsigned int QORZvrImplementationCheck::GetListOfInterfaces(std::unique_ptr<QORIID[]>& ids) {
  ids = std::make_unique<QORIID[]>(kCount);
  for (unsigned int position = 0; position < kCount; ++position) ids[position] = QORIID::Intern(kNames[position]);
  return kCount;
}

void QORZvrImplementationCheck::GetListOfInterfaces(QORList<QORString>& names) {
  for (const char* name : kNames) names.Append(name);
}

HRESULT QORZvrImplementationCheck::CheckAdhesion(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                                                 QORListValQORZvrCheckInvalidity& findings) {
  AdhesionCheck check = nullptr;
  if (interface == QORIInputDescription::IID())
    check = &CheckQORIInputDescriptionAdhesion;
  else if (interface == QORIMf3DBehavior::IID())
    check = &CheckQORIMf3DBehaviorAdhesion;
  else if (interface == QORIMechanicalTool::IID())
    check = &CheckQORIMechanicalToolAdhesion;
  else if (interface == QORIID::Intern("QORIReplace"))
    check = &CheckQORIReplaceAdhesion;
  else if (interface == QORIShapeInOutPlugs::IID())
    check = &CheckQORIInputAdhesion;

  HRESULT result = 0;
  if (check) {
    for (int position = 1; position <= objects.Size(); ++position)
      result = Accumulated(result, check(objects[position], findings));
  }
  findings.RemoveDuplicates();
  return result;
}

HRESULT QORZvrImplementationCheck::CheckAdhesion(const char* interfaceName, const QORListValQORBaseUnknown_var& objects,
                                                 QORListValQORZvrCheckInvalidity& findings) {
  const QORIID interface = Named(interfaceName);
  if (!interface.IsValid()) return E_FAIL;
  return CheckAdhesion(interface, objects, findings);
}

HRESULT QORZvrImplementationCheck::CheckQORIInputDescriptionAdhesion(const QORBaseUnknown_var& object,
                                                                     QORListValQORZvrCheckInvalidity& findings) {
  constexpr const char* interface = "QORIInputDescription";
  const auto description = As<QORIInputDescription>(object);
  if (!Is3DFeature(object)) {
    if (!description) return 0;
    Report(findings, kWarning, "UnrelevantAdhesion", {ImplementationClass(object), interface});
    return 1;
  }
  if (!description) {
    Report(findings, kWarning, "MissingAdhesion", {ImplementationClass(object), interface});
    return 1;
  }
  HRESULT result = 0;
  if (StartUpInDocument(object) && ImplementedExactlyBy(description.Get(), "QORMfShapeInputDescription")) {
    Report(findings, kWarning, "NoOverloadedAdhesion",
           {ImplementationClass(object), interface, QORUnicodeString(ImplementingClass(description.Get()))});
    result = 1;
  }
  if (!UsesInputDescriptionAdaptor(description)) {
    Report(findings, kWarning, "AdaptatorNotUsed",
           {ImplementationClass(object), interface, "QORIniInputDescriptionAdaptor"});
    result = 1;
  }
  return result;
}

HRESULT QORZvrImplementationCheck::CheckQORIMf3DBehaviorAdhesion(const QORBaseUnknown_var& object,
                                                                 QORListValQORZvrCheckInvalidity& findings) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  const auto behavior2 = As<QORIMf3DBehavior2>(object);
  HRESULT result = 0;
  if (!Is3DFeature(object)) {
    if (behavior) {
      Report(findings, kError, "UnrelevantAdhesion", {ImplementationClass(object), "QORIMf3DBehavior"});
      result = 1;
    }
    if (behavior2) {
      Report(findings, kError, "UnrelevantAdhesion", {ImplementationClass(object), "QORIMf3DBehavior2"});
      result = 1;
    }
    return result;
  }
  if (!behavior) {
    Report(findings, kWarning, "MissingAdhesion", {ImplementationClass(object), "QORMf3DBehaviorImpl"});
    result = 1;
  } else if (StartUpInDocument(object) && (ImplementedExactlyBy(behavior.Get(), "QORMf3DBehaviorImpl") ||
                                           ImplementedExactlyBy(behavior.Get(), "QORMfSolidBehaviorImpl"))) {
    Report(findings, kWarning, "NoOverloadedAdhesion",
           {ImplementationClass(object), "QORIMf3DBehavior", QORUnicodeString(ImplementingClass(behavior.Get()))});
    result = 1;
  }
  if (!behavior2) {
    Report(findings, kWarning, "MissingAdhesion", {ImplementationClass(object), "QORMf3DBehavior2Impl"});
    result = 1;
  } else if (StartUpInDocument(object) && ImplementedExactlyBy(behavior2.Get(), "QORMf3DBehavior2Impl")) {
    Report(findings, kWarning, "NoOverloadedAdhesion",
           {ImplementationClass(object), "QORIMf3DBehavior2", QORUnicodeString(ImplementingClass(behavior2.Get()))});
    result = 1;
  }
  return result;
}

HRESULT QORZvrImplementationCheck::CheckQORIMechanicalToolAdhesion(const QORBaseUnknown_var& object,
                                                                   QORListValQORZvrCheckInvalidity& findings) {
  if (!As<QORIMechanicalTool>(object)) return 0;
  HRESULT result = 0;
  if (!object->GetImpl(0)->IsAKindOf("MechanicalRoot")) {
    Report(findings, kWarning, "AdhesionButNotMR", {ImplementationClass(object)});
    result = 1;
  }
  if (!As<QORIBasicTool>(object)) {
    Report(findings, kWarning, "AdhesionButNotBasicTool", {ImplementationClass(object)});
    result = 1;
  }
  return result;
}

HRESULT QORZvrImplementationCheck::CheckQORIReplaceAdhesion(const QORBaseUnknown_var&,
                                                            QORListValQORZvrCheckInvalidity&) {
  return 0;
}

HRESULT QORZvrImplementationCheck::CheckQORIInputAdhesion(const QORBaseUnknown_var& object,
                                                          QORListValQORZvrCheckInvalidity&) {
  const auto plugs = As<QORIShapeInOutPlugs>(object);
  const auto access = As<QORIShapeInOutAccess>(object);
  const auto body = As<QORIShapeFeatureBody>(object);
  if (!plugs && !access && !body) return 1;

  QORISpecAttribute_var inPlug, currentIn, bodyIn;
  if (plugs) {
    QORListValQORISpecAttribute_var in;
    plugs->GetInPlugs(in);
    inPlug = FirstOf(&in);
  }
  if (access) access->GetAttributeInOnCurrentContext(currentIn);
  if (body) {
    const std::unique_ptr<QORListValQORISpecAttribute_var> in = body->GetBodyINAttributes();
    bodyIn = FirstOf(in.get());
  }
  return SameAttribute(inPlug, currentIn) && SameAttribute(inPlug, bodyIn) ? 0 : E_FAIL;
}
