// Locations: their tree of parents and children, identifiers, creating features, comparison and reading and writing the
// tree.

#include "Host/Naming/QORBrpLocation.h"

#include <functional>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/src/QORLabelHistory.h"
#include "Host/Naming/src/QORNamingEscape.h"
#include "Host/Runtime/QORMetaClass.h"

// Wraps a label as a location and answers questions about the features and parents it names.
// Queries such as comparison, creating features and inclusion work directly on the stored label,
// while parents by position, identifiers and the name go through a tree of entries built from it
// on first use. A changed name lives in that tree alone, so it shows in the written tree and the
// text made from it, not in the stored label. Positions count from 1, and a missing child gives
// null.
QOR_REGISTER(QORBrpLocation).Base("QORBaseUnknown");

namespace {
bool IsElement(const QORGNLabel& item) {
  const char type = item.GetType();
  return type == 'S' || type == 'F' || type == 'W' || type == 'D';
}

// The number is what the content starts with, so "12" gives 12. Other item types and contents that
// give no number yield 0, which callers take as "no feature".
std::uint32_t NumberOf(const QORGNLabel& item) {
  if (!IsElement(item)) return 0;
  // std::stoul throws when the content has no leading number or one out of range; both end as 0.
  try {
    return static_cast<std::uint32_t>(std::stoul(item.GetContent()));
  } catch (...) {
    return 0;
  }
}

/// Calls `visit` on every element item of the tree, outermost first.
void Walk(const QORGNLabel& item, const std::function<void(const QORGNLabel&)>& visit) {
  if (IsElement(item)) visit(item);
  for (const QORGNLabel& child : item.GetChildren()) Walk(child, visit);
}
}  // namespace

namespace {
constexpr const char* kReferenceLabel = "GNLocation";
}

QORHandle<QORNamingReference> QORBrpLocation::GetNamingReference() const {
  // The label is escaped to travel as the text of a single atom; BuildFromReference undoes this
  // and accepts exactly one argument of that kind.
  auto atom = QORMake<QORNamingAtom>(QORUnicodeString(std::string_view(QORNamingEscape::Escape(label_.Write()))));
  QORListPtrQORNamingReference arguments{atom.Get()};
  return QORHandle<QORNamingReference>(
      new QORNamingEtiquette(QORNamingPrintable(QORUnicodeString(kReferenceLabel)), arguments));
}

QORBrpLocation_var QORBrpLocation::BuildFromReference(QORNamingReference* reference) {
  auto* etiquette = dynamic_cast<QORNamingEtiquette*>(reference);
  // The type text tells a location from other references, and anything that does not match gives
  // an empty handle.
  if (!etiquette || etiquette->GetType()->GetText() != QORUnicodeString(kReferenceLabel)) return {};
  const auto arguments = etiquette->GetArgument();
  if (arguments->Size() != 1) return {};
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
  // Compares the written texts, so a different item mode or order of children makes two locations
  // unequal.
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
  // Only direct element children count; atoms and other items are passed over, and their own
  // children are not searched.
  for (const QORGNLabel& child : label_.GetChildren())
    if (IsElement(child)) parents.Append(QORMake<QORBrpLocation>(child));
  return parents;
}

int QORBrpLocation::FindBasicLocations(std::uint32_t featureId, QORList<QORBrpLocation_var>& found) const {
  int count = 0;
  // Each occurrence is appended as a new location, so a feature named twice in the label counts
  // twice.
  Walk(label_, [&](const QORGNLabel& item) {
    if (NumberOf(item) == featureId) found.Append(QORMake<QORBrpLocation>(item)), ++count;
  });
  return count;
}

QORList<std::uint32_t> QORBrpLocation::GetCreatingFeatures() const {
  QORList<std::uint32_t> numbers;
  // A number is kept at its first mention, which puts the features in outermost-first order.
  Walk(label_, [&](const QORGNLabel& item) {
    const std::uint32_t number = NumberOf(item);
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
  // Both sides are brought to their history form before comparing, so the match does not rest on
  // the label exactly as written. The other label itself is among the items visited if it is an
  // element.
  const QORGNLabel mine = QORLabelHistory::AsHistory(label_);
  bool found = false;
  Walk(other.label_, [&](const QORGNLabel& item) { found = found || QORLabelHistory::AsHistory(item) == mine; });
  return found ? 1 : 0;
}

QORListPtrQORBrpObject QORBrpLocation::Locate(const QORBrpScope& scope) const {
  return QORListPtrQORBrpObject(QORReportResolver::Nodes(label_, scope));
}

// ---- The tree of the label ----------------------------------------------------------------------------------

void QORBrpLocation::ReadTree(SharedItems* shared) const {
  // The tree is read once. A first call without the shared map fixes separate child objects for
  // good, so a caller that wants sharing has to pass the map before any other tree access.
  if (treeRead_) return;
  treeRead_ = true;
  for (const QORGNLabel& child : label_.GetChildren()) {
    if (child.IsAtom()) {
      entries_.push_back({{}, child.GetContent()});
      continue;
    }
    QORBrpLocation_var location;
    if (shared) {
      // Children with the same written item become one location object, wherever they stand in the
      // tree. A name or index set on it therefore shows at every place it occurs.
      QORBrpLocation_var& known = (*shared)[child.WriteItem()];
      if (!known) known = QORMake<QORBrpLocation>(child);
      location = known;
    } else {
      location = QORMake<QORBrpLocation>(child);
    }
    // A shared location that was already read returns at once here.
    location->ReadTree(shared);
    entries_.push_back({location, {}});
  }
}

// An element's child locations are its parents, and those of any other item are its identifiers;
// the two pairs of accessors below rely on this split.
int QORBrpLocation::IsAModification() const { return IsElement(label_) ? 1 : 0; }

int QORBrpLocation::CountChildren() const {
  ReadTree(nullptr);
  int count = 0;
  for (const Entry& entry : entries_)
    if (entry.location) ++count;
  return count;
}

QORBrpLocation* QORBrpLocation::ChildAt(int position) const {
  ReadTree(nullptr);
  // Without this test a position of 0 or less would be counted down and never reach 0.
  if (position < 1) return nullptr;
  // Atoms take no position: with entries atom, A, B, position 2 goes to 1 at A and to 0 at B,
  // which is returned. The entry keeps ownership of the location handed out.
  for (const Entry& entry : entries_)
    if (entry.location && --position == 0) return entry.location.Get();
  return nullptr;
}

int QORBrpLocation::GetNbParents() const { return IsAModification() ? CountChildren() : 0; }

QORBrpLocation* QORBrpLocation::GetParent(int position) const {
  return IsAModification() ? ChildAt(position) : nullptr;
}

int QORBrpLocation::GetNbIdentifiers() const { return IsAModification() ? 0 : CountChildren(); }

QORBrpLocation* QORBrpLocation::GetIdentifier(int position) const {
  return IsAModification() ? nullptr : ChildAt(position);
}

_SEQUENCE_octet QORBrpLocation::GetName() const {
  ReadTree(nullptr);
  // The name is the atom that stands first among the entries; an atom further back is not taken
  // for one.
  if (!IsAModification() || entries_.empty() || entries_.front().location) return {};
  const std::string& atom = entries_.front().atom;
  return _SEQUENCE_octet(atom.begin(), atom.end());
}

void QORBrpLocation::SetName(const _SEQUENCE_octet& name) {
  ReadTree(nullptr);
  if (!IsAModification()) return;
  std::string atom(name.begin(), name.end());
  // An existing leading atom is replaced; otherwise the name is inserted in front, so child
  // locations keep their order and positions.
  if (!entries_.empty() && !entries_.front().location)
    entries_.front().atom = std::move(atom);
  else
    entries_.insert(entries_.begin(), Entry{{}, std::move(atom)});
}

QORGNLabel QORBrpLocation::WriteTree() const {
  ReadTree(nullptr);
  QORGNLabel item(label_.GetType(), label_.GetContent(), label_.GetMode());
  for (const Entry& entry : entries_)
    item.Add(entry.location ? entry.location->WriteTree() : QORGNLabel::Atom(entry.atom));
  return item;
}

HRESULT QORBrpLocation::GetString(QORString& text, QORListValQORBaseUnknown_var& objects,
                                  QORIContainer* container) const {
  const QORGNLabel tree = WriteTree();
  // Refuses a tree that the label reader would reject for its depth.
  if (tree.Depth() > QORGNLabel::kMaxDepth) return E_FAIL;
  text = QORString(tree.Write().c_str());
  const auto context = container ? As<QORINamingContext>(QORBaseUnknown_var(container)) : QORINamingContext_var();
  // Without a naming context the text alone is the result, and the object list stays untouched.
  if (!context) return S_OK;
  QORList<std::uint32_t> numbers;
  Walk(tree, [&](const QORGNLabel& item) {
    const std::uint32_t number = NumberOf(item);
    if (number && !numbers.Locate(number)) numbers.Append(number);
  });
  for (const std::uint32_t number : numbers) {
    HRESULT status = S_OK;
    const QORBaseUnknown_var feature =
        context->FindObjectByNumber(static_cast<std::int32_t>(number), "QORISpecObject", status);
    // Numbers the context cannot resolve are left out, so the list can be shorter than the set of
    // numbers in the label.
    if (feature) objects.Append(feature);
  }
  return S_OK;
}
