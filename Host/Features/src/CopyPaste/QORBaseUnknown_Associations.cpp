// The pairs recorded while features are copied.

#include "Host/Features/QORBaseUnknown_Associations.h"

void QORBaseUnknown_Associations::Associate(const QORBaseUnknown_var& source, const QORBaseUnknown_var& associated) {
  pairs_.emplace_back(source, associated);
}

QORBaseUnknown_var QORBaseUnknown_Associations::IsAssociatedTo(int position) const {
  if (position < 1 || position > Size()) return {};
  return pairs_[static_cast<std::size_t>(position - 1)].second;
}

QORBaseUnknown_var QORBaseUnknown_Associations::IsAssociatedTo(const QORBaseUnknown* source) const {
  for (const auto& [from, to] : pairs_)
    if (source && from && from->Identity() == source->Identity()) return to;
  return {};
}

QORBaseUnknown_var QORBaseUnknown_Associations::WasAssociatedTo(const QORBaseUnknown* associated) const {
  for (const auto& [from, to] : pairs_)
    if (associated && to && to->Identity() == associated->Identity()) return from;
  return {};
}

void QORBaseUnknown_Associations::AddAssociation(const QORBaseUnknown_var& source,
                                                 const QORBaseUnknown_var& associated) {
  const QORBaseUnknown* from = source ? source->Identity() : nullptr;
  for (auto& [each, to] : pairs_) {
    if (!each || each->Identity() != from) continue;
    if (!to) {
      to = associated;
      return;
    }
    if (associated && to->Identity() == associated->Identity()) return;
  }
  pairs_.emplace_back(source, associated);
}

QORBaseUnknown_var QORBaseUnknown_Associations::WasAssociatedTo(int position) const {
  if (position < 1 || position > Size()) return {};
  return pairs_[static_cast<std::size_t>(position - 1)].first;
}

QORListValQORBaseUnknown_var QORBaseUnknown_Associations::GetIsAssociatedTo() const {
  QORListValQORBaseUnknown_var associated;
  for (const auto& [from, to] : pairs_)
    if (to) associated.Append(to);
  return associated;
}
