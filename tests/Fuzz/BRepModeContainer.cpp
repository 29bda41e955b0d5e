// The records of a B-rep mode container, read into a part document shown from its B-rep data and asked about
// every tool and feature they list: a stream is read or reported invalid, and nothing escapes.

#include "Host/Runtime/QORSession.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Support/QORTestStoredRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Fuzz::Bytes bytes = Fuzz::BytesOf(data, size);
  Fuzz::Decode([&] { QORTestSupport::ReadBRepModeRecords(bytes); });
  // The reports of invalid streams would pile up over a campaign.
  QORSession::GetPtrSession()->ClearReports();
  return 0;
}
