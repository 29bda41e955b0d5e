// Knowledge functions and events.

#include "Host/Knowledge/QORKnqSignature.h"

QOR_REGISTER(QORKnqSignature).Base("QORBaseUnknown");

QORKnqSignature::QORKnqSignature(const std::string& name, QORIType_var returnType, QORKnqEvaluator evaluator,
                                 QORKnqCheckFunction check, int mode, bool event)
    : name_(name),
      returnType_(std::move(returnType)),
      evaluator_(evaluator),
      check_(check),
      mode_(mode),
      event_(event) {}

HRESULT QORKnqSignature::Call(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result) {
  if (event_ || !evaluator_) return E_FAIL;
  if (check_)
    if (const HRESULT checked = check_(*this, result); FAILED(checked)) return checked;
  evaluator_(arguments, result, QORKnqEvalContext{});
  return S_OK;
}

HRESULT QORKnqStandardCheckMagnitude(QORKnqSignature& signature, const QORIKnqParm_var& result) {
  const QORIType_var& returned = signature.ReturnType();
  if (!result || !returned) return E_INVALIDARG;
  const QORKnqType* expected = returned->ValueType();
  const QORKnqType* given = result->GetType();
  return expected && given && std::string(expected->name) == given->name ? S_OK : E_INVALIDARG;
}
