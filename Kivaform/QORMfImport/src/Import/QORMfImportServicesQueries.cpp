// Which import stands behind an element, and how an import is first named after its publication.

#include <algorithm>
#include <string>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfImport.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

namespace {

constexpr const char* kNameFromSynchro = "ZV_NameFromSynchro";

/// The last non-empty token of a name whose tokens are separated by "!"; empty when it has none.
QORUnicodeString LastToken(const QORUnicodeString& name) {
  const std::wstring& text = name.Str();
  std::wstring last;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(L'!', start), text.size());
    if (end > start) last = text.substr(start, end - start);
    start = end + 1;
  }
  return QORUnicodeString(last);
}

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
    return S_FALSE;
  }
  UnsetAlias(access);
  QORUnicodeString name;
  if (FAILED(mfImport->GetNameOfReference(name))) return E_FAIL;
  const QORUnicodeString last = LastToken(name);
  if (last.GetLengthInChar() == 0 || !properties) return E_FAIL;
  return properties->SetProperty(kNameFromSynchro, QORPropertyValue(last));
}
