// The record of an assembly constraint's proxy: it reads or is refused, and a record that reads is written
// again into one that reads back into a proxy that writes the same record.

#include "Kivaform/QORZvrBrepAccess/QORAsmCstProxy.h"
#include "tests/Fuzz/Support/Fuzz.h"

namespace {

Fuzz::Bytes RecordOf(QORAsmCstProxy& proxy) {
  std::unique_ptr<QORStreamArea> area;
  std::uint32_t length = 0;
  if (proxy.StreamRecord(area, length) != S_OK || !area) Fuzz::Fault("a proxy that read a record cannot write one");
  Fuzz::Bytes record = area->Bytes();
  if (record.size() != length) Fuzz::Fault("a proxy's record is not as long as it says");
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fuzz::Bytes bytes = Fuzz::BytesOf(data, size);
  Fuzz::Decode([&] {
    const auto proxy = QORMake<QORAsmCstProxy>();
    if (proxy->UnstreamRecord(QORStreamArea(bytes)) != S_OK) return;
    const Fuzz::Bytes written = RecordOf(*proxy);
    const auto again = QORMake<QORAsmCstProxy>();
    if (again->UnstreamRecord(QORStreamArea(written)) != S_OK)
      Fuzz::Fault("a proxy's record written from one read does not read");
    if (RecordOf(*again) != written) Fuzz::Fault("a proxy's record written from one read reads back as another");
  });
  return 0;
}
