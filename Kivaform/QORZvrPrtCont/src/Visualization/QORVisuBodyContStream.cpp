// The stored form of the visu-body container: for each list in order, its size and then its values, every
// word unsigned 32-bit little-endian. Documents of the oldest layout hold one plain array of tags; those
// written before the in-work lists hold three lists.

#include <algorithm>

#include "Host/Documents/QORIStoredProjectFlag.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Kivaform/QORZvrPrtCont/QORVisuBodyCont.h"

namespace {

constexpr int kListsBeforeInWork = 3;

}  // namespace

HRESULT QORVisuBodyCont::Write(std::unique_ptr<QORStreamArea>& area) {
  area = std::make_unique<QORStreamArea>();
  QORStreamWriter words;
  for (const QORRawCollQORULONG32& list : lists_) {
    words.WriteU32(static_cast<std::uint32_t>(list.Size()));
    for (std::uint32_t tag : list) words.WriteU32(tag);
  }
  area->SetBuffer(words.Take());
  return S_OK;
}

HRESULT QORVisuBodyCont::Read(const QORStreamArea* area) {
  if (!area) return E_FAIL;
  const std::size_t count = area->GetLength() / 4;
  if (count == 0) return S_OK;
  // Trailing bytes that make no whole word are not part of the lists.
  QORStreamReader reader(area->GetBuffer(), count * 4);
  std::vector<std::uint32_t> words(count);
  for (std::uint32_t& word : words) word = reader.ReadU32();
  if (!ReadBlocks(words, HasFiveBlocks() ? ListCount : kListsBeforeInWork)) {
    lists_[Direct].RemoveAll();
    for (std::uint32_t word : words) lists_[Direct].Append(word);
  }
  return S_OK;
}

bool QORVisuBodyCont::HasFiveBlocks() {
  const auto stored = As<QORIStoredProjectFlag>(this);
  QORListValQORUnicodeString flags;
  return stored && SUCCEEDED(stored->GetStoredProjectFlags(flags)) &&
         flags.Locate(QORUnicodeString(L"SeeBodyCont LumoR10")) != 0;
}

bool QORVisuBodyCont::ReadBlocks(const std::vector<std::uint32_t>& words, int blocks) {
  // First check that the counts fill the words exactly, so that a damaged stream changes nothing.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t at = 0;
  for (int block = 0; block < blocks; ++block) {
    if (at >= words.size()) return false;
    const std::size_t size = words[at];
    if (size > words.size() - at - 1) return false;
    spans.emplace_back(at + 1, size);
    at += size + 1;
  }
  if (at != words.size()) return false;
  for (int block = 0; block < blocks; ++block) {
    QORRawCollQORULONG32& list = lists_[block];
    list.RemoveAll();
    for (std::size_t index = 0; index < spans[block].second; ++index) list.Append(words[spans[block].first + index]);
  }
  return true;
}
