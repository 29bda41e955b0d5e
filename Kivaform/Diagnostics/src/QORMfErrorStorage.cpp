// What the modeler's update errors of their own classes keep in a saved document: a B-rep's update error
// keeps the id of the naming error that caused it, which tells again why its element cannot be resolved;
// the body it concerned is not kept, since the B-rep's internal scope is saved with the naming graph.

#include "Host/Features/QORStoredErrors.h"
#include "Host/Modeler/Errors/QORMfErrUpdateStorage.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

namespace {

void WriteBRepUpdate(const QORError& error, QORStreamWriter& out) {
  const auto& update = static_cast<const QORMfErrBRepUpdate&>(error);
  out.WriteU32(update.GetAssociatedErrorID());
  QORMfErrUpdateStorage::Write(update, out);
}

QORError_var MakeBRepUpdate(QORStreamReader& in, const QORISpecObject_var& holder) {
  const auto error = QORMake<QORMfErrBRepUpdate>(QORBody_var(), in.ReadU32());
  QORMfErrUpdateStorage::Read(*error, in, holder);
  return QORError_var(error.Get());
}

void WriteUpdateCycle(const QORError& error, QORStreamWriter& out) {
  QORMfErrUpdateStorage::Write(static_cast<const QORMfErrUpdateCycle&>(error), out);
}

QORError_var MakeUpdateCycle(QORStreamReader& in, const QORISpecObject_var& holder) {
  const auto error = QORMake<QORMfErrUpdateCycle>();
  QORMfErrUpdateStorage::Read(*error, in, holder);
  return QORError_var(error.Get());
}

const QORStoredErrors::Registration storedBRepUpdate("QORMfErrBRepUpdate", {WriteBRepUpdate, MakeBRepUpdate});
const QORStoredErrors::Registration storedUpdateCycle("QORMfErrUpdateCycle", {WriteUpdateCycle, MakeUpdateCycle});

}  // namespace
