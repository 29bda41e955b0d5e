// Breaking a contextual parameter's external link, and the kind of break it allows.

#include "Host/Modeler/ExternalLinks/QORKnqParmBreakExt.h"

#include "Host/Knowledge/QORKweServices.h"

namespace {

int QORKnqParmBreakExtPreCond(QORBaseUnknown* object, const QORIID&) {
  return object && QORKweServices::IsContextual(QORBaseUnknown_var(object)) ? 1 : 0;
}

}  // namespace

QOR_REGISTER(QORKnqParmBreakExt).Kind(2).Extends("QORKnqParm").AnswersWhen<QORIBreak>(QORKnqParmBreakExtPreCond);

HRESULT QORKnqParmBreakExt::GetBreakKind(int& kind) {
  kind = 2;
  return S_OK;
}

HRESULT QORKnqParmBreakExt::BreakExternalLink() {
  return QORKweServices::BreakContextualValuation(QORBaseUnknown_var(Identity()));
}
