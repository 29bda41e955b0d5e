// Pairwise replace of one list of elements by another, for the paste, replug and insert code: the pairs the
// replace engine leaves in place are reported as messages.

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

namespace {

constexpr HRESULT kSomeNotReplaced = S_FALSE;
constexpr int kReplaceWithoutUpdate = 1;
constexpr int kPartialReplaceByPath = 3;

/// A replace of one element of a list by the second aggregate interface, which the list's replace asks for.
QORMcoReplaceObject_var NewReplaceThroughAggregate2(const QORBaseUnknown_var& element) {
  static const QORIID inverse = QORIID::Intern("QORIPartReplaceInverse2");
  static const QORIID aggregate = QORIID::Intern("QORIPartReplaceAggregate2");
  return QORMake<QORMcoReplaceObject>(element, &inverse, &aggregate, nullptr);
}

QORUnicodeString AliasOrInternalName(const QORBaseUnknown_var& element) {
  if (const auto alias = As<QORIAlias>(element)) {
    QORUnicodeString name = alias->GetAlias();
    if (!name.IsEmpty()) return name;
  }
  const auto feature = As<QORISpecObject>(element);
  return feature ? feature->GetName() : QORUnicodeString();
}

bool IsInUpdateError(const QORISpecObject_var& replacing) {
  const auto errors = As<QORIUpdateError>(replacing);
  return errors && errors->TestExistingUpdateError() == 1;
}

/// The replacing element is brought up to date first; a modeler error there leaves it as it is.
void Update(const QORISpecObject_var& replacing) {
  try {
    replacing->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

/// One pair: false when the replace left the element in place.
bool ReplacePair(const QORMcoReplaceObject_var& replace, const QORBaseUnknown_var& replacingObject,
                 unsigned char testUpdateError) {
  const auto replacing = As<QORISpecObject>(replacingObject);
  const bool inError = testUpdateError && replacing && IsInUpdateError(replacing);
  if (QORZvrLevelManagerCommon::ZVR_REPLACE_WITHOUT_UPDATE())
    replace->SetReplaceMode(kReplaceWithoutUpdate);
  else if (!inError && replacing)
    Update(replacing);
  if (const auto access = As<QORIPathAccess>(replacingObject)) {
    if (const auto path = access->GetPathElement()) {
      replace->SetPartialReplace(kPartialReplaceByPath);
      replace->SetForReplacePath(path.Get(), 1);
    }
  }
  replace->DoReplace(1);
  return replace->GetReplaceStatus(1) != QORMcoReplaceObject::NotReplaced;
}

}  // namespace

HRESULT QORKivaInternalServices::ReplaceListByList(const QORListValQORBaseUnknown_var& toReplace,
                                                   const QORListValQORBaseUnknown_var& replacing,
                                                   QORListValQORUnicodeString& messages,
                                                   unsigned char testUpdateError) {
  if (toReplace.IsEmpty() || toReplace.Size() != replacing.Size()) return E_INVALIDARG;
  HRESULT result = S_OK;
  for (int position = 1; position <= toReplace.Size(); ++position) {
    try {
      const auto replace = NewReplaceThroughAggregate2(toReplace[position]);
      if (!replace) continue;
      if (ReplacePair(replace, replacing[position], testUpdateError)) continue;
      const QORUnicodeString names[] = {AliasOrInternalName(toReplace[position]),
                                        AliasOrInternalName(replacing[position])};
      messages.Append(QORMsgCatalog::BuildMessage("KivoError", "MfErrReplaceSubElem", names, 2, {}));
      result = kSomeNotReplaced;
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      result = E_FAIL;
    }
  }
  return result;
}
