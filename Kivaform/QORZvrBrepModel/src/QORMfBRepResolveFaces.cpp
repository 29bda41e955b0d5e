// The faces that support an edge or a vertex: the support faces of its selector, group after group, with
// one card entry per group (two groups for an edge, one per face around a vertex).

#include <memory>
#include <utility>

#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The support faces and their card list; no face list when the selector gives none.
struct SupportFaces {
  // Null means the selector has no support faces, which callers treat as nothing to append, not as
  // an error.
  std::unique_ptr<QORListValQORBaseUnknown_var> faces;
  std::unique_ptr<QORRawCollint> cards;
};

// Being noreturn lets callers go on after a failed check as if the condition held.
[[noreturn]] void RaiseInternal(const wchar_t* text) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(text));
}

// The caller owns both lists. It tests faces alone, since a face list comes back only with its
// card list.
SupportFaces ResolveSupportFaces(QORReportSelect* selector, QORBrpScope* scope) {
  SupportFaces support;
  try {
    support.faces = selector->GetRsurBrep(scope, support.cards, 0);
    if (support.faces && QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN))
      QORZvrBrepDump::DumpOBJS("cells appuis", *support.faces);
  } catch (const QORThrown& thrown) {
    // The trace setting decides only whether the failure is dumped; the error reaches the caller
    // either way.
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) QORZvrBrepDump::DumpERR("cells appuis", thrown.Get());
    thrown.Rethrow();
  }
  // Callers dereference the cards without a test of their own and rely on this check.
  if (support.faces && !support.cards) RaiseInternal(L"CardList doesn t exist");
  return support;
}

/// Appends the non-null faces at the positions first to last.
void AppendFaces(const QORListValQORBaseUnknown_var& faces, int first, int last, QORListValQORBaseUnknown_var& out) {
  // Positions count from 1. The Size() bound cuts short a range that runs past the end: 2 to 5 in
  // a list of 3 gives positions 2 and 3.
  for (int position = first; position <= last && position <= faces.Size(); ++position)
    if (faces[position]) out.Append(faces[position]);
}

// Adds to what the caller's lists already hold, and leaves both untouched when the selector gives
// no faces.
void AppendAll(QORReportSelect* selector, QORBrpScope* scope, QORListValQORBaseUnknown_var& faces,
               QORRawCollint& cards) {
  const SupportFaces support = ResolveSupportFaces(selector, scope);
  if (!support.faces) return;
  AppendFaces(*support.faces, 1, support.faces->Size(), faces);
  cards.Append(*support.cards);
}

}  // namespace

void QORMfBRepResolve::GetFacesToEdge(QORReportSelect* selector, QORBrpScope* scope,
                                      QORListValQORBaseUnknown_var& faces, QORRawCollint& cards) {
  AppendAll(selector, scope, faces, cards);
}

void QORMfBRepResolve::GetFacesToVertex(QORReportSelect* selector, QORBrpScope* scope,
                                        QORListValQORBaseUnknown_var& faces, QORRawCollint& cards) {
  AppendAll(selector, scope, faces, cards);
}

// Side 0 takes the faces of both groups, side 1 or 2 those of one group. Without support faces the
// call returns before side is checked.
void QORMfBRepResolve::GetFacesToEdge(QORReportSelect* selector, QORBrpScope* scope, int side,
                                      QORListValQORBaseUnknown_var& faces) {
  const SupportFaces support = ResolveSupportFaces(selector, scope);
  if (!support.faces) return;
  const QORRawCollint& cards = *support.cards;
  // The group arithmetic below reads cards[1] and cards[2], so any other number of groups raises
  // first.
  if (cards.Size() != 2) RaiseInternal(L"invalid CardList");
  switch (side) {
    case 0:
      return AppendFaces(*support.faces, 1, support.faces->Size(), faces);
    case 1:
      return AppendFaces(*support.faces, 1, cards[1], faces);
    case 2:
      // The second group starts right after the first: with cards 2 and 3, side 1 takes positions
      // 1 to 2 and side 2 takes positions 3 to 5.
      return AppendFaces(*support.faces, cards[1] + 1, cards[1] + cards[2], faces);
    default:
      QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"numSur"), side, 1,
                                     2);
  }
}

void QORMfBRepResolve::GetFacesToVertex(QORReportSelect* selector, QORBrpScope* scope, int card,
                                        QORListValQORBaseUnknown_var& faces) {
  const SupportFaces support = ResolveSupportFaces(selector, scope);
  if (!support.faces) return;
  const QORRawCollint& cards = *support.cards;
  // A vertex needs at least three groups here, whichever card is asked for.
  if (cards.Size() < 3) RaiseInternal(L"invalid CardList");
  if (card > cards.Size())
    QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"nCard"), card, 0,
                                   cards.Size());
  // Card 0 stands for all groups and must leave before the sum below, which counts groups from 1.
  if (card == 0) return AppendFaces(*support.faces, 1, support.faces->Size(), faces);
  int first = 1;
  // Skips the groups before the wanted one: with cards 2, 1, 3 and card 3, first becomes 1 + 2 + 1
  // = 4 and the range is 4 to 6.
  for (int group = 1; group < card; ++group) first += cards[group];
  AppendFaces(*support.faces, first, first + cards[card] - 1, faces);
}
