// The stream of a part's default graphic properties, as its naming graph keeps it: it reads or is refused.

#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"
#include "tests/Fuzz/Support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const _SEQUENCE_octet bytes = Fuzz::BytesOf(data, size);
  Fuzz::Decode(
      [&] {
        const auto graph = QORMake<QORBrpGraph>();
        graph->PutData(QORBrpAttribute::DefaultColorAndOpacity, bytes);
        QORZvrDefaultGraphicPropertiesHelper helper;
        helper.SetQORBrpGraph(graph.Get());
        helper.ReadStream();
      },
      {"QORError"});
  return 0;
}
