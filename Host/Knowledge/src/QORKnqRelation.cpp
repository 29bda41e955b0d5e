// Knowledge relations.

#include "Host/Knowledge/QORKnqRelation.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORKnqRelation).Answers<QORIKnqNaming, QORIKnqRelation, QORIKnqRelationExp>();

QORKnqRelation::QORKnqRelation(const QORUnicodeString& name, QORKnqRule rule) : name_(name), rule_(std::move(rule)) {}

QORKnqRelation::~QORKnqRelation() {
  for (const QORBaseUnknown_var& input : inputs_)
    if (const auto events = As<QORIParmEvents>(input)) events->GetDispatcher()->RemoveSubscriberCallbacks(this);
}

void QORKnqRelation::Subscribe(QORBaseUnknown* input) {
  const auto events = As<QORIParmEvents>(input);
  if (!events) return;
  const QORNotificationDispatcher_var dispatcher = events->GetDispatcher();
  if (dispatcher->IsSubscribed(this)) return;
  dispatcher->AddCallback(this,
                          [this](const char*, QORNotificationDispatcher* publisher, QORNotification& notification) {
                            // An input that is gone no longer takes part.
                            if (notification.IsAKindOf("QORDelete")) {
                              auto* entity = dynamic_cast<QORModelEntityNotification*>(&notification);
                              if (entity && entity->GetObject())
                                inputs_.RemoveValue(QORBaseUnknown_var(entity->GetObject()));
                              publisher->RemoveSubscriberCallbacks(this);
                              return;
                            }
                            if (active_) Evaluate();
                          });
}

HRESULT QORKnqRelation::AddInput(QORBaseUnknown* parameter) {
  if (!As<QORIKnqParm>(parameter)) return E_INVALIDARG;
  inputs_.Append(QORBaseUnknown_var(parameter));
  Subscribe(parameter);
  return S_OK;
}

HRESULT QORKnqRelation::AddOutput(QORBaseUnknown* parameter) {
  const auto output = As<QORIKnqParm>(parameter);
  if (!output) return E_INVALIDARG;
  outputs_.Append(QORBaseUnknown_var(parameter));
  output->SetValuator(this);
  return S_OK;
}

HRESULT QORKnqRelation::RemoveOutput(QORBaseUnknown* parameter) {
  const QORBaseUnknown_var output(parameter);
  if (!outputs_.Locate(output)) return S_FALSE;
  outputs_.RemoveValue(output);
  if (const auto valuated = As<QORIKnqParm>(output); valuated && valuated->GetValuator() == QORBaseUnknown_var(this))
    valuated->SetValuator(nullptr);
  return S_OK;
}

HRESULT QORKnqRelation::Evaluate() {
  constexpr QORTrail trail{"Erreur QORKnqRelation::Evaluate"};
  // An output that is also an input would evaluate without end.
  if (evaluating_) return trail.Fail(100);
  if (!rule_) return trail.Fail(200);
  std::vector<QORKnqValue> values;
  for (const QORBaseUnknown_var& input : inputs_) {
    const QORKnqValue value = As<QORIKnqParm>(input)->Value();
    if (!value.IsSet()) return trail.Fail(300);
    values.push_back(value);
  }
  evaluating_ = true;
  const std::vector<QORKnqValue> results = rule_(values);
  HRESULT status = S_OK;
  for (int position = 1; position <= outputs_.Size() && position <= static_cast<int>(results.size()); ++position)
    if (FAILED(As<QORIKnqParm>(outputs_[position])->Valuate(results[position - 1]))) status = trail.Fail(400);
  evaluating_ = false;
  return status;
}

void QORKnqRelation::Activate(int active) {
  active_ = active ? 1 : 0;
  if (active_) Evaluate();
}

QORListValQORBaseUnknown_var QORKnq_ImpactedRelations(QORBaseUnknown* parameter,
                                                      const QORListValQORBaseUnknown_var& relations) {
  QORListValQORBaseUnknown_var impacted;
  if (!parameter) return impacted;
  for (const QORBaseUnknown_var& candidate : relations) {
    const auto relation = As<QORIKnqRelation>(candidate);
    if (!relation) continue;
    for (const QORBaseUnknown_var& input : relation->GetInputs())
      if (input.Get()->Identity() == parameter->Identity()) {
        impacted.Append(candidate);
        break;
      }
  }
  return impacted;
}

int QORKnqRelation::HasFeaturesInside(const QORBaseUnknown_var& relation) {
  const auto knowledge = As<QORIKnqRelation>(relation);
  if (!knowledge) return 0;
  const auto holdsAFeature = [](const QORListValQORBaseUnknown_var& objects) {
    for (const QORBaseUnknown_var& object : objects)
      if (As<QORISpecObject>(object) && !As<QORIKnqParm>(object)) return true;
    return false;
  };
  return holdsAFeature(knowledge->GetInputs()) || holdsAFeature(knowledge->GetOutputs()) ? 1 : 0;
}
