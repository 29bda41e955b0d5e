// The replace of an input's source.

#include "Kivaform/QORMfImport/QORMfInputReplaceExt.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORMfImport/QORZvrDatumServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

// Decides which elements may replace an input's source and carries out the replacement.
// IsElementValidForReplace filters the candidates, leaving the comparison of results to
// AcceptedByImport. Replace hands the element to the input through ChangeSource, then makes both
// the input and its stamp out of date so that the next evaluation reacts.
QOR_REGISTER(QORMfInputReplaceExt).Kind(3).Base("QORBaseUnknown").Extends("MfInput").Answers<QORIReplace>();

namespace {

/// The dimension that GetDimension answers when it cannot tell: -1 as a 16-bit value.
constexpr int kUnknownDimension = 65535;

// Gives null when the object has no QORIMfInput or when another class implements it.
QORMfInputExt* InputExtOf(QORBaseUnknown* object) {
  return dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(QORBaseUnknown_var(object)).Get());
}

}  // namespace

// The answer is in validity; the return value is S_OK for refused candidates too.
HRESULT QORMfInputReplaceExt::IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var& candidate,
                                                       QORUnicodeString&, int& validity, const QORBaseUnknown_var&) {
  // Set first, so that each early return below means a refusal.
  validity = 0;
  if (IsASolid(candidate)) return S_OK;
  QORMfInputExt* input = InputExtOf(Identity());
  const QORIMechanicalImportInternal_var reading = input ? input->GetImport() : QORIMechanicalImportInternal_var();
  const auto import = reading ? As<QORISpecObject>(reading) : QORISpecObject_var();
  unsigned char editable = 0;
  // The comma runs the status query only when there is an import, then tests its output. Since
  // editable starts at 0, a query that leaves it unset refuses the candidate.
  if (!import || (QORZvrDatumServices::GetDatumEditStatus(import, editable), editable != 1)) return S_OK;
  validity = AcceptedByImport(import, candidate);
  const auto feature = candidate ? As<QORISpecObject>(candidate) : QORISpecObject_var();
  // The import and its father are refused even if their results match.
  if (!feature || feature == import || feature == import->GetFather()) validity = 0;
  return S_OK;
}

int QORMfInputReplaceExt::AcceptedByImport(const QORISpecObject_var& import, const QORBaseUnknown_var& candidate) {
  // An import without naming scope has no result to compare with: any feature will do.
  if (const auto element = As<QORIGeometricalElement>(import); element && !element->GetScope()) return 1;
  int accepted = QORMfImportServices::CheckResult(import, candidate) ? 1 : 0;
  // The cast turns a 16-bit -1 into 65535; sign-extended to int it would not equal
  // kUnknownDimension.
  const int dimension = static_cast<unsigned short>(QORMfBRepServices::GetDimension(import));
  if (dimension == kUnknownDimension && import->IsSubTypeOf("Solid"))
    accepted = As<QORIMechanicalTool>(candidate) ? 1 : 0;
  // Dimension 3 alone does not settle it: for an import that is a volume, a candidate that is not
  // one is refused.
  if (dimension == 3 && accepted == 1 && IsAVolume(candidate) != IsAVolume(import)) accepted = 0;
  return accepted;
}

HRESULT QORMfInputReplaceExt::Replace(const QORUnicodeString&, QORBaseUnknown_var& newElement,
                                      const QORBaseUnknown_var& oldElement) {
  QORBaseUnknown_var used = newElement;
  if (const auto flag = used ? As<QORIOrientationFlag>(used) : QORIOrientationFlag_var(); flag && flag->IsInversed())
    flag->GetInverse(used);
  // Compared after the inversion, so an inverted form of the old element counts as no change.
  if (!used || used == oldElement) return S_OK;
  const auto input = As<QORIMfInput>(QORBaseUnknown_var(Identity()));
  if (!input || !As<QORISpecObject>(used)) return S_OK;
  input->ChangeSource(used);
  const auto feature = As<QORISpecObject>(input);
  feature->SetUpToDate(0);
  // The stored stamp is put one behind, so that the next evaluation sees the source as changed.
  const auto access = As<QORISpecAttrAccess>(feature);
  // A stored 5 becomes 4, which differs from a source still at 5. A missing or zero stamp is left
  // as it is.
  const QORISpecAttrKey_var stamp = access->GetAttrKey("_RefUpdateStamp");
  if (const std::int64_t value = stamp ? access->GetInteger(stamp) : 0; value != 0)
    access->SetInteger(stamp, value - 1);
  return S_OK;
}
