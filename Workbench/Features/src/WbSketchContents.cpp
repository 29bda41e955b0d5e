// The elements of a sketch as its attributes keep them: adding, finding, removing, reading and writing them.

#include "Workbench/Features/WbSketchContents.h"

#include <algorithm>

#include "Host/Naming/QORBrpGraph.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

// Names, rows and keys are parallel lists matched by position. A name without a full row ends the
// reading, and a row of unknown kind is skipped without shifting those after it.
WbSketchContents WbSketchContents::Read(const QORISpecAttrAccess_var& sketch) {
  WbSketchContents contents;
  const QORListValQORUnicodeString names = sketch->GetListOfStrings(sketch->GetAttrKey(kElementNames));
  const QORRawColldouble rows = sketch->GetListOfDoubles(sketch->GetAttrKey(kElementShapes));
  const QORRawCollint counters = sketch->GetListOfIntegers(sketch->GetAttrKey(kElementCounters));
  const QORISpecAttrKey_var keyList = sketch->GetAttrKey(kElementKeys);
  // The key attribute may be absent. Keys are used only when there are as many as names; otherwise
  // every element gets an empty key.
  const QORListValQORUnicodeString keys = keyList ? sketch->GetListOfStrings(keyList) : QORListValQORUnicodeString();
  std::vector<double> numbers(rows.begin(), rows.end());
  for (int position = 1; position <= names.Size(); ++position) {
    const size_t start = static_cast<size_t>(position - 1) * WbSketchElement::kRowSize;
    if (start + WbSketchElement::kRowSize > numbers.size()) break;
    if (const auto element = WbSketchElement::FromRow(numbers.data() + start))
      contents.elements_.push_back({names[position].ConvertToChar(), *element,
                                    keys.Size() == names.Size() ? keys[position].ConvertToChar() : std::string()});
  }
  for (int kind = 1; kind <= std::min(counters.Size(), 3); ++kind)
    contents.counters_[static_cast<size_t>(kind - 1)] = counters[kind];
  return contents;
}

// Fills the lists in one pass over the elements, so that position n means the same element in each
// when Read matches them again.
void WbSketchContents::Write(const QORISpecAttrAccess_var& sketch) const {
  QORListValQORUnicodeString names, keys;
  QORRawColldouble rows;
  for (const Named& named : elements_) {
    names.Append(QORUnicodeString(named.name.c_str()));
    keys.Append(QORUnicodeString(named.key.c_str()));
    named.element.AppendRow(rows);
  }
  QORRawCollint counters;
  for (long counter : counters_) counters.Append(static_cast<int>(counter));
  sketch->SetListOfDoubles(sketch->GetAttrKey(kElementShapes), rows);
  sketch->SetListOfIntegers(sketch->GetAttrKey(kElementCounters), counters);
  sketch->SetListOfStrings(sketch->GetAttrKey(kElementNames), names);
  if (const QORISpecAttrKey_var keyList = sketch->GetAttrKey(kElementKeys)) sketch->SetListOfStrings(keyList, keys);
}

std::string WbSketchContents::Add(const WbSketchElement& element) {
  // Counters are kept per kind and only go up, so removing an element does not free its name: with
  // the line counter at 4, the next line is "Line.5" even if "Line.4" is gone.
  long& counter = counters_[static_cast<size_t>(static_cast<int>(element.kind) - 1)];
  const std::string name = std::string(element.NamePrefix()) + "." + std::to_string(++counter);
  elements_.push_back({name, element, {}});
  return name;
}

std::string WbSketchContents::AddPiece(const std::string& of, const WbSketchElement& piece) {
  const auto whole =
      std::find_if(elements_.begin(), elements_.end(), [&](const Named& named) { return named.name == of; });
  if (whole == elements_.end()) return {};
  // The old key is copied before it is overwritten, because both pieces build on it. If Key()
  // gives "Line.1" and the new piece is named "Line.2", the keys become "Line.1", the separator,
  // then "Line.1" and "Line.2" respectively.
  const std::string base = whole->Key();
  whole->key = base + QORBrpGraph::kPieceSeparator + whole->name;
  const std::string name = Add(piece);
  elements_.back().key = base + QORBrpGraph::kPieceSeparator + name;
  return name;
}

bool WbSketchContents::Merge(const std::string& piece, const std::string& into) {
  const auto named = [&](const std::string& name) {
    return std::find_if(elements_.begin(), elements_.end(), [&](const Named& element) { return element.name == name; });
  };
  const auto joined = named(into), going = named(piece);
  if (joined == elements_.end() || going == elements_.end() || joined == going) return false;
  // Pieces of one split are keyed by what the element was keyed by, then their own names.
  const auto whole = [](const std::string& key) {
    const std::size_t separator = key.rfind(QORBrpGraph::kPieceSeparator);
    return separator == std::string::npos ? std::string() : key.substr(0, separator);
  };
  const std::string base = whole(joined->Key());
  // Only pieces of the same split may merge. If "Line.2" was split again, its key is one level
  // deeper than that of "Line.1", the two bases differ and the merge is refused until the deeper
  // pieces are joined.
  if (base.empty() || base != whole(going->Key())) return false;
  const auto element = joined->element.JoinedWith(going->element);
  if (!element) return false;
  // The joined shape is stored before the erase, which can invalidate the iterator `joined`. The
  // surviving element keeps its own name and key.
  joined->element = *element;
  elements_.erase(going);
  return true;
}

// Null when no element has the name. The pointer leads into the stored list, so do not hold it
// across calls that add or remove elements.
WbSketchElement* WbSketchContents::Find(const std::string& name) {
  const auto found =
      std::find_if(elements_.begin(), elements_.end(), [&](const Named& named) { return named.name == name; });
  return found == elements_.end() ? nullptr : &found->element;
}

bool WbSketchContents::Remove(const std::string& name) {
  return std::erase_if(elements_, [&](const Named& named) { return named.name == name; }) > 0;
}

}  // namespace Workbench
