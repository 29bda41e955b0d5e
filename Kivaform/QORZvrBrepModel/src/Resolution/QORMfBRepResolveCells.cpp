// Resolution of selectors into cells, nodes, orientations and B-rep accesses.

#include <memory>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNBftier.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportResolutionHold.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/Resolution/QORMfBRepResolveTraces.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using Cells = std::unique_ptr<QORListValQORBaseUnknown_var>;

/// The code and tag with which the naming library announces a new connexity error.
constexpr int kConnexityRaiseCode = 13002;

/// The unique-mode card index: every node, each once in the caller's list.
constexpr int kUniqueCard = -1;

// Callers run this before tracing or naming anything, since they go on to pass scope->GetGraph()
// to the selector without testing it. The scope test has to come before the graph test, which
// dereferences it.
void CheckResolvable(const QORRaisePair& pair, QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector) QORMfRaiseNull(pair, L"Selector");
  if (!scope) QORMfRaiseNull(pair, L"scope");
  if (!scope->GetGraph()) QORMfRaiseInternal(pair, L"scope not in graph");
}

using QORMfBRepResolveTraces::FailureTraced;
using QORMfBRepResolveTraces::Traced;

// Returns at once unless the resolution trace is on, so an ordinary resolution builds no dump.
void TraceStart(const char* title, QORReportSelect* selector, QORBrpScope* scope) {
  if (!Traced()) return;
  QORMfTrace::trace << "*** Resolution GN *** (" << title << ")";
  QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
  QORZvrBrepDump::DumpSelector(selector, scope, 0);
}

/// Dumps a failed resolution when asked, then throws the error on.
[[noreturn]] void TraceFailure(const QORThrown& thrown, QORReportSelect* selector, QORBrpScope* scope) {
  // Only errors of the QORError family are dumped, and only under a debug flag; whatever was
  // caught is thrown on, dumped or not.
  if (thrown->IsAKindOf("QORError") && FailureTraced()) {
    QORZvrBrepDump::DumpERR("Resolution BRep KO", thrown.Get());
    QORMfTrace::trace << QORMfTraceManip::comError;
    QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
    QORMfTrace::trace << QORMfTraceManip::comError;
    QORZvrBrepDump::DumpSelector(selector, scope, 0);
  }
  thrown.Rethrow();
}

/// The selector's cells under the debug gates of a resolution; no list when it gives none.
Cells TracedCells(QORReportSelect* selector, QORBrpScope* scope) {
  // The catch needs no return value because TraceFailure never returns. A caller therefore sees
  // either the selector's list, a null pointer when there is none, or the exception.
  try {
    TraceStart("cells", selector, scope);
    Cells cells = selector->GetBrep(scope, scope->GetGraph());
    if (cells && Traced()) QORZvrBrepDump::DumpOBJS("cells", *cells);
    return cells;
  } catch (const QORThrown& thrown) {
    TraceFailure(thrown, selector, scope);
  }
}

// Lists here count from 1. Order and duplicates are kept; only null entries are dropped, so
// positions in the result may no longer match those in the source list.
void AppendNonNull(const QORListValQORBaseUnknown_var& from, QORListValQORBaseUnknown_var& to) {
  for (int i = 1; i <= from.Size(); ++i)
    if (from[i]) to.Append(from[i]);
}

/// The positions (first, last) of the nodes that a card index chooses among `count` nodes.
std::pair<int, int> CardRange(const QORRawCollint& cards, int card, int count) {
  // Each entry of `cards` is the number of consecutive nodes in one group, so a group starts after
  // the sum of the groups before it.
  const int groups = cards.Size();
  if (groups == 0) QORMfRaiseInternal(QORRaiseSite::General, L"invalid CardList");
  // A single group makes the card index irrelevant, and card 0 asks for all groups. With no nodes
  // this gives (1, 0), an empty range for the caller's loop.
  if (groups == 1 || card == 0) return {1, count};
  if (groups == 2 && card != 1 && card != 2)
    QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"numSur"), card, 1, 2);
  // Card 0 has already returned above, so what passes here is 1 to `groups`; a negative card is
  // refused.
  if (groups > 2 && (card < 0 || card > groups))
    QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"nCard"), card, 0,
                                   groups);
  // With cards {2, 3, 1} and card 2, first becomes 1 + 2 = 3 and last is 3 + 3 - 1 = 5. A group of
  // zero nodes gives a last position just below the first, hence an empty range.
  int first = 1;
  for (int k = 1; k < card; ++k) first += cards[k];
  return {first, first + cards[card] - 1};
}

void AppendRange(const QORListPtrQORBrpObject& found, std::pair<int, int> range, bool unique,
                 QORListPtrQORBrpObject& nodes) {
  // The second bound keeps the loop inside the list when the cards announce more nodes than were
  // found.
  for (int i = range.first; i <= range.second && i <= found.Size(); ++i) {
    QORBrpObject* node = found[i];
    // The search runs over the caller's list, so in unique mode a node that was there before the
    // call is not added again either.
    if (!node || (unique && nodes.Locate(node) > 0)) continue;
    nodes.Append(node);
  }
}

}  // namespace

void QORMfBRepResolve::Resolve(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t,
                               QORListValQORBaseUnknown_var& cells) {
  CheckResolvable(QORRaiseSite::ErrorTrace, selector, scope);
  // A selector that gives no list leaves `cells` unchanged and is not an error. What is found is
  // added after the entries the caller already had.
  if (const Cells found = TracedCells(selector, scope)) AppendNonNull(*found, cells);
}

// Everything is gathered in local lists and appended only once the three queries have succeeded,
// so an error from the naming leaves the five output lists as they were.
void QORMfBRepResolve::Resolve(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t,
                               QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject& nodes, QORRawCollint& cards,
                               QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains) {
  CheckResolvable(QORRaiseSite::ErrorTrace, selector, scope);
  try {
    TraceStart("cells+orientsGN+nodes", selector, scope);
    // Stays alive across the cell, orientation and node queries, which use the same selector and
    // scope. It is declared inside the try, so on an error it is destroyed before the failure is
    // dumped.
    const QORReportResolutionHold oneResolution(selector, scope);
    const Cells found = selector->GetBrep(scope, scope->GetGraph());
    QORRawCollint foundOrientations;
    QORListValQORBaseUnknown_var foundDomains;
    selector->GetOrientations(scope, foundOrientations, foundDomains);
    std::unique_ptr<QORRawCollint> foundCards;
    const std::unique_ptr<QORListPtrQORBrpObject> foundNodes = selector->GetRsurNodes(scope, foundCards);
    if (found && Traced()) {
      QORZvrBrepDump::DumpOBJS("cells", *found);
      QORZvrBrepDump::DumpINTS("orientsGN", foundOrientations);
      QORZvrBrepDump::DumpOBJS("domainsGN", foundDomains);
      if (foundNodes) QORZvrBrepDump::DumpNODES("nodes", *foundNodes);
    }
    // Null cells are kept here, unlike in the overload that returns cells only: dropping one would
    // shift the cells against the orientations and domains appended beside them.
    if (found) cells.Append(*found);
    orientations.Append(foundOrientations);
    domains.Append(foundDomains);
    if (foundNodes) nodes.Append(*foundNodes);
    if (foundCards) cards.Append(*foundCards);
  } catch (const QORThrown& thrown) {
    TraceFailure(thrown, selector, scope);
  }
}

// Resolves the cells first, then asks the factory for one access per cell, in the same order. If a
// later cell raises, the accesses of the earlier ones stay in the caller's list.
void QORMfBRepResolve::ResolveBRep(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                                   QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  if (!scope) QORMfRaiseNull(QORRaiseSite::General, L"Scope");
  QORListValQORBaseUnknown_var cells;
  Resolve(selector, scope, mode, cells);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  // A missing factory is an error here, whereas ResolveNodes returns quietly without accesses.
  if (!factory) QORMfRaiseNull(QORRaiseSite::General, L"factory");
  for (int i = 1; i <= cells.Size(); ++i) {
    const QORTopology_var topology = As<QORTopology>(cells[i]);
    const QORMfBRepAccessElementType type = GetBRepAccessElementType(topology, selector, scope);
    const QORIBRepAccess_var access =
        factory->GetBRep(topology, scope, nullptr, type, MfSelectRelimited, initMode, version);
    accesses.Append(access);
  }
}

// The card selects the nodes: 0 takes them all, a positive value takes one group, and kUniqueCard
// takes them all but each only once.
void QORMfBRepResolve::ResolveBrpObjects(QORReportSelect* selector, QORBrpScope* scope, int card,
                                         QORListPtrQORBrpObject& nodes) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  if (!scope) QORMfRaiseNull(QORRaiseSite::General, L"scope");
  const bool unique = card == kUniqueCard;
  // CardRange would refuse -1 as soon as there are two groups, so the unique mode is remembered in
  // the flag and the range is asked for with card 0.
  if (unique) card = 0;
  std::unique_ptr<QORRawCollint> cards;
  std::unique_ptr<QORListPtrQORBrpObject> found;
  try {
    TraceStart("nodes", selector, scope);
    found = selector->GetFollowedNodes(scope, cards);
    if (found && Traced()) QORZvrBrepDump::DumpNODES("nodes", *found);
  } catch (const QORThrown& thrown) {
    TraceFailure(thrown, selector, scope);
  }
  // No node list means nothing to add, but a node list without its cards is an error, because the
  // groups could not be located.
  if (!found) return;
  if (!cards) QORMfRaiseInternal(QORRaiseSite::General, L"CardList doesn t exist");
  // Two groups without any node end here, before CardRange, so a card outside 1 to 2 is not
  // reported in that case.
  if (cards->Size() == 2 && found->Size() == 0) return;
  AppendRange(*found, CardRange(*cards, card, found->Size()), unique, nodes);
}

void QORMfBRepResolve::ResolveBrpObjects(QORReportSelect* selector, QORBrpScope* scope, QORListPtrQORBrpObject& nodes) {
  ResolveBrpObjects(selector, scope, 0, nodes);
}

void QORMfBRepResolve::ResolveUniqueBrpObjects(QORReportSelect* selector, QORBrpScope* scope,
                                               QORListPtrQORBrpObject& nodes) {
  ResolveBrpObjects(selector, scope, kUniqueCard, nodes);
}

// The card has the same meaning as in ResolveBrpObjects, which also checks the selector and the
// scope before the scope is used for the factory.
void QORMfBRepResolve::ResolveNodes(QORReportSelect* selector, QORBrpScope* scope, int card,
                                    QORMfBRepSelectInitMode initMode, double version,
                                    QORListValQORBaseUnknown_var& accesses) {
  QORListPtrQORBrpObject nodes;
  ResolveBrpObjects(selector, scope, card, nodes);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) return;
  for (int i = 1; i <= nodes.Size(); ++i) {
    QORBrpObject* node = nodes[i];
    const QORMfBRepAccessElementType type = QORMfGNServices::GetBRepAccessElementType(node, scope);
    const QORIBRepAccess_var access = factory->GetBRep(node, scope, type, initMode, version);
    accesses.Append(access);
  }
}

void QORMfBRepResolve::ResolveNodes(QORReportSelect* selector, QORBrpScope* scope, QORMfBRepSelectInitMode initMode,
                                    double version, QORListValQORBaseUnknown_var& accesses) {
  ResolveNodes(selector, scope, 0, initMode, version, accesses);
}

// Fills lists that stay aligned: each kept cell gets one orientation, and also one domain when the
// selector gave both orientations and domains.
void QORMfBRepResolve::ResolveEdgeOrientations(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t,
                                               QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                               QORListValQORBaseUnknown_var& domains) {
  CheckResolvable(QORRaiseSite::General, selector, scope);
  // Built before the cells are asked for, so that the cells and their orientations are both
  // obtained while it is alive.
  const QORReportResolutionHold oneResolution(selector, scope);
  const Cells found = TracedCells(selector, scope);
  QORRawCollint foundOrientations;
  QORListValQORBaseUnknown_var foundDomains;
  selector->GetOrientations(scope, foundOrientations, foundDomains);
  if (!found) return;
  // If either list is empty the cells count as not oriented: each gets orientation 0 and no domain
  // is added.
  const bool oriented = foundOrientations.Size() > 0 && foundDomains.Size() > 0;
  // The sizes are compared with the full list, null cells included, because the loop reads all
  // three with the same index.
  if (oriented && (foundOrientations.Size() != found->Size() || foundDomains.Size() != found->Size()))
    QORMfRaiseInternal(QORRaiseSite::General, L"Invalid Orientation List");
  for (int i = 1; i <= found->Size(); ++i) {
    // A null cell is skipped together with its orientation and domain. From three cells whose
    // second is null, entries 1 and 3 of each list are kept.
    if (!(*found)[i]) continue;
    cells.Append((*found)[i]);
    orientations.Append(oriented ? foundOrientations[i] : 0);
    if (oriented) domains.Append(foundDomains[i]);
  }
}

namespace {

/// Appends to `cells` what the selector of each new propagated cell names in the scope; a cell the naming
/// cannot follow is left out.
void AddNamedCells(QORBrpScope* scope, const QORListValQORBaseUnknown_var& propagated,
                   QORListValQORBaseUnknown_var& cells) {
  // Taken before the loop appends to `cells`. New cells are not compared with each other, so the
  // result may hold duplicates, which the caller removes.
  const QORListValQORBaseUnknown_var known = cells;
  for (int i = 1; i <= propagated.Size(); ++i) {
    if (known.Locate(propagated[i]) > 0) continue;
    try {
      const QORReportSelect_var selector =
          QORMfBRepResolve::GetSelectorForTopology(scope, As<QORTopology>(propagated[i]), 1, -1);
      if (selector) QORMfBRepResolve::Resolve(selector.Get(), scope, MfResolveMode_Default, cells);
    } catch (const QORThrown& thrown) {
      // Only the QORError family is absorbed, and the loop goes on with the next cell; any other
      // exception leaves the function.
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
    }
  }
}

}  // namespace

// Alternates two steps until they settle: propagation by tangency from `grown`, then naming of the
// newly reached cells, which feeds `grown` for the next pass. The result is the last propagated
// list and its size.
int QORMfBRepResolve::ResolveTangencyPropagateCells(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                                    QORListValQORBaseUnknown_var& propagated,
                                                    QORSoftwareConfiguration* configuration) {
  if (!scope) QORMfRaiseNull(QORRaiseSite::General, L"scope");
  if (cells.Size() == 0) {
    propagated = cells;
    return 0;
  }
  QORListValQORBaseUnknown_var grown = cells;
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  int before = grown.Size();
  // The naming may give back nothing new (a swallowed failure, say): the closure ends when a pass adds nothing.
  for (;;) {
    QORMfTopoServices::GetTangencyPropagateCells(body, grown, propagated, configuration);
    // The stop tests compare sizes only, so duplicates must be gone before counting.
    propagated.RemoveDuplicates();
    const int reached = propagated.Size();
    if (reached == before) break;
    AddNamedCells(scope, propagated, grown);
    grown.RemoveDuplicates();
    const int named = grown.Size();
    // Starting from 2 cells, suppose propagation reaches 5 and naming brings `grown` to 4: this
    // equals neither 5 nor 2, so another pass runs. If that one reaches 5 again and naming still
    // gives 4, the loop ends and 5 is returned.
    if (named == reached || named == before) break;
    before = named;
  }
  return propagated.Size();
}

// Nothing here tests whether a resolution succeeded, and a null error also leads to a throw, so
// call it only once the resolution is known to have failed.
void QORMfBRepResolve::ThrowErrorIfUnresolve(QORMfErrUpdate* error) {
  if (error && error->IsAKindOf("QORMfErrBRepUpdate")) {
    // The static_cast relies on the kind test just above. An associated identifier of 0 means
    // there is no earlier connexity error to raise again, and a new one is built below.
    const std::uint32_t id = static_cast<QORMfErrBRepUpdate*>(error)->GetAssociatedErrorID();
    if (id != 0) QORReportConnexityError::Rethrow_ConnexityError(id);
  }
  const auto connexity = QORMake<QORReportConnexityError>();
  QORGNBftier::ZyvaGNBftier(kConnexityRaiseCode, "QORReportConnexityError", __LINE__, __FILE__);
  connexity->PutList();
  connexity->Throw(__FILE__, __LINE__, 0);
}
