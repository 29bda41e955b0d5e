/*
 * Checks a proposed feature name against the names shown in the part and finds a free numbered one
 * when it is taken. Every check lists the whole component tree again and keeps nothing between
 * calls. A feature is known by its alias if it has that interface, otherwise by its name.
 */
#include "Host/Modeler/QORMfRenamingRules.h"

#include <cwctype>
#include <set>
#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIAlias.h"

QOR_REGISTER(QORMfRenamingRules).Kind(2).Extends("MechanicalPart").Answers<QORIZviRenamingCheckServices>();

namespace {

QORUnicodeString ShownName(const QORISpecObject_var& feature) {
  if (const auto alias = As<QORIAlias>(feature)) return alias->GetAlias();
  return feature->GetName();
}

/// The name without its trailing ".<number>".
std::wstring Stem(const std::wstring& name) {
  std::size_t end = name.size();
  while (end > 0 && std::iswdigit(name[end - 1])) --end;
  // "Pad.12" gives "Pad"; "Pad12" and "12" stay whole.
  if (end < name.size() && end > 0 && name[end - 1] == L'.') return name.substr(0, end - 1);
  return name;
}

}  // namespace

// S_OK means that the proposal is free, S_FALSE that name holds a replacement or, for an empty
// proposal, nothing.
HRESULT QORMfRenamingRules::CheckNameProposalForFeature(const QORISpecObject_var& feature,
                                                        const QORUnicodeString& proposal, QORUnicodeString& name) {
  const auto part = As<QORISpecObject>(GetImpl(0));
  if (!part || !feature || feature->GetFeatContainer() != part->GetFeatContainer()) return E_FAIL;
  name = QORUnicodeString();
  if (proposal.IsEmpty()) return S_FALSE;
  std::set<std::wstring> taken;
  for (const QORISpecObject_var& other : part->ListComponentsTree("QORBaseUnknown"))
    if (other != feature) taken.insert(ShownName(other).Str());
  if (!taken.count(proposal.Str())) return S_OK;
  const std::wstring stem = Stem(proposal.Str());
  // The lowest free number wins: with "Pad.3" and "Pad.1" taken the answer is "Pad.2".
  for (int number = 1;; ++number) {
    std::wstring candidate = stem + L"." + std::to_wstring(number);
    if (!taken.count(candidate)) {
      name = QORUnicodeString(candidate);
      return S_FALSE;
    }
  }
}
