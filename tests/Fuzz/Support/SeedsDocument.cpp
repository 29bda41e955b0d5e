// Seeds of the targets that read documents and what they store, from a saved workbench part.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"
#include "tests/Fuzz/Support/Fuzz.h"

namespace {

const Fuzz::Seeds document("DocumentFile", [] {
  return Fuzz::SeedList{{"pad", QORTestSupport::DocumentBody(Fuzz::SavedFile())}};
});

const Fuzz::Seeds configuration("ConfigurationIdentifier", [] {
  QORRawBytes identifier;
  QORConfigOnPart(IID_PXNLIVE_SOFT_CONFIGURATION, nullptr).streamIID(identifier);
  return Fuzz::SeedList{{"live-identifier", identifier},
                        {"software-configuration", QORMake<QORSoftwareConfiguration>()->Stream()}};
});

}  // namespace
