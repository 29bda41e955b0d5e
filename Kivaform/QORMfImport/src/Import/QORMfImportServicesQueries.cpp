// Which import stands behind an element, and how an import is first named after its publication.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfImport.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/src/QORMfPublicationName.h"

namespace {

// Finds the import that an element stands for, and keeps the property that names an import after
// its published reference. An element that is itself an import is returned as it is, while a
// sketch is searched among its children. The naming routine removes the property once the import
// is no longer tied to a published object; otherwise it stores the last part of the reference's
// name there.
constexpr const char* kNameFromSynchro = "ZV_NameFromSynchro";

void UnsetAlias(const QORISpecAttrAccess_var& access) {
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(access);
  if (key && access->TestAttributeValue(key)) access->UnsetAttributeValue(key);
}

}  // namespace

int QORMfImportServices::GetImportedFeature(const QORBaseUnknown_var& element, QORISpecObject_var& import) {
  constexpr const char* text = "QORMfImportServices::GetImportedFeature erreur";
  if (!element) {
    QORSysBftier(3501, text, 0);
    return 0;
  }
  // The output must be empty on entry. A filled one is reported, cleared and answered with 0, so
  // the caller never mistakes its old value for a result.
  if (import) {
    QORSysBftier(3502, text, 0);
    import = QORISpecObject_var();
    return 0;
  }
  if (As<QORIMechanicalImportInternal>(element)) {
    import = As<QORISpecObject>(element);
    return import ? 1 : 0;
  }
  const auto descendants = As<QORIDescendants>(element);
  if (!As<QORISketch>(element) || !descendants) return 0;
  const QORListValQORISpecObject_var children = descendants->GetAllChildren(QORISpecObject::InterfaceName());
  // The search runs backwards, so the last 2D datum wins: with a datum, a line and another datum
  // as children, position 3 is returned.
  for (int position = children.Size(); position >= 1; --position) {
    if (children[position] && children[position]->IsSubTypeOf("2DDatum")) {
      import = children[position];
      return 1;
    }
  }
  return 0;
}

HRESULT QORMfImportServices::InitImportNameWitPubName(const QORISpecObject_var& import) {
  const auto mfImport = As<QORIMfImport>(import);
  const auto access = As<QORISpecAttrAccess>(import);
  if (!mfImport || !access) return E_FAIL;
  const auto properties = As<QORIProperty>(import);
  bool associated = false;
  mfImport->IsAssociatedWithPublishedObject(associated);
  if (!associated) {
    if (properties && properties->HasProperty(kNameFromSynchro)) properties->RemoveProperty(kNameFromSynchro);
    // S_FALSE tells the caller that nothing was named, yet it still passes a success test.
    return S_FALSE;
  }
  // The user's alias gives way only to a name that can be taken.
  QORUnicodeString name;
  if (FAILED(mfImport->GetNameOfReference(name))) return E_FAIL;
  const QORUnicodeString last = QORMfPublicationLastToken(name);
  // Leaving here keeps the alias, since it is unset only after the new name and the property
  // access are both known.
  if (last.GetLengthInChar() == 0 || !properties) return E_FAIL;
  UnsetAlias(access);
  return properties->SetProperty(kNameFromSynchro, QORPropertyValue(last));
}
