// The renaming rules of parts: checking proposed names against the names already taken.

#include "Host/Modeler/Part/QORMfRenamingRules.h"

#include <cwctype>
#include <functional>
#include <set>
#include <string>

#include "Host/Documents/QORIContainer.h"

QOR_REGISTER(QORMfRenamingRules).Kind(2).Extends("MechanicalPart").Answers<QORIZviRenamingCheckServices>();

namespace {

/// The name without its trailing ".<number>".
std::wstring Stem(const std::wstring& name) {
  // "Pad.12" gives "Pad". "Pad12" has no dot before its digits, "Pad." has no digits and "12" has
  // nothing before them, so these three come back whole.
  std::size_t end = name.size();
  while (end > 0 && std::iswdigit(name[end - 1])) --end;
  if (end < name.size() && end > 0 && name[end - 1] == L'.') return name.substr(0, end - 1);
  return name;
}

/// The names of the part's features other than `feature`, read from each of them.
std::set<std::wstring> ScanTakenNames(const QORISpecObject_var& part, const QORISpecObject_var& feature) {
  // The feature itself is left out, so that its present name does not count as taken against its
  // own proposal.
  std::set<std::wstring> taken;
  for (const QORISpecObject_var& other : part->ListComponentsTree("QORBaseUnknown"))
    if (other != feature) taken.insert(QORShownNameIndex::ShownName(other));
  return taken;
}

}  // namespace

// S_OK with an empty name means that the proposal is free. S_FALSE with a name carries a
// replacement, and S_FALSE with an empty name answers an empty proposal. E_FAIL comes before name
// is touched, also when the feature lies in another container than the part.
HRESULT QORMfRenamingRules::CheckNameProposalForFeature(const QORISpecObject_var& feature,
                                                        const QORUnicodeString& proposal, QORUnicodeString& name) {
  const auto part = As<QORISpecObject>(GetImpl(0));
  if (!part || !feature || feature->GetFeatContainer() != part->GetFeatContainer()) return E_FAIL;
  name = QORUnicodeString();
  if (proposal.IsEmpty()) return S_FALSE;
  std::set<std::wstring> scanned;
  std::function<bool(const std::wstring&)> taken;
  // The index is brought up to date before it is asked. If it cannot serve this part, the full
  // scan answers instead. The lambdas hold references to locals, so taken must stay within this
  // call.
  if (index_.Refresh(part)) {
    taken = [&](const std::wstring& candidate) { return index_.IsTaken(candidate, feature); };
  } else {
    scanned = ScanTakenNames(part, feature);
    taken = [&](const std::wstring& candidate) { return scanned.count(candidate) > 0; };
  }
  if (!taken(proposal.Str())) return S_OK;
  const std::wstring stem = Stem(proposal.Str());
  // Numbering restarts at 1 whatever number was proposed: if "Pad.3" and "Pad.1" are taken, the
  // result is "Pad.2". The loop ends because the taken names are finite.
  for (int number = 1;; ++number) {
    std::wstring candidate = stem + L"." + std::to_wstring(number);
    if (!taken(candidate)) {
      name = QORUnicodeString(candidate);
      return S_FALSE;
    }
  }
}

// On entry name holds the proposal. It is overwritten only when 1 is returned; 0 covers a free
// name as well as a missing leaf, an empty proposal and a failed check.
int QORMfRenamingRules::CheckNameProposalForPath(const QORPathElement* path, QORUnicodeString& name) {
  const QORBaseUnknown_var leaf = path ? path->GetLeaf() : QORBaseUnknown_var();
  const auto feature = leaf ? As<QORISpecObject>(leaf) : QORISpecObject_var();
  QORUnicodeString proposed;
  if (!feature || CheckNameProposalForFeature(feature, name, proposed) != S_FALSE || proposed.IsEmpty()) return 0;
  name = proposed;
  return 1;
}

HRESULT QORMfRenamingRules::CheckNameProposalsForPaths(const QORListValQORPathElement_var& paths,
                                                       QORListValQORUnicodeString& names, QORRawCollint& results) {
  // The results are emptied even when the list sizes differ. On S_OK there is one 0 or 1 for each
  // path, in the same order.
  results = QORRawCollint();
  if (paths.Size() != names.Size()) return E_INVALIDARG;
  for (int position = 1; position <= paths.Size(); ++position)
    results.Append(CheckNameProposalForPath(paths[position].Get(), names[position]));
  return S_OK;
}
