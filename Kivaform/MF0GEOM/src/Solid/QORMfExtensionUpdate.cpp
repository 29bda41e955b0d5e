// The update of solid features paired by feature extensions: the registration of both sides, their up-to-date
// test and the update of each side in step with the other.

#include "Kivaform/MF0GEOM/QORMfExtensionUpdate.h"

#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Runtime/QORError.h"

QOR_REGISTER(QORMfExtensionUpdate).Kind(2).Base("QORMfSolidGeom").LateType("QORNull");

namespace {

/// The feature that an extension extends; empty on the extended side.
QORISpecObject_var ExtendedOf(QORBaseUnknown* object) {
  const auto extension = As<QORIOsmExtension>(object);
  return extension ? extension->GetExtendedObject() : QORISpecObject_var();
}

/// The attributes of `base` of quality IN, by the keys that say so.
template <class Visit>
void ForEachInAttribute(const QORISpecObject_var& base, Visit&& visit) {
  const auto access = As<QORISpecAttrAccess>(base);
  if (!access) return;
  for (const auto& key : access->ListAttrKeys(QORAttr::In))
    if (access->GetQuality(key) == QORAttr::In) visit(base->GetAttribute(key->GetName().c_str()));
}

}  // namespace

QORMfExtensionUpdate::~QORMfExtensionUpdate() = default;

bool QORMfExtensionUpdate::IsRegistered(QORBaseUnknown* object) const {
  if (!registered_) return false;
  for (QORBaseUnknown* registered : *registered_)
    if (registered == object) return true;
  return false;
}

void QORMfExtensionUpdate::Register(QORBaseUnknown* object) {
  if (!registered_) registered_ = std::make_unique<QORListPtrQORBaseUnknown>();
  registered_->Append(object);
}

HRESULT QORMfExtensionUpdate::ListExtensionsToUpdate(const QORIID& iid,
                                                     std::unique_ptr<QORListValQORBaseUnknown_var>& list) {
  const auto extendable = As<QORIOsmExtendable>(Identity());
  if (!extendable) return E_FAIL;
  return extendable->ListExtensions(iid, list);
}

int QORMfExtensionUpdate::IsUpToDate(QORBaseUnknown_var context) {
  if (As<QORIOsmExtension>(Identity()))
    RegisterExtended(context);
  else
    RegisterExtensions(context);
  return QORSpecObjectExt::IsUpToDate(context);
}

void QORMfExtensionUpdate::RegisterExtensions(const QORBaseUnknown_var& context) {
  std::unique_ptr<QORListValQORBaseUnknown_var> extensions;
  if (FAILED(ListExtensionsToUpdate(QORISpecObject::IID(), extensions)) || !extensions) return;
  for (const auto& element : *extensions) {
    const auto extension = element ? As<QORISpecObject>(element) : QORISpecObject_var();
    if (!extension) continue;
    QORBaseUnknown* identity = extension->Identity();
    if (!IsRegistered(identity)) {
      Register(identity);
      AddINObject(identity);
    }
    if (!extension->IsUpToDate(context)) MarkForRebuild();
  }
}

void QORMfExtensionUpdate::RegisterExtended(const QORBaseUnknown_var& context) {
  const QORISpecObject_var base = ExtendedOf(Identity());
  if (!base || !As<QORISpecObject>(Identity())) return;
  QORBaseUnknown* identity = base->Identity();
  if (IsRegistered(identity)) return;
  // The inputs of the base are looked at once, here; the host follows them afterwards through the input.
  Register(identity);
  AddINObject(identity);
  ForEachInAttribute(base, [&](const QORISpecAttribute_var& attribute) {
    if (attribute && QORSpecIsLocalValue(attribute.Get()) == S_OK && !attribute->IsUpToDate(context)) MarkForRebuild();
  });
}

int QORMfExtensionUpdate::Update(QORBaseUnknown_var context) {
  return As<QORIOsmExtension>(Identity()) ? UpdateAsExtension(context) : UpdateAsExtended(context);
}

int QORMfExtensionUpdate::UpdateAsExtended(const QORBaseUnknown_var& context) {
  int sum = 0;
  std::unique_ptr<QORListValQORBaseUnknown_var> extensions;
  if (SUCCEEDED(ListExtensionsToUpdate(QORISpecObject::IID(), extensions))) {
    if (!extensions) return QORMfMechanicalFeature::Update(context);
    // An error of one extension's update leaves at once; the list releases what it holds.
    for (const auto& element : *extensions)
      if (const auto extension = element ? As<QORISpecObject>(element) : QORISpecObject_var())
        sum += extension->Update(context);
  }
  return QORMfMechanicalFeature::Update(context) + sum;
}

int QORMfExtensionUpdate::UpdateAsExtension(const QORBaseUnknown_var& context) {
  if (!registered_) IsUpToDate(context);
  bool looped = false;
  if (const QORISpecObject_var base = ExtendedOf(Identity())) {
    ForEachInAttribute(base, [&](const QORISpecAttribute_var& attribute) {
      try {
        // A key without an attribute fails here with the null-handle error, which passes on as any other.
        QORISpecAttribute_var(attribute)->Update(context);
      } catch (const QORThrown& thrown) {
        const auto* cycle = dynamic_cast<const QORSpecCycleError*>(thrown.Get());
        if (!cycle || !cycle->IsLooped()) thrown.Rethrow();
        thrown.Flush();
        looped = true;
      }
    });
  }
  return looped ? 0 : QORSpecObjectExt::Update(context);
}

void QORMfExtensionUpdate::StopUpdatingExtension(QORISpecObject* extension) {
  if (!extension) return;
  QORBaseUnknown* identity = extension->Identity();
  RemoveINObject(identity);
  if (registered_) registered_->RemoveValue(identity);
}

void QORMfExtensionUpdate::remove(int mode) {
  if (registered_)
    for (QORBaseUnknown* registered : *registered_)
      if (registered) RemoveINObject(registered);
  registered_.reset();
  QORMfSolidGeom::remove(mode);
}
