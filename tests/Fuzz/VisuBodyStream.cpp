// The stored lists of a visu-body container, read by a container of the five-list layout and by one of the
// older layout: each stream is taken (a stream that fits no layout is read as one plain array of tags), and
// what a five-list container read is written into a stream that reads back into the same lists.

#include "Host/Documents/QORIStream.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Support/QORTestStoredRecords.h"

namespace {

/// The stream a container writes, and the tags it shows in each mode.
struct Lists {
  Fuzz::Bytes stream;
  QORRawCollQORULONG32 shown, inWork;
};

Lists ReadInto(const QORContainer_var& container, const Fuzz::Bytes& bytes) {
  const QORStreamArea area(bytes);
  if (As<QORIStream>(container)->Read(&area) != S_OK) Fuzz::Fault("a visu-body stream was refused");
  Lists lists;
  As<QORIVisuBodyContainer>(container)->GetTags(lists.shown, 0);
  As<QORIVisuBodyContainer>(container)->GetTags(lists.inWork, 1);
  std::unique_ptr<QORStreamArea> written;
  if (As<QORIStream>(container)->Write(written) != S_OK || !written)
    Fuzz::Fault("a visu-body container that read a stream cannot write one");
  lists.stream = written->Bytes();
  return lists;
}

bool Same(const QORRawCollQORULONG32& first, const QORRawCollQORULONG32& second) {
  if (first.Size() != second.Size()) return false;
  for (int index = 1; index <= first.Size(); ++index)
    if (first[index] != second[index]) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fuzz::Bytes bytes = Fuzz::BytesOf(data, size);
  Fuzz::Decode([&] {
    ReadInto(QORMake<QORContainer>("QORSeeBodyCont"), bytes);
    const Lists read = ReadInto(QORTestSupport::VisuBodyContainerOfFiveLists(), bytes);
    const Lists again = ReadInto(QORTestSupport::VisuBodyContainerOfFiveLists(), read.stream);
    if (!Same(read.shown, again.shown) || !Same(read.inWork, again.inWork))
      Fuzz::Fault("a visu-body container reads back other tags than it wrote");
    if (again.stream != read.stream) Fuzz::Fault("a visu-body stream written from one read reads back as another");
  });
  return 0;
}
