// Spec labels: features of a container that keep a selector's label text, so that a reference feature
// finds its selector again after the document is saved and opened.

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Naming/QORReportSelect.h"

using namespace QORAttr;

namespace {

constexpr const char* kSpecLabelStartUp = "GNExtendedLabel";
// The declaration, the reader and the writer share this name; changing it would leave labels in
// saved documents unread.
constexpr const char* kLabelAttribute = "_Label";

}  // namespace

QOR_DECLARE_STARTUPS(GNExtendedLabels, {kSpecLabelStartUp, "", "", "", {{kLabelAttribute, Octets, 0, Neutral}}});

// Reverses CreateSpecObject: reads the stored octets back as text and hands them to the overload
// that parses text. A null feature, a missing key or an attribute never set gives a null selector.
QORReportSelect_var QORReportSelect::GetSelect(const QORHandle<QORISpecObject>& specLabel) {
  const auto access = specLabel ? As<QORISpecAttrAccess>(specLabel) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kLabelAttribute);
  if (!key || !access->TestAttributeValue(key)) return {};
  const QOROctets octets = access->GetOctets(key);
  // The octets hold no terminating zero, so the string copy supplies the one that c_str needs.
  const std::string text(octets.begin(), octets.end());
  return GetSelect(text.c_str());
}

// Instantiates the start-up in the container and stores the written label in it. The result is
// null when the start-up isn't found or the new feature gives no attribute access.
QORHandle<QORISpecObject> QORReportSelect::CreateSpecObject(const QORHandle<QORIContainer>& container) const {
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", kSpecLabelStartUp, kSpecLabelStartUp, container);
  if (!startUp) return {};
  const QORISpecObject_var label = startUp->Instanciate(QORUnicodeString(kSpecLabelStartUp), container, 0);
  const auto access = label ? As<QORISpecAttrAccess>(label) : QORISpecAttrAccess_var();
  if (!access) return {};
  const std::string text = label_.Write();
  access->SetOctets(access->GetAttrKey(kLabelAttribute), QOROctets(text.begin(), text.end()));
  return label;
}
