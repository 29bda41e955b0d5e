#pragma once
// The key of a node copied from nodes of another graph: the label items of those nodes. A graph holds no
// pointer into another one (a source of another document may be closed first, and it is not saved with the
// copy), so such a copy keeps what named its origins and not the origins themselves.

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/src/QORLabelItems.h"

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

/// The origin whose key the copy's node holds in its name: the one whose label item comes first in the
/// copy's key, so that the name, like the key, does not depend on the order in which the origins were met,
/// and the location of the named origin can be read back from the key alone. Null for no origins.
inline QORBrpObject* QORCopyNamedOrigin(const std::vector<QORBrpObject*>& origins) {
  QORBrpObject* named = nullptr;
  std::string first;
  for (QORBrpObject* origin : origins) {
    std::string item = QORReportResolver::LabelOf(origin).WriteItem();
    if (!named || item < first) named = origin, first = std::move(item);
  }
  return named;
}

/// The label of the origin that a copy's node names, read back from the node's key: its first item. False
/// when the key is no key of copied origins (a key the copying feature gave, a rank).
inline bool QORCopyNamedOriginLabel(const QORBrpObject& copy, QORGNLabel& label) {
  std::vector<QORGNLabel> items;
  if (!QORReadLabelItems(copy.GetLabel().Str(), items)) return false;
  label = items.front();
  return true;
}

/// Gives a copy's node made from nodes of another graph the key of its named origin as its name.
inline void QORNameAfterCopiedOrigin(QORBrpObject& copy, const std::vector<QORBrpObject*>& origins) {
  const QORBrpObject* named = QORCopyNamedOrigin(origins);
  if (!named) return;
  _SEQUENCE_octet name;
  QORBrpWrite(static_cast<int>(named->GetKey()), name);
  copy.SetName(name);
}
