// Selectors: building from labels, locations and feature numbers, the followed nodes and B-rep, orientation and
// duplication.

#include "Host/Naming/QORReportSelect.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportDomain.h"
#include "Host/Naming/QORReportFsur.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Naming/QORReportResolutionHold.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Naming/QORReportWire.h"
#include "Host/Naming/src/QORLabelHistory.h"
#include "Host/Naming/src/QORNamingEscape.h"
#include "Host/Runtime/QORMetaClass.h"

// Builds selectors from labels and references, and answers questions about them from the label
// alone or by resolving it in a scope. Numbers, locations, comparisons and rerouting walk the
// label tree without the graph. Questions about nodes, cells and orientations go through
// HeldResolution, which calls Resolve or reuses what a live QORReportResolutionHold keeps. Copies
// run a label back through FromLabel, which picks the class by label type, and then take over
// level_.
QOR_REGISTER(QORReportSelect).Base("QORBaseUnknown");

namespace {
constexpr const char* kReferenceLabel = "GNSelector";
constexpr const char* kSourceFile = "Host/Naming/src/Resolution/QORReportSelect.cpp";

}  // namespace

int GetLastConfig() {
  // The level of the label grammar and resolution rules of this build.
  constexpr int kNamingConfigLevel = 1;
  return kNamingConfigLevel;
}

// Any type not listed goes to FromEdgeLabel. The result can be null, so callers check it before
// use.
QORReportSelect_var QORReportSelect::FromLabel(const QORGNLabel& label) {
  switch (label.GetType()) {
    case QORReportRsur::kLabelType:
      return QORReportSelect_var(new QORReportRsur(label));
    case QORReportFsur::kLabelType:
      return QORReportSelect_var(new QORReportFsur(label));
    case QORReportWire::kLabelType:
      return QORReportSelect_var(new QORReportWire(label));
    case QORReportDomain::kLabelType:
      return QORReportSelect_var(new QORReportDomain(label));
  }
  return FromEdgeLabel(label);
}

QORReportSelect_var QORReportSelect::GetSelect(const char* labelText) {
  const std::string text = labelText ? labelText : "";
  QORGNLabel label;
  std::string why;
  if (!QORGNLabel::Read(text, label, &why))
    QORReportInputError::Raise("nlsReportInputError_Label", QORUnicodeString(std::string_view(why)), kSourceFile,
                               __LINE__);
  QORReportSelect_var selector = FromLabel(label);
  if (!selector)
    QORReportInputError::Raise("nlsReportInputError_Label", QORUnicodeString("the label names no element"), kSourceFile,
                               __LINE__);
  return selector;
}

QORReportSelect_var QORReportSelect::GetSelect(QORNamingReference* reference) {
  auto* etiquette = dynamic_cast<QORNamingEtiquette*>(reference);
  // Each check makes the next line possible, such as the cast before the type is read. refuse must
  // therefore leave by throwing, or a null pointer would be used next.
  auto refuse = [](const char* why) {
    QORReportInputError::Raise("nlsReportInputError_Label", QORUnicodeString(why), kSourceFile, __LINE__);
  };
  if (!etiquette) refuse("the reference is not a selector's");
  if (etiquette->GetType()->GetText() != QORUnicodeString(kReferenceLabel)) refuse("the reference is not a selector's");
  const auto arguments = etiquette->GetArgument();
  if (arguments->Size() != 1) refuse("a selector's reference holds one label");
  auto* atom = dynamic_cast<QORNamingAtom*>((*arguments)[1]);
  if (!atom) refuse("a selector's reference holds one label");
  std::string text;
  // Undoes the Escape of GetNamingReference. The two must change together, or references already
  // written can no longer be read.
  if (!QORNamingEscape::Unescape(atom->GetText().ConvertToChar(), text))
    refuse("the label of the reference is damaged");
  return GetSelect(text.c_str());
}

QORString QORReportSelect::ExtendedLabelType(const QORString& labelText) {
  QORGNLabel label;
  if (!QORGNLabel::Read(labelText.Str(), label)) return {};
  return QORString(std::string(1, label.GetType()));
}

// Ten times the dimension: 30 for a domain, 20 for the two face kinds, 0 for a vertex and 10 for
// every other type, wires included.
short QORReportSelect::GetTopoType() const {
  constexpr short kPerDimension = 10;
  switch (label_.GetType()) {
    case QORReportDomain::kLabelType:
      return 3 * kPerDimension;
    case QORReportRsur::kLabelType:
    case QORReportFsur::kLabelType:
      return 2 * kPerDimension;
    case QORReportVertex::kLabelType:
      return 0;
  }
  return kPerDimension;
}

QORString QORReportSelect::GetExtendedLabel(QORBrpScope* scope) const { return QORString(label_.Write()); }

QORHandle<QORNamingReference> QORReportSelect::GetNamingReference() const {
  auto atom = QORMake<QORNamingAtom>(QORUnicodeString(std::string_view(QORNamingEscape::Escape(label_.Write()))));
  QORListPtrQORNamingReference arguments{atom.Get()};
  return QORHandle<QORNamingReference>(
      new QORNamingEtiquette(QORNamingPrintable(QORUnicodeString(kReferenceLabel)), arguments));
}

namespace {
// An item's own number comes before those of the items it is made from, and repeats are kept. An
// edge between a face of feature 12, itself made from one of feature 3, and a face of feature 7
// gives 12, 3, 7.
void CollectNumbers(const QORGNLabel& item, QORRawCollint& numbers) {
  const char type = item.GetType();
  if (type == 'S' || type == 'F' || type == 'W' || type == 'D') {
    // stoul throws on content that is no number or too large. Such an item adds nothing, but its
    // children are still walked.
    try {
      numbers.Append(static_cast<int>(std::stoul(item.GetContent())));
    } catch (...) {
    }
  }
  for (const QORGNLabel& child : item.GetChildren()) {
    // An atom may hold the text of a whole label, which is then walked too; one that does not read
    // as a label is passed over.
    if (child.IsAtom()) {
      QORGNLabel inner;
      if (QORGNLabel::Read(child.GetContent(), inner)) CollectNumbers(inner, numbers);
    } else {
      CollectNumbers(child, numbers);
    }
  }
}
}  // namespace

QORRawCollint QORReportSelect::GetNecessarySpec() const {
  QORRawCollint numbers;
  CollectNumbers(label_, numbers);
  return numbers;
}

// An entry of groupEnds is the position of a group's last number, not its size. Supports with the
// numbers 12, 3 and 7 alone give numbers 12, 3, 7 and groupEnds 2, 3, and 2 is returned. Both
// lists are emptied first.
int QORReportSelect::GetFeatureNumberGroups(QORList<std::uint32_t>& numbers, QORRawCollint& groupEnds,
                                            QORBrpGraph*) const {
  numbers.RemoveAll();
  groupEnds.RemoveAll();
  auto addGroup = [&](const QORGNLabel& support) {
    QORRawCollint group;
    CollectNumbers(support, group);
    // A support without numbers gets no entry, so a group's position need not be that of its
    // support.
    if (group.IsEmpty()) return;
    for (int number : group) numbers.Append(static_cast<std::uint32_t>(number));
    groupEnds.Append(numbers.Size());
  };
  const char type = label_.GetType();
  // Edges, border edges and vertices are named by the faces around them, then perhaps a neighbour group.
  if (type == 'E' || type == 'G' || type == 'B' || type == 'X') {
    for (const QORGNLabel& child : label_.GetChildren())
      if (!child.TellsApart()) addGroup(child);
  } else {
    addGroup(label_);
  }
  return groupEnds.Size();
}

int QORReportSelect::IsImpactedBy(std::uint32_t number) const {
  return GetNecessarySpec().Locate(static_cast<int>(number)) ? 1 : 0;
}

// Looks up only the first number of the walk: the label's own or, for an edge, that of the first
// support that has one. The context may resolve names itself or be a linkable object whose
// container does.
QORBaseUnknown_var QORReportSelect::GetSpecification(const QORBaseUnknown_var& context) const {
  const QORRawCollint numbers = GetNecessarySpec();
  if (numbers.IsEmpty() || !context) return {};
  QORINamingContext_var names = As<QORINamingContext>(context);
  if (!names)
    if (const auto linkable = As<QORILinkableObject>(context)) names = As<QORINamingContext>(linkable->GetContainer());
  if (!names) return {};
  HRESULT status = E_FAIL;
  return names->FindObjectByNumber(numbers[1], nullptr, status);
}

namespace {

/// The selector's resolution in the scope: the one kept while a hold on them lives, made the first time it
/// is asked for; made afresh otherwise.
template <class Resolve>
auto HeldResolution(const QORReportSelect* selector, const QORBrpScope* scope, Resolve resolve) -> decltype(resolve()) {
  using Resolution = decltype(resolve());
  QORReportResolutionHold::Held& held = QORReportResolutionHold::Current();
  // A hold opened on a scope alone goes to the first selector that asks there; other selectors
  // then resolve afresh until it ends.
  if (held.scope == scope && !held.selector) held.selector = selector;
  if (held.selector != selector || held.scope != scope) return resolve();
  // Stored only after resolve has returned: if it throws, the slot stays empty and the next
  // question resolves again.
  if (!held.resolution) held.resolution = std::make_shared<const Resolution>(resolve());
  // The cast is unchecked, so every caller must use the same result type. It returns a copy, which
  // GetBrep can move from without emptying the one held.
  return *static_cast<const Resolution*>(held.resolution.get());
}

}  // namespace

std::unique_ptr<QORListValQORBaseUnknown_var> QORReportSelect::GetBrep(QORBrpScope* scope, QORBrpGraph* graph) {
  if (!scope || !scope->GetGraph()) {
    flag_ = NoGraph;
    return nullptr;
  }
  Resolution resolution;
  try {
    resolution = HeldResolution(this, scope, [&] { return Resolve(scope); });
  } catch (const QORThrown& thrown) {
    // Notes the lost element before the error goes on to the caller. Any other error leaves flag_
    // as it was.
    if (thrown->IsAKindOf("QORReportConnexityError")) flag_ = ElementGone;
    throw;
  }
  // Must come before the cells are moved out below. Exactly one cell gives 1 and OneElement; any
  // other count gives 0 and SeveralPieces.
  connexity_ = resolution.cells.Size() == 1 ? 1 : 0;
  flag_ = connexity_ ? OneElement : SeveralPieces;
  return std::make_unique<QORListValQORBaseUnknown_var>(std::move(resolution.cells));
}

// Lays the groups end to end, with each group's size in cardList: groups of 2 and 1 nodes give
// three nodes and the cards 2, 1. These are sizes, not running ends as in GetFeatureNumberGroups.
std::unique_ptr<QORListPtrQORBrpObject> QORReportSelect::GetRsurNodes(QORBrpScope* scope,
                                                                      std::unique_ptr<QORRawCollint>& cardList) {
  cardList.reset();
  if (!scope || !scope->GetGraph()) return nullptr;
  const Resolution resolution = HeldResolution(this, scope, [&] { return Resolve(scope); });
  auto nodes = std::make_unique<QORListPtrQORBrpObject>();
  cardList = std::make_unique<QORRawCollint>();
  for (const auto& group : resolution.groups) {
    cardList->Append(static_cast<int>(group.size()));
    for (QORBrpObject* node : group) nodes->Append(node);
  }
  return nodes;
}

std::unique_ptr<QORListPtrQORBrpObject> QORReportSelect::GetFollowedNodes(QORBrpScope* scope,
                                                                          std::unique_ptr<QORRawCollint>& cardList) {
  cardList.reset();
  if (!scope || !scope->GetGraph()) return nullptr;
  const Resolution resolution = HeldResolution(this, scope, [&] { return Resolve(scope); });
  // Without nodes of its own, the resolution answers with its groups. This asks for it again,
  // which means a second Resolve unless a hold keeps the first.
  if (resolution.own.empty()) return GetRsurNodes(scope, cardList);
  auto nodes = std::make_unique<QORListPtrQORBrpObject>(QORListPtrQORBrpObject(resolution.own));
  cardList = std::make_unique<QORRawCollint>(QORRawCollint{nodes->Size()});
  return nodes;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORReportSelect::GetRsurBrep(QORBrpScope* scope,
                                                                           std::unique_ptr<QORRawCollint>& cardList,
                                                                           int flag) {
  auto nodes = GetRsurNodes(scope, cardList);
  if (!nodes) return nullptr;
  auto faces = std::make_unique<QORListValQORBaseUnknown_var>();
  // Appends an entry even when the object is null, so the sizes in cardList still show where each
  // group ends.
  for (QORBrpObject* node : *nodes) faces->Append(node->GetAssociatedObject(1));
  return faces;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORReportSelect::GetFollowedBrep(
    QORBrpScope* scope, std::unique_ptr<QORRawCollint>& orientations, int) {
  orientations.reset();
  std::unique_ptr<QORRawCollint> cards;
  const auto nodes = GetFollowedNodes(scope, cards);
  if (!nodes) return nullptr;
  auto cells = std::make_unique<QORListValQORBaseUnknown_var>();
  orientations = std::make_unique<QORRawCollint>();
  // Nodes without an associated object are left out, so the cards might no longer fit and are not
  // handed on. The orientations stay in step with the cells, 1 for each.
  for (QORBrpObject* node : *nodes)
    if (node && node->GetAssociatedObject(1)) {
      cells->Append(node->GetAssociatedObject(1));
      orientations->Append(1);
    }
  return cells;
}

namespace {

/// Appends the location of each item of the label that a kind asks for.
void CollectLocations(const QORGNLabel& label, int kind, QORList<QORBrpLocation_var>& locations) {
  // These four types take their locations from their children; any other label is itself one
  // location, added after the loop. An edge of two faces with a neighbour group of one gives 1
  // location for LimitLocations, 3 for AllLocations and 2 for any other kind.
  const bool supportsAreChildren =
      label.GetType() == 'E' || label.GetType() == 'G' || label.GetType() == 'B' || label.GetType() == 'X';
  for (const QORGNLabel& child : label.GetChildren()) {
    if (child.GetType() == 'N') {
      if (kind == QORReportSelect::LimitLocations || kind == QORReportSelect::AllLocations)
        for (const QORGNLabel& member : child.GetChildren()) locations.Append(QORMake<QORBrpLocation>(member));
    } else if (kind != QORReportSelect::LimitLocations && supportsAreChildren && !child.TellsApart() &&
               !child.IsAtom()) {
      locations.Append(QORMake<QORBrpLocation>(child));
    }
  }
  if (kind != QORReportSelect::LimitLocations && !supportsAreChildren) locations.Append(QORMake<QORBrpLocation>(label));
}

}  // namespace

// Adds to what the list already holds and counts only the new entries.
int QORReportSelect::FindBrpLocations(QORList<QORBrpLocation_var>& locations, int kind, QORBrpGraph*) const {
  const int before = locations.Size();
  CollectLocations(label_, kind, locations);
  return locations.Size() - before;
}

HRESULT QORReportSelect::GetOrientations(QORBrpScope* scope, QORRawCollint& orientations,
                                         QORListValQORBaseUnknown_var& domains) {
  if (!scope || !scope->GetGraph()) return E_FAIL;
  const QORBody_var body = AssociatedBodyOf(scope);
  if (!body) return E_FAIL;
  const Resolution resolution = HeldResolution(this, scope, [&] { return Resolve(scope); });
  for (const auto& object : resolution.cells) {
    auto* cell = CellOf(object.Get());
    const auto held = cell ? body->GetCellDomains(cell) : QORList<std::pair<QORDomain*, short>>();
    // An object that is no cell, or a cell in no domain, keeps its place with 0 and a null domain.
    // Skipping it would shift the later entries against the cells.
    if (held.IsEmpty()) {
      orientations.Append(0);
      domains.Append(QORBaseUnknown_var());
      continue;
    }
    // A cell held by several domains reports only the first.
    orientations.Append(held[1].second);
    domains.Append(QORBaseUnknown_var(held[1].first));
  }
  return S_OK;
}

// FromLabel sees the label alone, so level_ must be copied by hand, here and in each method that
// builds a changed copy.
QORReportSelect_var QORReportSelect::Duplicate() const {
  QORReportSelect_var copy = FromLabel(label_);
  if (copy) copy->level_ = level_;
  return copy;
}

// Turns only the top item functional, S to F or E to G; the faces inside an edge keep their types.
// Any other label gives a plain copy.
QORReportSelect_var QORReportSelect::DuplicateF(int mode) const {
  QORGNLabel functional = label_;
  if (functional.GetType() == 'S') functional = QORGNLabel('F', label_.GetContent(), label_.GetMode());
  if (functional.GetType() == 'E') functional = QORGNLabel('G', label_.GetContent(), label_.GetMode());
  // A rebuilt item starts without children. An unchanged one already has them, and adding them
  // again would double them.
  if (functional.GetType() != label_.GetType())
    for (const QORGNLabel& child : label_.GetChildren()) functional.Add(child);
  QORReportSelect_var copy = FromLabel(functional);
  if (copy) copy->level_ = level_;
  return copy;
}

namespace {

using QORLabelHistory::AsHistory;

/// `to` designated as `item` designates its element: a functional face or edge stays functional.
QORGNLabel DesignatedAs(const QORGNLabel& to, const QORGNLabel& item) {
  // An F item replaced by an S label becomes an F item with the new label's content and children;
  // other pairings take the new label as it is.
  const bool functional =
      (item.GetType() == 'F' && to.GetType() == 'S') || (item.GetType() == 'G' && to.GetType() == 'E');
  if (!functional) return to;
  QORGNLabel designated(item.GetType(), to.GetContent(), to.GetMode());
  for (const QORGNLabel& child : to.GetChildren()) designated.Add(child);
  return designated;
}

/// Replaces in place every item that names the history `from` names (in history form) by `to`; how many were
/// replaced.
int RewriteItems(QORGNLabel& item, const QORGNLabel& from, const QORGNLabel& to) {
  // A replaced item is not searched further. The new label may contain the old one, as when a face
  // is rerouted to one made from it, and going down would then replace without end.
  if (AsHistory(item) == from) {
    item = DesignatedAs(to, item);
    return 1;
  }
  int count = 0;
  for (QORGNLabel& child : item.Children()) count += RewriteItems(child, from, to);
  return count;
}

/// Whether the item, or one of the items it is made from, names the history `probe` names (in history form).
bool HoldsItem(const QORGNLabel& item, const QORGNLabel& probe) {
  if (AsHistory(item) == probe) return true;
  for (const QORGNLabel& child : item.GetChildren())
    if (HoldsItem(child, probe)) return true;
  return false;
}

/// Whether the item names what `probe` names with at least its children: same kind, content and key, and
/// every other child of the probe among the item's. Both are in history form.
bool Covers(const QORGNLabel& item, const QORGNLabel& probe) {
  if (item.GetType() != probe.GetType() || item.GetContent() != probe.GetContent()) return false;
  const std::vector<QORGNLabel>& children = item.GetChildren();
  // Order and extra children do not matter: an item with children K, A, B covers a probe with B,
  // K, but not the other way round.
  for (const QORGNLabel& child : probe.GetChildren())
    if (std::find(children.begin(), children.end(), child) == children.end()) return false;
  return true;
}

/// Whether the item, or one of the items it is made from, covers `probe`.
bool HoldsCovering(const QORGNLabel& item, const QORGNLabel& probe) {
  if (Covers(item, probe)) return true;
  for (const QORGNLabel& child : item.GetChildren())
    if (HoldsCovering(child, probe)) return true;
  return false;
}

/// The item under which the history of what was made from the element names it, where that is not the
/// selector's own label: a border edge named by its node and a wire edge are written there as their node's
/// item, a face item. Null for any other selector.
std::optional<QORGNLabel> HistoryItem(const QORGNLabel& label) {
  if (const QORGNLabel* own = QORReportBRedge::OwnItem(label)) return own->Canonical();
  if (label.GetType() != QORReportWire::kLabelType) return std::nullopt;
  QORGNLabel item(QORReportRsur::kLabelType, label.GetContent(), label.GetMode());
  for (const QORGNLabel& child : label.GetChildren())
    if (!child.TellsApart()) item.Add(child);
  return item.Canonical();
}

/// The label without its neighbour groups and twins, in canonical form.
QORGNLabel WithoutNeighbours(const QORGNLabel& label) {
  QORGNLabel reduced(label.GetType(), label.GetContent(), label.GetMode());
  for (const QORGNLabel& child : label.GetChildren())
    if (!child.TellsApart()) reduced.Add(child);
  return reduced.Canonical();
}

}  // namespace

// Asks whether `other` names this selector's element or is made from it. The second search serves
// border and wire edges, which appear under another item in what was made from them.
int QORReportSelect::IsSelectorImpacted(const QORReportSelect& other) const {
  if (HoldsItem(other.label_, AsHistory(label_))) return 1;
  const std::optional<QORGNLabel> history = HistoryItem(label_);
  return history && HoldsItem(other.label_, AsHistory(*history)) ? 1 : 0;
}

// The other label must hold an item with at least this label's children. Extra children there are
// accepted, whereas IsSelectorImpacted needs an equal item.
int QORReportSelect::IsIncludedIn(const QORReportSelect& other) const {
  // The key atom is the first child of a face item, so covering compares the keys too.
  return HoldsCovering(AsHistory(other.label_), AsHistory(label_)) ? 1 : 0;
}

// Selectors that differ only in neighbour groups or twins match, though IsEqual tells them apart.
int QORReportSelect::Match(const QORReportSelect& other) const {
  return WithoutNeighbours(label_) == WithoutNeighbours(other.label_) ? 1 : 0;
}

// Works on a copy of the label. An edge between faces A and B, rerouted from A to C, becomes one
// between C and B. If nothing in the label names `from`, the answer is null, not an unchanged
// copy.
QORReportSelect_var QORReportSelect::Reroute(const QORReportSelect& from, const QORReportSelect& to,
                                             QORBrpGraph*) const {
  QORGNLabel rerouted = label_;
  int rewritten = RewriteItems(rerouted, AsHistory(from.label_), to.label_);
  // What was made from a border edge or a wire edge names the edge's own node, not the selector's item.
  const std::optional<QORGNLabel> fromNode = HistoryItem(from.label_);
  const std::optional<QORGNLabel> toNode = HistoryItem(to.label_);
  if (fromNode && toNode) rewritten += RewriteItems(rerouted, AsHistory(*fromNode), *toNode);
  if (rewritten == 0) return {};
  QORReportSelect_var copy = FromLabel(rerouted);
  if (copy) copy->level_ = level_;
  return copy;
}

// Null means there was nothing to drop. The children keep their order and are not made canonical,
// since CompareOrientation reads an edge's direction from that order.
QORReportSelect_var QORReportSelect::GetReducedSelect() const {
  QORGNLabel reduced(label_.GetType(), label_.GetContent(), label_.GetMode());
  bool dropped = false;
  for (const QORGNLabel& child : label_.GetChildren()) {
    if (child.TellsApart()) {
      dropped = true;
      continue;
    }
    reduced.Add(child);
  }
  if (!dropped) return {};
  QORReportSelect_var copy = FromLabel(reduced);
  if (copy) copy->level_ = level_;
  return copy;
}

QORReportSelect_var QORReportSelect::GetInitialSelect(int mode) const { return Duplicate(); }

// Null or an object of another class fails the cast and gives 0. level_ is not compared.
int QORReportSelect::IsEqual(QORBaseUnknown* other) {
  auto* selector = dynamic_cast<QORReportSelect*>(other);
  return selector && selector->label_.Canonical() == label_.Canonical() ? 1 : 0;
}

int QORReportSelect::CompareOrientation(const QORReportSelect& other, int) const {
  if (other.label_.Canonical() != label_.Canonical()) return 0;
  // Only type E is given a direction here; a functional edge, type G, gives 1 in either order.
  if (label_.GetType() != 'E') return 1;
  // An edge runs from its first face to its second: the same faces in the other order run it backwards.
  const auto& mine = label_.GetChildren();
  const auto& theirs = other.label_.GetChildren();
  if (mine.size() < 2 || theirs.size() < 2) return 1;
  // The canonical labels are already known to be equal, so the first face decides: A, B against B,
  // A passes that test, differs in its first face and gives -1.
  return mine[0].Canonical() == theirs[0].Canonical() ? 1 : -1;
}

int QORReportSelect::ZipSelector(int) { return 0; }
