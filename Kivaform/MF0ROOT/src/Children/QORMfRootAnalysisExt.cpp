// The search of a root and the features it holds for those of a given alias.

#include "Kivaform/MF0ROOT/QORMfRootAnalysisExt.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"

QOR_REGISTER(QORMfRootAnalysisExt)
    .Kind(2)
    .Base("QORMfMechanicalFeature")
    .Extends("MechanicalRoot")
    .Answers<QORIMechanicalFeature>();

namespace {
/// The name people know a feature by: its alias where it has one, else its name.
QORUnicodeString AliasOrName(QORBaseUnknown* feature) {
  if (const auto alias = As<QORIAlias>(feature)) return alias->GetAlias();
  const auto spec = As<QORISpecObject>(feature);
  return spec ? spec->GetName() : QORUnicodeString();
}
}  // namespace

QORMfRootAnalysisExt::QORMfRootAnalysisExt() = default;
QORMfRootAnalysisExt::~QORMfRootAnalysisExt() = default;

void QORMfRootAnalysisExt::SearchByName(const QORUnicodeString& name, QORListValQORISpecObject_var& found) {
  if (AliasOrName(Identity()).Str() == name.Str()) {
    found.Append(As<QORISpecObject>(Identity()));
    return;
  }
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto features = access ? QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access) : QORISpecAttrKey_var();
  if (!features) return;
  const int count = access->GetListSize(features);
  for (int position = 1; position <= count; ++position)
    if (const auto feature = As<QORIMechanicalFeature>(access->GetSpecObject(features, position)))
      feature->SearchByName(name, found);
}
