// The valid-selection search as the replace engine reaches it by name.

#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"

// Hands the search to QORMfRerouteFindValidElementForReplace with the same four arguments and
// returns its HRESULT unchanged. It tests nothing itself, so null handles and a list that already
// has entries reach that class as the caller gave them.
HRESULT QORMfBRepReroute::FindValidSelectionForReplace(const QORISpecObject_var& replaced,
                                                       const QORBaseUnknown_var& replacing,
                                                       const QORBaseUnknown_var& oldSelection,
                                                       QORListValQORBaseUnknown_var& selections) {
  return QORMfRerouteFindValidElementForReplace::FindValidSelectionForReplace(replaced, replacing, oldSelection,
                                                                              selections);
}
