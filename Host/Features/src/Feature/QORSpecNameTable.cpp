// The numbers that automatic names take under a naming father, kept up to date on the events that change
// them.

#include "Host/Features/src/QORSpecNameTable.h"

#include <algorithm>
#include <vector>

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/src/QORSpecInternal.h"

namespace {

/// How many features aggregated twice or in a loop live.
std::size_t& IrregularFeatures() {
  static std::size_t count = 0;
  return count;
}

/// Tables made before the last time aggregation turned irregular are stale.
std::uint64_t& Epoch() {
  static std::uint64_t epoch = 1;
  return epoch;
}

/// The stem and number of a name that is a stem, "." and up to nine digits; a number of 0 otherwise.
std::pair<std::wstring, long> StemAndNumber(const std::wstring& name) {
  const std::size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos || dot + 1 == name.size() || name.size() - dot - 1 > 9) return {{}, 0};
  const auto digits = name.begin() + static_cast<std::ptrdiff_t>(dot + 1);
  if (!std::all_of(digits, name.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return {{}, 0};
  long number = 0;
  for (auto digit = digits; digit != name.end(); ++digit) number = number * 10 + (*digit - L'0');
  return {name.substr(0, dot), number};
}

/// The features whose components hold `top`'s tree, `top` first: `top` and the features that it lies under.
template <class Visit>
void ForEachMember(QORSpecObject& top, Visit&& visit) {
  std::vector<QORSpecObject*> stack{&top};
  while (!stack.empty()) {
    QORSpecObject* member = stack.back();
    stack.pop_back();
    visit(*member);
    for (const QORSpecAttribute_var& attribute : member->Attributes()) {
      if (attribute->ValueKind() != QORAttr::Component) continue;
      const auto push = [&stack](const QORSpecValue& value) {
        if (const auto* target = std::get_if<QORSpecTarget>(&value); target && target->feature)
          stack.push_back(target->feature);
      };
      push(attribute->Single());
      for (const QORSpecValue& item : attribute->Items()) push(item);
    }
  }
}

}  // namespace

bool QORSpecNameTable::Regular() { return IrregularFeatures() == 0; }

QORSpecNameTable* QORSpecNameTable::Current(QORSpecObject& feature) {
  QORSpecNameTable* table = feature.nameTable_.get();
  return table && table->epoch_ == Epoch() && Regular() ? table : nullptr;
}

void QORSpecNameTable::Take(const QORUnicodeString& name) {
  const auto [stem, number] = StemAndNumber(name.Str());
  if (number == 0) return;
  Numbers& numbers = stems_[stem];
  ++numbers.counts[number];
  while (numbers.counts.count(numbers.firstFree)) ++numbers.firstFree;
}

void QORSpecNameTable::Give(const QORUnicodeString& name) {
  const auto [stem, number] = StemAndNumber(name.Str());
  if (number == 0) return;
  const auto numbers = stems_.find(stem);
  if (numbers == stems_.end()) return;
  const auto count = numbers->second.counts.find(number);
  if (count == numbers->second.counts.end() || --count->second > 0) return;
  numbers->second.counts.erase(count);
  if (numbers->second.counts.empty())
    stems_.erase(numbers);
  else
    numbers->second.firstFree = std::min(numbers->second.firstFree, number);
}

void QORSpecNameTable::TakeTree(QORSpecObject& top, int sign) {
  ForEachMember(top, [&](QORSpecObject& member) { sign > 0 ? Take(member.name_) : Give(member.name_); });
}

void QORSpecNameTable::Fill(QORSpecObject& father) {
  TakeTree(father, 1);
  for (const QORBaseUnknown_WR& named : father.namedAfter_)
    if (QORSpecObject* feature = QORSpecInternal::FeatureOfObject(named.GetRaw())) Take(feature->name_);
}

long QORSpecNameTable::FirstFree(const std::wstring& stem) const {
  const auto numbers = stems_.find(stem);
  return numbers == stems_.end() ? 1 : numbers->second.firstFree;
}

long QORSpecNameTable::FirstFreeNumber(QORSpecObject& father, const std::wstring& stem) {
  if (!Regular()) {
    QORSpecNameTable walked;
    walked.Fill(father);
    return walked.FirstFree(stem);
  }
  if (!Current(father)) {
    father.nameTable_ = std::make_unique<QORSpecNameTable>();
    father.nameTable_->Fill(father);
    father.nameTable_->epoch_ = Epoch();
  }
  return father.nameTable_->FirstFree(stem);
}

void QORSpecNameTable::Renamed(QORSpecObject& feature, const QORUnicodeString& before) {
  if (!Regular() || before == feature.name_) return;
  const auto rename = [&](QORSpecObject& holder) {
    if (QORSpecNameTable* table = Current(holder)) {
      table->Give(before);
      table->Take(feature.name_);
    }
  };
  for (QORSpecObject* holder = &feature; holder; holder = holder->father_) rename(*holder);
  if (QORSpecObject* father = QORSpecInternal::FeatureOfObject(feature.autoNameFather_.GetRaw())) rename(*father);
}

void QORSpecNameTable::Entered(QORSpecObject& component) {
  if (!Regular()) return;
  for (QORSpecObject* holder = component.father_; holder; holder = holder->father_) {
    if (holder == &component) {
      MarkIrregular(component);
      return;
    }
    if (QORSpecNameTable* table = Current(*holder)) table->TakeTree(component, 1);
  }
}

void QORSpecNameTable::Leaving(QORSpecObject& component) {
  if (!Regular()) return;
  for (QORSpecObject* holder = component.father_; holder; holder = holder->father_)
    if (QORSpecNameTable* table = Current(*holder)) table->TakeTree(component, -1);
}

void QORSpecNameTable::Joined(QORSpecObject& feature, QORSpecObject& father) {
  if (QORSpecNameTable* table = Current(father)) table->Take(feature.name_);
}

void QORSpecNameTable::Left(QORSpecObject& feature, QORSpecObject& father) {
  if (QORSpecNameTable* table = Current(father)) table->Give(feature.name_);
}

void QORSpecNameTable::MarkIrregular(QORSpecObject& component) {
  if (component.irregular_) return;
  component.irregular_ = true;
  if (IrregularFeatures()++ == 0) ++Epoch();
}

void QORSpecNameTable::Ended(QORSpecObject& feature) {
  if (feature.irregular_) {
    feature.irregular_ = false;
    --IrregularFeatures();
  }
  if (QORSpecObject* father = QORSpecInternal::FeatureOfObject(feature.autoNameFather_.GetRaw()))
    Left(feature, *father);
  feature.nameTable_.reset();
}
