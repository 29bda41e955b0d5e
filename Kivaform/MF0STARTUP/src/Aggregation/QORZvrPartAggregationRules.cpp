// The aggregation rules of the part: the kinds of child it takes directly, and the refusal of private
// surface sets under it.

#include "Kivaform/MF0STARTUP/QORZvrPartAggregationRules.h"

#include <string>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

QOR_REGISTER(QORZvrPartAggregationRules).Kind(4).Extends("MechanicalPart").Answers<QORIZviAggregationRules>();

namespace {

using Characteristics = QORZvrAggregationCharacteristics;

bool PrivateSurfaceSetsAreChecked() {
  static const bool checked = QORGetEnv("CHECK_PrivateSurfaceSetUnderPart_For_QORIZviAggregationRules") != nullptr;
  return checked;
}

std::string NameOf(Characteristics& element) {
  return element.GetObject() ? element.GetObject()->GetName().ConvertToChar() : std::string();
}

bool IsAPartChildKind(const QORBaseUnknown_var& element) {
  for (const char* type : {"AxisSystem", "ConstraintPRT", "UdfFeatureSet", "WzdDefaultsManager"})
    if (IsKind(element, type)) return true;
  return false;
}

/// A private geometrical set is refused only while the check is asked for; otherwise it leaves a trace.
bool PrivateSetRefused(Characteristics& traits, int number, const QORBaseUnknown_var& part,
                       QORListValQORUnicodeString* messages) {
  const bool isPublic = traits.IsAGS(Characteristics::PublicOnly) || traits.IsAnOGS(Characteristics::PublicOnly);
  if (isPublic) return false;
  if (!PrivateSurfaceSetsAreChecked()) {
    const std::string text = "        Le set surfacique " + NameOf(traits) + " est prive et agrege sous la piece";
    QORSysBftier(number - 40000, text.c_str(), 0);
    return false;
  }
  if (messages)
    QORZvrAggregationRulesAdaptor::AddMessage("PrivateSurfaceSetUnderPartIsForbidden", traits.GetUnknown(), part,
                                              *messages);
  const std::string text =
      "        The surface set " + NameOf(traits) + " is private and therefore can't be aggregated under the 3D shape";
  QORSysBftier(40000 + number, text.c_str(), 0);
  return true;
}

/// Whether the part refuses its element numbered `number`.
bool RefusedUnderPart(const QORBaseUnknown_var& element, int number, const QORBaseUnknown_var& part,
                      QORListValQORUnicodeString* messages) {
  Characteristics traits(element);
  if (traits.IsAGS(Characteristics::Any) || traits.IsAnOGS(Characteristics::Any))
    return PrivateSetRefused(traits, number, part, messages);
  if (traits.IsAMechanicalTool() || traits.IsAnHybridBody(Characteristics::Any) || traits.IsARefPlane() ||
      IsAPartChildKind(element))
    return false;
  if (!IsKind(element, "MechanicalFeature") || IsKind(element, "MechanicalPartProperties") ||
      IsKind(element, "MechanicalRoot"))
    return false;
  if (messages) QORZvrAggregationRulesAdaptor::AddMessage("ElementNotUnderMechanicalPart", element, part, *messages);
  return true;
}

}  // namespace

HRESULT QORZvrPartAggregationRules::CanAggregate(const QORBaseUnknown_var& child, unsigned char) {
  if (RulesDisabled()) return S_OK;
  if (!child) return E_FAIL;
  Characteristics candidate(child);
  const bool heldByParts = candidate.IsAMechanicalTool() || candidate.IsAnHybridBody(Characteristics::Any) ||
                           candidate.IsAGS(Characteristics::PublicOnly) ||
                           candidate.IsAnOGS(Characteristics::PublicOnly) || candidate.IsAMechanicalSet();
  if (!heldByParts) return S_FALSE;
  unsigned char ok = 0;
  if (IsThereADelegationToAppli(child, QORBaseUnknown_var(Identity()), ok, nullptr) == S_FALSE) {
    QORSysBftier(40200, "        QORZvrPartAggregationRules::CanAggregate returns S_FALSE", 0);
    return S_FALSE;
  }
  return S_OK;
}

HRESULT QORZvrPartAggregationRules::CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) {
  if (RulesDisabled()) return S_OK;
  if (QORZvrSetServices::IsAPrivateSet(child) == S_OK && QORZvrSetServices::IsARootSet(child) == S_OK) {
    QORSysBftier(40033, "        QORZvrPartAggregationRules::CanMoveAndAggregate returns S_FALSE", 0);
    return S_FALSE;
  }
  return CanAggregate(child, check);
}

HRESULT QORZvrPartAggregationRules::IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) {
  if (RulesDisabled()) return S_OK;
  const QORBaseUnknown_var part(Identity());
  QORListValQORBaseUnknown_var elements;
  if (child) {
    elements.Append(child);
  } else if (const auto feature = As<QORISpecObject>(part)) {
    for (const auto& component : feature->ListComponents("QORBaseUnknown")) elements.Append(component);
  }
  bool refused = false;
  for (int number = 1; number <= elements.Size(); ++number) {
    const bool elementRefused = RefusedUnderPart(elements[number], number, part, messages);
    refused = refused || elementRefused;
    if (elementRefused && !messages) break;
  }
  return refused ? S_FALSE : S_OK;
}
