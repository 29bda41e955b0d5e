// The basic selectors of a selector: what one feature made, found in the selector's history, and whether a
// selector is wholly named by others.

#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportSelect.h"

// Turns the history kept in a selector's label into answers about other selectors. One method
// collects locations for a feature number and makes each into a selector at this one's level; the
// other matches the label's parents against a list of selectors. Lists and ranks start at 1, so 0
// can stand for "not found".
int QORReportSelect::FindBasicSelectors(std::uint32_t number, QORBrpGraph*, int outermost,
                                        QORList<QORReportSelect_var>& basics) const {
  const QORBrpLocation whole(label_);
  QORList<QORBrpLocation_var> found;
  whole.FindBasicLocations(number, found);
  int count = 0;
  for (int index = 1; index <= found.Size(); ++index) {
    // With outermost set, a location included in a different one is dropped. Equal locations don't
    // drop each other, so duplicates all stay.
    bool inner = false;
    for (int other = 1; outermost && other <= found.Size() && !inner; ++other)
      inner = other != index && found[index]->IsIncludedIn(*found[other]) &&
              !QORBrpLocation::IsEqual(found[index].Get(), found[other].Get(), 0);
    if (inner) continue;
    if (QORReportSelect_var basic = QORReportSelect::FromLabel(found[index]->GetLabel())) {
      basic->SetSoftConfig(level_);
      basics.Append(basic);
      ++count;
    }
  }
  return count;
}

int QORReportSelect::IsReroutableByaList(const QORList<QORReportSelect_var>& list, int self,
                                         QORRawCollint& positions) const {
  const QORList<QORBrpLocation_var> parents = QORBrpLocation(label_).GetParents();
  if (parents.IsEmpty()) return 0;
  QORRawCollint named;
  for (const QORBrpLocation_var& parent : parents) {
    int position = 0;
    for (int index = 1; index <= list.Size() && !position; ++index) {
      if (index == self || !list[index]) continue;
      const QORBrpLocation other(list[index]->GetLabelTree());
      if (QORBrpLocation::IsEqual(parent.Get(), &other, 0)) position = index;
    }
    // One parent without a match fails the whole test, and positions keeps what the caller had in
    // it.
    if (!position) return 0;
    // Two parents matched by the same selector give its rank once: matches 2, 3, 2 yield 2, 3.
    if (!named.Locate(position)) named.Append(position);
  }
  positions = named;
  return 1;
}
