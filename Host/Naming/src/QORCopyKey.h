#pragma once
// The key of a node copied from nodes of another graph: the label items of those nodes. A graph holds no
// pointer into another one (a source of another document may be closed first, and it is not saved with the
// copy), so such a copy keeps what named its origins and not the origins themselves.

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportResolver.h"

/// The label items of the origins, sorted so that the key does not depend on the order in which they were
/// met. Each item tells its own length, so the items need no separator.
inline std::string QORCopyKeyOf(const std::vector<QORBrpObject*>& origins) {
  std::vector<std::string> items;
  for (const QORBrpObject* origin : origins) items.push_back(QORReportResolver::LabelOf(origin).WriteItem());
  std::sort(items.begin(), items.end());
  std::string key;
  for (const std::string& item : items) key += item;
  return key;
}
