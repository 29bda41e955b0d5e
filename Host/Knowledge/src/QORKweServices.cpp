// The contextual parameters of a part designed in a product context: listing them and breaking their valuation.

#include "Host/Knowledge/QORKweServices.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Knowledge/QORKnqPublishedParms.h"
#include "Host/Knowledge/QORKnqRelation.h"

namespace {

/// The document of the feature that publishes the parameter; null for a parameter of no feature.
QORBaseUnknown* PublisherDocumentOf(const QORBaseUnknown_var& object) {
  const auto parameter = As<QORIKnqParm>(object);
  const auto feature = As<QORISpecObject>(parameter ? parameter->GetOwner() : object);
  const QORHandle<QORDocument> document = feature ? DocumentOf(feature->GetFeatContainer()) : QORHandle<QORDocument>();
  return document ? document->Identity() : nullptr;
}

void AppendContextual(const QORListValQORBaseUnknown_var& candidates, QORListValQORBaseUnknown_var& parameters) {
  for (const QORBaseUnknown_var& candidate : candidates)
    if (QORKweServices::IsContextual(candidate)) parameters.Append(candidate);
}

}  // namespace

HRESULT QORKweServices::ListContextualParameters(const QORIParmPublisher_var& publisher,
                                                 QORListValQORBaseUnknown_var& parameters) {
  if (!publisher) return E_INVALIDARG;
  AppendContextual(QORKnqPublishedParms::List(publisher->Identity()), parameters);
  QORListValQORISpecObject_var features;
  publisher->GetAllChildren(QORISpecObject::InterfaceName(), features);
  for (const QORISpecObject_var& feature : features)
    AppendContextual(QORKnqPublishedParms::List(feature->Identity()), parameters);
  return S_OK;
}

int QORKweServices::IsContextual(const QORBaseUnknown_var& parameter) {
  const auto valuated = As<QORIKnqParm>(parameter);
  const auto relation = valuated ? As<QORIKnqRelation>(valuated->GetRelation()) : QORIKnqRelation_var();
  QORBaseUnknown* own = relation ? PublisherDocumentOf(parameter) : nullptr;
  if (!own) return 0;
  for (const QORBaseUnknown_var& input : relation->GetInputs())
    if (QORBaseUnknown* other = PublisherDocumentOf(input); other && other != own) return 1;
  return 0;
}

HRESULT QORKweServices::BreakContextualValuation(const QORBaseUnknown_var& parameter) {
  if (!IsContextual(parameter)) return E_INVALIDARG;
  const QORBaseUnknown_var valuator = As<QORIKnqParm>(parameter)->GetRelation();
  auto* relation = dynamic_cast<QORKnqRelation*>(valuator.Get());
  return relation ? relation->RemoveOutput(parameter.Get()) : E_FAIL;
}
