// The part's direct children offered as connectables, filtered by type, and the part's document.

#include "Kivaform/MF0ROOT/QORMfPartConnectableExt.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

QOR_REGISTER(QORMfPartConnectableExt).Kind(4).Extends("MechanicalPart").Answers<QORIConnectable>();

namespace {
constexpr const char* kSource = "Kivaform/MF0ROOT/src/QORMfPartConnectableExt";

/// The child once for every name of `types` that is its type; once when no type is asked for.
void AppendByType(QORListValQORBaseUnknown_var& connectables, const QORBaseUnknown_var& child,
                  const QORListValQORUnicodeString* types) {
  if (!types || types->Size() == 0) {
    connectables.Append(child);
    return;
  }
  const auto feature = As<QORISpecObject>(child);
  if (!feature) return;
  const QORUnicodeString type(feature->GetType());
  for (const auto& name : *types)
    if (name.Str() == type.Str()) connectables.Append(child);
}
}  // namespace

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPartConnectableExt::ListConnectables(
    QORListValQORUnicodeString* types) {
  const auto descendants = As<QORIDescendants>(Identity());
  if (!descendants) QORMfRaiseNull(kSource, L"MechPart");
  auto connectables = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const auto& child : descendants->GetDirectChildren(QORBaseUnknown::InterfaceName()))
    if (child) AppendByType(*connectables, child, types);
  return connectables;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPartConnectableExt::ListConnectablesOfDocument(
    QORListValQORUnicodeString* types) {
  return ListConnectables(types);
}

QORDocument* QORMfPartConnectableExt::GetDocument() {
  const auto linkable = As<QORILinkableObject>(Identity());
  return linkable ? linkable->GetDocument().Get() : nullptr;
}
