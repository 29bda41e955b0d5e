// Update cycles.

#include "Host/Features/QORSpecCycleError.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORSpecCycleError).Base("QORError");

namespace {
const QORErrorTableRow* Rows() {
  static const QORErrorTableRow rows[] = {
      {0x20001, "SpecUpdateCycle", QORComposeMessage({"The update meets a cycle of features."}),
       QORComposeMessage({"Features that are inputs of one another cannot be updated."})},
      {0x20002, "SpecUpdateCycle", QORComposeMessage({"The update meets a cycle of features."}),
       QORComposeMessage({QORMessagePiece::Text(1)})}};
  return rows;
}
}  // namespace

QORSpecCycleError::QORSpecCycleError() : QORError(0x20001, "SpecUpdateCycle", "") {}
QORSpecCycleError::QORSpecCycleError(QORListValQORISpecObject_var cycle, bool looped)
    : QORError(0x20001, "SpecUpdateCycle", ""), cycle_(std::move(cycle)), looped_(looped) {}

QORError_var QORSpecCycleError::CloneSelf() const { return QORMake<QORSpecCycleError>(*this); }

void QORSpecCycleError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  rowCount = 2;
  rows = Rows();
}
