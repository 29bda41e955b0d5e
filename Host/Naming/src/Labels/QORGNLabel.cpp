// Label texts: reading and writing their items, depth and canonical form.

#include "Host/Naming/QORGNLabel.h"

#include <algorithm>
#include <cstring>

#include "Host/Naming/src/QORLabelItems.h"

namespace {
// Writes labels as nested, length-prefixed items behind a header that states the length of the
// whole text, and reads them back with strict checks. One recursive reader serves whole labels,
// single items and runs of items, and the caller's output is replaced only after everything has
// been read. Contents are taken by their stated length, so dots and digits inside them need no
// escaping. The canonical form drops modes and sorts children where their order carries no
// meaning.
constexpr const char* kTypes = "SFEGBXWDNTA";
constexpr std::size_t kMaxNumberDigits = 9;

// Order is mode, type, content length, content, child count, children. Mode 0, type S, content
// "12" and no children give "0.S.2.120.", where the last 0 is the child count directly after the
// content.
void WriteItemTo(const QORGNLabel& item, std::string& out) {
  out += std::to_string(item.GetMode());
  out += '.';
  out += item.GetType();
  out += '.';
  out += std::to_string(item.GetContent().size());
  out += '.';
  out += item.GetContent();
  out += std::to_string(item.GetChildren().size());
  out += '.';
  for (const QORGNLabel& child : item.GetChildren()) WriteItemTo(child, out);
}

/// A reader over one text that never looks past its end.
class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  bool Fail(const char* why) {
    // The first reason is kept, so the innermost cause survives while the failure passes up
    // through the callers.
    if (why_.empty()) why_ = why;
    return false;
  }
  const std::string& Why() const { return why_; }
  bool AtEnd() const { return at_ == text_.size(); }
  std::size_t Position() const { return at_; }

  /// A decimal number of one to nine digits followed by a dot.
  bool Number(long& value) {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    const std::size_t digits = at_ - start;
    // Nine digits at most keep the value within a 32-bit long, so std::stol cannot throw.
    if (digits == 0 || digits > kMaxNumberDigits) return Fail("a number is expected");
    value = std::stol(text_.substr(start, digits));
    return Dot();
  }
  bool Dot() {
    if (at_ >= text_.size() || text_[at_] != '.') return Fail("a dot is expected");
    ++at_;
    return true;
  }
  bool Item(QORGNLabel& item, int depth) {
    // Bounds the recursion, since the nesting is set by the text being read.
    if (depth > QORGNLabel::kMaxDepth) return Fail("the label nests too deep");
    long mode = 0, length = 0, count = 0;
    if (!Number(mode)) return false;
    // std::strchr also matches the closing zero of the type list, so a zero character needs its
    // own test.
    if (at_ >= text_.size() || !std::strchr(kTypes, text_[at_]) || text_[at_] == '\0')
      return Fail("an item type is expected");
    const char type = text_[at_++];
    if (!Dot() || !Number(length)) return false;
    // Compared with what remains and not added to the position, so a large length cannot run over.
    if (static_cast<std::size_t>(length) > text_.size() - at_) return Fail("the content runs past the end");
    std::string content = text_.substr(at_, static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    if (!Number(count)) return false;
    // Every child takes at least eight characters: a count beyond that is a lie, refused before any work.
    if (static_cast<std::size_t>(count) > (text_.size() - at_) / 8) return Fail("more children than the text holds");
    if (type == 'A' && count != 0) return Fail("an atom has no children");
    item = QORGNLabel(type, std::move(content), static_cast<int>(mode));
    for (long index = 0; index < count; ++index) {
      QORGNLabel child;
      if (!Item(child, depth + 1)) return false;
      item.Add(std::move(child));
    }
    return true;
  }

 private:
  // Held by reference: the text has to outlive the reader.
  const std::string& text_;
  std::size_t at_ = 0;
  std::string why_;
};
}  // namespace

QORGNLabel QORGNLabel::Canonical() const {
  QORGNLabel canonical(type_, content_, 0);
  for (const QORGNLabel& child : children_) canonical.Add(child.Canonical());
  // For these types the order of children does not count and is normalised; for the others it is
  // kept.
  if (type_ == 'E' || type_ == 'G' || type_ == 'X' || type_ == 'N') {
    auto& children = canonical.children_;
    // Supports first, in text order; then a neighbour group, then the twins.
    std::stable_partition(children.begin(), children.end(), [](auto& c) { return c.type_ != 'T'; });
    const auto group = std::stable_partition(children.begin(), children.end(), [](auto& c) { return !c.TellsApart(); });
    // The children are already canonical here, so the order of their own children does not sway
    // the comparison.
    std::sort(children.begin(), group,
              [](const QORGNLabel& a, const QORGNLabel& b) { return a.WriteItem() < b.WriteItem(); });
  }
  return canonical;
}

int QORGNLabel::Depth() const {
  int deepest = 0;
  for (const QORGNLabel& child : children_) deepest = std::max(deepest, child.Depth());
  // An item without children has depth 1, the same count the reader starts with, so the result can
  // be compared with kMaxDepth.
  return deepest + 1;
}

std::string QORGNLabel::WriteItem() const {
  std::string out;
  WriteItemTo(*this, out);
  return out;
}

std::string QORGNLabel::Write() const {
  const std::string item = WriteItem();
  // The length counts the whole text, its own digits included.
  std::size_t length = item.size() + 4;
  // Repeats until the stated length fits its own digits. An item of 95 characters starts at 99,
  // which gives 100, then 101 because the length now has three digits, and 101 holds. The 3 stands
  // for "V." and the dot after the length.
  for (;;) {
    const std::size_t total = 3 + std::to_string(length).size() + item.size();
    if (total == length) break;
    length = total;
  }
  return "V." + std::to_string(length) + "." + item;
}

bool QORGNLabel::Read(const std::string& text, QORGNLabel& label, std::string* why) {
  Reader reader(text);
  auto fail = [&](const char* reason) {
    if (why) *why = reader.Why().empty() ? reason : reader.Why();
    return false;
  };
  if (text.size() < 2 || text.compare(0, 2, "V.") != 0) return fail("a label starts with its length");
  const std::string rest = text.substr(2);
  Reader lengthReader(rest);
  long length = 0;
  if (!lengthReader.Number(length)) return fail("a label starts with its length");
  // Text that was cut short or extended is refused before any item is parsed.
  if (static_cast<std::size_t>(length) != text.size()) return fail("the label does not have the length it states");
  const std::string item = rest.substr(lengthReader.Position());
  QORGNLabel read;
  if (!ReadItem(item, read, why)) return false;
  label = std::move(read);
  return true;
}

bool QORGNLabel::ReadItem(const std::string& text, QORGNLabel& label, std::string* why) {
  Reader reader(text);
  QORGNLabel read;
  // The item has to use up the whole text; anything left over is a failure.
  const bool ok = reader.Item(read, 1) && (reader.AtEnd() || reader.Fail("text follows the label"));
  if (!ok) {
    if (why) *why = reader.Why();
    return false;
  }
  label = std::move(read);
  return true;
}

bool QORReadLabelItems(const std::string& text, std::vector<QORGNLabel>& items, std::string* why) {
  Reader reader(text);
  std::vector<QORGNLabel> read;
  // Empty text is an error and not an empty list.
  bool ok = !reader.AtEnd() || reader.Fail("no item");
  while (ok && !reader.AtEnd()) {
    QORGNLabel item;
    ok = reader.Item(item, 1);
    if (ok) read.push_back(std::move(item));
  }
  if (!ok) {
    if (why) *why = reader.Why();
    return false;
  }
  // One bad item discards the whole run, and the caller's list keeps its former contents.
  items = std::move(read);
  return true;
}
