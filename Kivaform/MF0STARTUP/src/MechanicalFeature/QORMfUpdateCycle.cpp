// The cycle errors of the update road, shared by the update of a feature and that of the part.

#include "Kivaform/MF0STARTUP/QORMfUpdateCycle.h"

#include "Host/Features/QORISpecVisible.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Runtime/QORMsgCatalog.h"

namespace QORMfUpdateCycle {

QORUnicodeString Message() {
  return QORMsgCatalog::BuildMessage("KivoError", "MfErrUpdateCycle", nullptr, 0, QORUnicodeString());
}

int VisibleFlag(QORBaseUnknown* object, int otherwise) {
  int flag = otherwise;
  if (const auto visible = As<QORISpecVisible>(object)) visible->GetVisibleStatus(nullptr, flag);
  return flag;
}

void MarkSick(QORMfErrUpdateCycle& error, const QORListValQORISpecObject_var& members) {
  for (const auto& member : members) {
    error.AddSickFeature(member);
    if (const auto errors = As<QORIUpdateError>(member)) {
      const auto own = QORMake<QORMfErrUpdateCycle>();
      own->SetDiagnostic(Message());
      errors->SetUpdateError(own.Get());
    }
  }
}

QORHandle<QORMfErrUpdateCycle> LoopedError(const QORListValQORISpecObject_var& cycle, const QORBaseUnknown* leftOut) {
  QORListValQORISpecObject_var sick;
  for (const QORISpecObject_var& member : cycle) {
    const bool shownPublic = As<QORIMfPublicFeature>(member) && VisibleFlag(member.Get(), 0) == 0;
    if (!shownPublic && !As<QORIKnqRelationExp>(member)) continue;
    if (member->Identity() == leftOut || sick.Locate(member)) continue;
    sick.Append(member);
  }
  auto error = QORMake<QORMfErrUpdateCycle>();
  error->SetDiagnostic(Message());
  MarkSick(*error, sick);
  return error;
}

}  // namespace QORMfUpdateCycle
