// The upgrade of bodies saved by the release that kept no list of imports.

#include "Kivaform/QORMfImport/QORMfPrtToolUpgrade.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIStoredProjectFlag.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORFatalError.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"

// Offers an upgrade on a body when its container carries the flag of one release and the body is
// an instance. The precondition asks HasUpgradeFlag, which remembers its answer for the last
// container, and then IsAnInstance. Upgrade then gives the body its list of imports, holding its
// first shape feature, and links that feature to the result of the body's reference through a new
// input.
QOR_REGISTER(QORMfPrtToolUpgrade)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Extends("MechanicalTool", "HybridBody")
    .AnswersWhen<QORIUpgrade>(QORMfPrtToolUpgradePreCond);

namespace {

constexpr const wchar_t* kUpgradedRelease = L"Part KVL1 WEEK 52 livraison 19 decembre";
constexpr const char* kImportList = "ListOfImports";

/// The container object examined last and the flag test's answer for it. The object is held weakly: once it
/// is gone, a container made later at its address is examined afresh rather than given its answer.
QORBaseUnknown_WR lastExamined;
// Holds only together with lastExamined; HasUpgradeFlag changes both in the same call.
int lastAnswer = 0;

/// An instance of a body: its reference has a reference of its own.
bool IsAnInstance(const QORISpecObject_var& body) {
  const QORISpecObject_var reference = body ? body->GetReference() : QORISpecObject_var();
  // One reference is not enough: a body whose reference has none of its own is no instance, nor is
  // a null body.
  return reference && reference->GetReference();
}

}  // namespace

int QORMfPrtToolUpgrade::HasUpgradeFlag(QORIContainer* container) {
  if (!container) QORSysFatalError("AssertionFailed:cont", "Kivaform/QORMfImport/src/QORMfPrtToolUpgrade", __LINE__);
  QORBaseUnknown* object = container->Identity();
  if (object == lastExamined.GetRaw()) return lastAnswer;
  lastExamined = QORBaseUnknown_WR(object);
  // The answer is reset before the test, so a container that cannot list its flags is remembered
  // as 0 and does not inherit the previous container's 1.
  lastAnswer = 0;
  if (const auto stored = As<QORIStoredProjectFlag>(QORBaseUnknown_var(container->Identity()))) {
    QORListValQORUnicodeString flags;
    stored->GetStoredProjectFlags(flags);
    // The flag must stand alone: a container with this flag and a second one answers 0. Positions
    // start at 1, and the size is tested before the first entry is read.
    if (flags.Size() == 1 && flags[1] == QORUnicodeString(kUpgradedRelease)) lastAnswer = 1;
  }
  return lastAnswer;
}

int QORMfPrtToolUpgradePreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!(iid == QORIUpgrade::IID())) return 0;
  const auto body = As<QORISpecObject>(QORBaseUnknown_var(object));
  const QORIContainer_var container = body ? body->GetFeatContainer() : QORIContainer_var();
  // HasUpgradeFlag treats a null container as a fatal error, so a body without one has to be
  // turned away here.
  if (!container) return 0;
  return QORMfPrtToolUpgrade::HasUpgradeFlag(container.Get()) && IsAnInstance(body) ? 1 : 0;
}

HRESULT QORMfPrtToolUpgrade::Upgrade(const QORBaseUnknown_var&, int) {
  const auto body = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  const auto tool = As<QORIMechanicalTool>(body);
  const QORISpecObject_var shapeFeatureBody = tool ? tool->GetFirstShapeFeature() : QORISpecObject_var();
  // The attribute has to exist before GetAttribute can find it by name on the next line.
  body->AddAttribute(kImportList, QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
  if (const QORISpecAttribute_var list = body->GetAttribute(kImportList)) list->SetObject(shapeFeatureBody.Get(), 0);
  if (IsAnInstance(body)) PlugInputOnReference(body, shapeFeatureBody);
  return S_OK;
}

void QORMfPrtToolUpgrade::PlugInputOnReference(const QORISpecObject_var& body,
                                               const QORISpecObject_var& shapeFeatureBody) {
  const auto reference = As<QORISpecAttrAccess>(body->GetReference());
  const QORISpecObject_var result =
      reference ? reference->GetSpecObject(QORKeySetKivo::GetKeyMechanicalToolResultOUT(reference))
                : QORISpecObject_var();
  const auto factory = As<QORIMfInternalImportFactory>(body->GetFeatContainer());
  const QORISpecObject_var input = factory ? factory->CreateMfInput(result) : QORISpecObject_var();
  const auto target = shapeFeatureBody ? As<QORISpecAttrAccess>(shapeFeatureBody) : QORISpecAttrAccess_var();
  if (!target) return;
  // The input goes under the same key by which ViewOfImport finds the input of an import.
  target->SetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(target), input.Get());
}
