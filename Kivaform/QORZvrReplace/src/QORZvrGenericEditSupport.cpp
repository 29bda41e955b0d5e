// What the generic edit specification, its inputs and its links share: the object a designation resolves to,
// the shown name of an attribute, and the raise of input errors.

#include "Kivaform/QORZvrReplace/src/QORZvrGenericEditSupport.h"

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace QORZvrGenericEdit {
namespace {

constexpr const char* kNameCatalog = "KivoNLS";
constexpr const char* kErrorCatalog = "KivoError";
constexpr const char* kErrorKey = "MfErrGenericEditError";
constexpr int kRecordedSeverity = 2;

/// The one sub-element that a B-rep feature designates, or nothing.
QORBaseUnknown_var SubElementOf(QORIMfBRep& brep) {
  const QORListValQORBaseUnknown_var accesses = brep.GetBRep(QORBaseUnknown_var());
  return accesses.Size() == 1 ? accesses[1] : QORBaseUnknown_var();
}

/// The father of the root set shown in place of a feature that is not shown on its own, or nothing.
QORBaseUnknown_var FatherOfShownRootSet(QORISpecVisible& visible) {
  QORBaseUnknown_var shown;
  visible.GetVisibleRepresentative(nullptr, shown);
  if (!shown || QORZvrSetServices::IsARootSet(shown) != S_OK) return {};
  const auto set = As<QORISpecObject>(shown);
  const QORBaseUnknown_var father(set ? set->GetFather().Get() : nullptr);
  if (!father || FAILED(QORZvrSetServices::IsARootSet(father))) return {};
  return father;
}

}  // namespace

HRESULT ResolvePointedObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& resolved) {
  resolved = nullptr;
  if (!object) return E_FAIL;
  if (const auto brep = As<QORIMfBRep>(object)) {
    resolved = SubElementOf(*brep);
  } else if (const auto visible = As<QORISpecVisible>(object)) {
    resolved = IsHidden(visible) ? FatherOfShownRootSet(*visible) : object;
  } else {
    resolved = object;
  }
  return resolved ? S_OK : E_FAIL;
}

QORUnicodeString NlsNameOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  const auto feature = As<QORISpecObject>(access);
  if (!feature || !key) return {};
  const std::string messageKey = std::string(feature->GetType().Str()) + "." + key->GetName().Str();
  return QORMsgCatalog::BuildMessage(kNameCatalog, messageKey.c_str(), nullptr, 0, QORUnicodeString());
}

HRESULT RaiseInputError(InputError number, const char* detailKey, const char* file, int line) {
  const auto error = QORMake<QORInputError>(number, kErrorKey, kErrorCatalog);
  error->SetNLSParameters({QORMsgCatalog::BuildMessage(kErrorCatalog, detailKey, nullptr, 0, QORUnicodeString())});
  return QORError::GetReturn(kRecordedSeverity, error.Get(), nullptr, file, line);
}

}  // namespace QORZvrGenericEdit
