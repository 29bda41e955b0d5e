#include "Host/Naming/QORBrpLocation.h"

#include <functional>

#include "Host/Naming/QORReportResolver.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpLocation).Base("QORBaseUnknown");

namespace {
bool IsElement(const QORGNLabel& item) {
  const char type = item.GetType();
  return type == 'S' || type == 'F' || type == 'W' || type == 'D';
}

std::uint32_t NumberOf(const QORGNLabel& item) {
  if (!IsElement(item)) return 0;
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

QORBrpLocation_var QORBrpLocation::OfNode(const QORBrpObject* node, int mode) {
  (void)mode;
  if (!node) return {};
  return QORMake<QORBrpLocation>(QORReportResolver::LabelOf(node));
}

std::uint32_t QORBrpLocation::GetFeatureId() const { return NumberOf(label_); }

QORList<QORBrpLocation_var> QORBrpLocation::GetParents() const {
  QORList<QORBrpLocation_var> parents;
  for (const QORGNLabel& child : label_.GetChildren())
    if (IsElement(child)) parents.Append(QORMake<QORBrpLocation>(child));
  return parents;
}

int QORBrpLocation::FindBasicLocations(std::uint32_t featureId, QORList<QORBrpLocation_var>& found) const {
  int count = 0;
  Walk(label_, [&](const QORGNLabel& item) {
    if (NumberOf(item) == featureId) found.Append(QORMake<QORBrpLocation>(item)), ++count;
  });
  return count;
}

QORList<std::uint32_t> QORBrpLocation::GetCreatingFeatures() const {
  QORList<std::uint32_t> numbers;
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
  const QORGNLabel mine = label_.Canonical();
  bool found = false;
  Walk(other.label_, [&](const QORGNLabel& item) { found = found || item.Canonical() == mine; });
  return found ? 1 : 0;
}

QORListPtrQORBrpObject QORBrpLocation::Locate(const QORBrpScope& scope) const {
  return QORListPtrQORBrpObject(QORReportResolver::Nodes(label_, scope));
}
