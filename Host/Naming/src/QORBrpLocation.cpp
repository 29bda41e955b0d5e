/*
 * Answers questions about one label tree: which features its elements name, which elements lie in
 * it, whether it occurs in another tree and which nodes of a scope it leads to. Walk visits the
 * elements for the searches through the whole tree, and NumberOf turns the content of an element
 * into a feature number. GetNamingReference and BuildFromReference mirror each other, so a change
 * to the form written by one must be made in the other. The step between labels and nodes is left
 * to QORReportResolver.
 */
#include "Host/Naming/QORBrpLocation.h"

#include <functional>

#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/src/QORNamingEscape.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpLocation).Base("QORBaseUnknown");

namespace {
bool IsElement(const QORGNLabel& item) {
  const char type = item.GetType();
  return type == 'S' || type == 'F' || type == 'W' || type == 'D';
}

std::uint32_t NumberOf(const QORGNLabel& item) {
  if (!IsElement(item)) return 0;
  // std::stoul throws on text that does not start with a number and on one out of its range; both
  // become 0, which stands for no number. Trailing characters are ignored, so "12ab" gives 12.
  try {
    return static_cast<std::uint32_t>(std::stoul(item.GetContent()));
  } catch (...) {
    return 0;
  }
}

/// Calls `visit` on every element item of the tree, outermost first.
void Walk(const QORGNLabel& item, const std::function<void(const QORGNLabel&)>& visit) {
  if (IsElement(item)) visit(item);
  // Children are walked even when the item itself is no element, so elements inside an 'N' group,
  // for example, are still reached.
  for (const QORGNLabel& child : item.GetChildren()) Walk(child, visit);
}
}  // namespace

namespace {
constexpr const char* kReferenceLabel = "GNLocation";
}

QORHandle<QORNamingReference> QORBrpLocation::GetNamingReference() const {
  // The label goes in escaped, as one atom, since parentheses and commas would split it when a
  // printed reference is read again.
  auto atom = QORMake<QORNamingAtom>(QORUnicodeString(std::string_view(QORNamingEscape::Escape(label_.Write()))));
  QORListPtrQORNamingReference arguments{atom.Get()};
  return QORHandle<QORNamingReference>(
      new QORNamingEtiquette(QORNamingPrintable(QORUnicodeString(kReferenceLabel)), arguments));
}

QORBrpLocation_var QORBrpLocation::BuildFromReference(QORNamingReference* reference) {
  auto* etiquette = dynamic_cast<QORNamingEtiquette*>(reference);
  if (!etiquette || etiquette->GetType()->GetText() != QORUnicodeString(kReferenceLabel)) return {};
  const auto arguments = etiquette->GetArgument();
  if (arguments->Size() != 1) return {};
  // Positions in these lists start at 1, so this is the only argument. A null or an etiquette in
  // its place fails the cast and gives a null location.
  auto* atom = dynamic_cast<QORNamingAtom*>((*arguments)[1]);
  std::string text;
  if (!atom || !QORNamingEscape::Unescape(atom->GetText().ConvertToChar(), text)) return {};
  QORGNLabel label;
  if (!QORGNLabel::Read(text, label)) return {};
  return QORMake<QORBrpLocation>(std::move(label));
}

int QORBrpLocation::IsEqual(const QORBrpLocation* first, const QORBrpLocation* second, int mode) {
  (void)mode;
  if (!first || !second) return 0;
  // Compares the texts as written, not the canonical forms, so this is stricter than the test in
  // IsIncludedIn.
  return first->label_.Write() == second->label_.Write() ? 1 : 0;
}

QORBrpLocation_var QORBrpLocation::OfNode(const QORBrpObject* node, int mode) {
  (void)mode;
  if (!node) return {};
  return QORMake<QORBrpLocation>(QORReportResolver::LabelOf(node));
}

std::uint32_t QORBrpLocation::GetFeatureId() const { return NumberOf(label_); }

QORList<QORBrpLocation_var> QORBrpLocation::GetParents() const {
  QORList<QORBrpLocation_var> parents;
  // Only direct children count, and equal ones are not merged; elements held deeper, such as in a
  // group, are not parents.
  for (const QORGNLabel& child : label_.GetChildren())
    if (IsElement(child)) parents.Append(QORMake<QORBrpLocation>(child));
  return parents;
}

int QORBrpLocation::FindBasicLocations(std::uint32_t featureId, QORList<QORBrpLocation_var>& found) const {
  int count = 0;
  Walk(label_, [&](const QORGNLabel& item) {
    // Each occurrence counts, the root included: for a label of feature 5 with two children of
    // feature 3, asking for 3 appends two locations and returns 2. What the list held before
    // stays.
    if (NumberOf(item) == featureId) found.Append(QORMake<QORBrpLocation>(item)), ++count;
  });
  return count;
}

QORList<std::uint32_t> QORBrpLocation::GetCreatingFeatures() const {
  QORList<std::uint32_t> numbers;
  Walk(label_, [&](const QORGNLabel& item) {
    const std::uint32_t number = NumberOf(item);
    // Numbers come in the order first met, without repeats or zeros: elements 5, 3, 5 give 5, 3.
    if (number && !numbers.Locate(number)) numbers.Append(number);
  });
  return numbers;
}

QORList<QORGnIdentifier> QORBrpLocation::GetAllIdentifiers() const {
  QORList<QORGnIdentifier> identifiers;
  for (const std::uint32_t number : GetCreatingFeatures()) identifiers.Append(QORGnIdentifier(number));
  return identifiers;
}

int QORBrpLocation::IsIncludedIn(const QORBrpLocation& other) const {
  const QORGNLabel mine = label_.Canonical();
  bool found = false;
  // The root of the other label is visited too, so an element label is included in itself. Only
  // elements are compared, so a label of another type is not found.
  Walk(other.label_, [&](const QORGNLabel& item) { found = found || item.Canonical() == mine; });
  return found ? 1 : 0;
}

QORListPtrQORBrpObject QORBrpLocation::Locate(const QORBrpScope& scope) const {
  return QORListPtrQORBrpObject(QORReportResolver::Nodes(label_, scope));
}
