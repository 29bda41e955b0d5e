// The five boolean attributes of the modeler's features.

#include "Kivaform/KnowledgeIntegration/QORZvAttributeAccessMFExt.h"

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"

// Reads and writes five boolean attributes of modeler features by name. A read picks a function
// from a table, asks the instance for the interface concerned and wraps the answer in a volatile
// parameter. A write is accepted for "Activity" alone among the five, and it switches the feature
// and then advises its listeners. The object holds no state for this, since the instance is passed
// in at each call; a factory creates the object for the host.
QOR_REGISTER(QORZvAttributeAccessMFExt)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Answers<QORIAttributeAccess>();
QOR_REGISTER(QORAttributeAccessMFFactory)
    .Kind(3)
    .Declares("QORZvAttributeAccessMFExt", "")
    .Extends("QORZvAttributeAccessMFExt")
    .Component("Kivaform")
    .Answers<QORICreateInstance>();

namespace {
/// The activity status of an internal activation that has none to give.
constexpr int kActivityUnread = 2;
// The one status that makes a feature inactive; other values leave the answer of the mechanical
// properties standing.
constexpr int kInactiveStatus = 1;
}  // namespace

HRESULT QORAttributeAccessMFFactory::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORMake<QORZvAttributeAccessMFExt>();
  return S_OK;
}

// A feature without the error interface counts as free of errors, so "Error" is false for it.
bool QORZvAttributeAccessMFExt::HasError(QORIInstance* instance) {
  const auto errors = As<QORIUpdateError>(instance);
  return errors && errors->TestExistingUpdateError() != 0;
}

// A feature is active unless one of two sources objects. If the mechanical properties find nothing
// inactive but the internal activation succeeds with status 1, the answer is still false. A
// feature with neither interface is active.
bool QORZvAttributeAccessMFExt::IsActive(QORIInstance* instance) {
  bool active = true;
  if (const auto properties = As<QORIMechanicalProperties>(instance); properties && properties->IsInactive())
    active = false;
  if (const auto internal = As<QORIActivateInternal>(instance)) {
    // The starting value 2 differs from the inactive status 1, so a call that succeeds without
    // writing a status does not switch the answer to false.
    int status = kActivityUnread;
    if (SUCCEEDED(internal->GetActivityState(status)) && status == kInactiveStatus) active = false;
  }
  return active;
}

// "IsRoot" looks at the direct children and "IsLeaf" at the direct parents, as the package always did.
bool QORZvAttributeAccessMFExt::IsRoot(QORIInstance* instance) {
  const auto analyse = As<QORIStructureAnalyse>(instance);
  // Without structure analysis no child can be found, so the answer is the same as for an empty
  // list. IsLeaf does likewise, and such an object is both root and leaf.
  if (!analyse) return true;
  QORListValQORBaseUnknown_var children;
  analyse->AnalyseDirectChildren("QORISpecObject", children);
  return children.Size() == 0;
}

bool QORZvAttributeAccessMFExt::IsLeaf(QORIInstance* instance) {
  const auto analyse = As<QORIStructureAnalyse>(instance);
  if (!analyse) return true;
  QORListValQORBaseUnknown_var parents;
  analyse->AnalyseDirectParents("QORISpecObject", parents);
  return parents.Size() == 0;
}

bool QORZvAttributeAccessMFExt::IsDatum(QORIInstance* instance) {
  const auto behaviour = As<QORIMf3DBehavior>(instance);
  return behaviour && SUCCEEDED(behaviour->IsADatum());
}

QORIValue_var QORZvAttributeAccessMFExt::GetValue(QORIInstance* instance, const QORUnicodeString& name) {
  using Reader = bool (*)(QORIInstance*);
  // The names must match those of the declared attribute infos, because this comparison is the
  // only link between the two. A new attribute needs a row here as well as a declaration.
  static const struct {
    const char* name;
    Reader read;
  } readers[] = {
      {"Error", &HasError}, {"Activity", &IsActive}, {"IsRoot", &IsRoot}, {"IsLeaf", &IsLeaf}, {"IsDatum", &IsDatum}};
  for (const auto& reader : readers) {
    if (name != QORUnicodeString(reader.name)) continue;
    const bool value = reader.read(instance);
    const auto factory = QORParmDictionary::GetVolatileFactory();
    const auto parameter = factory ? factory->CreateBoolean(name, value) : QORIKnqParm_var();
    // Null here means that no parameter could be made; null after the loop means that the name is
    // unknown. The caller cannot tell the two apart.
    return parameter ? As<QORIValue>(parameter) : QORIValue_var();
  }
  return {};
}

HRESULT QORZvAttributeAccessMFExt::SetValue(QORIInstance* instance, const QORUnicodeString& name,
                                            const QORIValue_var& value) {
  for (const char* readOnly : {"Error", "IsLeaf", "IsRoot", "IsDatum"})
    if (name == QORUnicodeString(readOnly)) return E_FAIL;
  // A name outside the five falls through to S_OK without any effect.
  if (name == QORUnicodeString("Activity")) SetActivity(instance, name, value);
  return S_OK;
}

void QORZvAttributeAccessMFExt::SetActivity(QORIInstance* instance, const QORUnicodeString& name,
                                            const QORIValue_var& value) {
  bool active = false;
  // The value is converted before anything is switched, so one that is missing or not boolean
  // leaves the feature as it was.
  if (!value || FAILED(value->AsBoolean(active))) return;
  if (const auto properties = As<QORIMechanicalProperties>(instance)) {
    active ? properties->Activate() : properties->InActivate();
    // Listeners are advised after the switch, so one that reads the attribute back meets the new
    // state. A feature that answers both interfaces is switched through both and advises twice.
    instance->AdviseAttributeChanged(name, value);
  }
  if (const auto internal = As<QORIActivateInternal>(instance)) {
    active ? internal->ActivateInternal() : internal->InActivateInternal();
    instance->AdviseAttributeChanged(name, value);
  }
}
