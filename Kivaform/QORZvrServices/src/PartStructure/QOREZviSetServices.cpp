// The public set services: the sets, roots and federators above a feature, and the kinds of set.

#include "Kivaform/QORZvrServices/QOREZviSetServices.h"

#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using Sets = QORZvrSetServices;

// Registers the class as the implementation of QORIZviSetServices. Its methods hold no state and
// decide nothing themselves: each hands its arguments to the static function of the same name in
// QORZvrSetServices and returns the answer unchanged, so a rule about sets has to be changed
// there.
QOR_REGISTER(QOREZviSetServices)
    .Kind(4)
    .Component("Kivaform")
    .Declares("QORZvrImplementServices", "")
    .Extends("QORZvrImplementServices")
    .Answers<QORIZviSetServices>();

// The root comes back through the out parameter and the status as the return value; the reference
// is passed on as given.
HRESULT QOREZviSetServices::GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                                       const QORBaseUnknown_var& reference) {
  return Sets::GetRootSet(object, root, reference);
}
HRESULT QOREZviSetServices::IsARootSet(const QORBaseUnknown_var& object) { return Sets::IsARootSet(object); }
HRESULT QOREZviSetServices::GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set) {
  return Sets::GetDirectSet(object, set);
}
HRESULT QOREZviSetServices::IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set) {
  return Sets::IsUnderSet(object, set);
}
// The status narrows the question to some sets and is passed on unread. Callers compare the answer
// with S_OK, so S_FALSE must not be taken for a yes, although SUCCEEDED accepts it.
HRESULT QOREZviSetServices::IsAGS(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return Sets::IsAGS(object, status);
}
HRESULT QOREZviSetServices::IsAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return Sets::IsAnOGS(object, status);
}
HRESULT QOREZviSetServices::IsAGSOrAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return Sets::IsAGSOrAnOGS(object, status);
}
HRESULT QOREZviSetServices::IsASurfaceSet(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return Sets::IsASurfaceSet(object, status);
}
HRESULT QOREZviSetServices::IsASolidSet(const QORBaseUnknown_var& object) { return Sets::IsASolidSet(object); }
HRESULT QOREZviSetServices::IsASolidBody(const QORBaseUnknown_var& object) { return Sets::IsASolidBody(object); }
HRESULT QOREZviSetServices::IsABody(const QORBaseUnknown_var& object) { return Sets::IsABody(object); }
HRESULT QOREZviSetServices::IsAPrivateSet(const QORBaseUnknown_var& object) { return Sets::IsAPrivateSet(object); }
// Returns the object directly, so there is no status to tell a failure from an absent root.
QORBaseUnknown_var QOREZviSetServices::GetOrderedRoot(const QORBaseUnknown_var& object) {
  return Sets::GetOrderedRoot(object);
}
HRESULT QOREZviSetServices::IsInsideOrderedRoot(const QORBaseUnknown_var& object) {
  return Sets::IsInsideOrderedRoot(object);
}
// S_FALSE is an answer of its own here: QORKivaServices::IsANonLinearTool tests for exactly that
// value, apart from failures.
HRESULT QOREZviSetServices::IsAnOrderedSet(const QORBaseUnknown_var& object, QORZviSetStatus status) {
  return Sets::IsAnOrderedSet(object, status);
}
QORBaseUnknown_var QOREZviSetServices::GetFederator(const QORBaseUnknown_var& object) {
  return Sets::GetFederator(object);
}
QORBaseUnknown_var QOREZviSetServices::GetSolidRoot(const QORBaseUnknown_var& object) {
  return Sets::GetSolidRoot(object);
}
