// The activity services offered to other libraries, each call going to the static activity service of its
// name.

#include "Kivaform/QORZvrActivity/QOREZviActivityServices.h"

// Forwards the public activity interface to the static services and keeps no state of its own.
// Each HRESULT goes back unchanged, so the S_FALSE of ActivityStatus, for a feature whose own
// activity does not count, still reaches the caller.
QOR_REGISTER(QOREZviActivityServices)
    .Kind(4)
    .Declares("QORZvrImplementServices", "")
    .Extends("QORZvrImplementServices")
    .Answers<QORIZviActivityServices>();

HRESULT QOREZviActivityServices::ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active) {
  return QORZvrActivityServices::ActivityStatus(feature, active);
}
HRESULT QOREZviActivityServices::Activate(const QORBaseUnknown_var& feature) {
  return QORZvrActivityServices::Activate(feature);
}
HRESULT QOREZviActivityServices::InActivate(const QORBaseUnknown_var& feature) {
  return QORZvrActivityServices::InActivate(feature);
}
HRESULT QOREZviActivityServices::SetSolidDeactivateWithResult(QORBaseUnknown_var solid) {
  return QORZvrActivityServices::SetSolidDeactivateWithResult(solid);
}
HRESULT QOREZviActivityServices::GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept) {
  return QORZvrActivityServices::GetSolidDeactivateWithResult(solid, kept);
}
// A hit returns 1 and no hit returns 0, and SUCCEEDED accepts both: compare the value itself, or
// preset `finding`, which is written only on a hit.
HRESULT QOREZviActivityServices::IsValid(const QORBaseUnknown_var& feature, int& finding) {
  return QORZvrActivityServices::IsValid(feature, finding);
}
