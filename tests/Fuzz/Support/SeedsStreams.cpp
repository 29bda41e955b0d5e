// Seeds of the targets that read streams and records that parts keep beside their features, of the check
// engine's parameters and of reference card files, from workbench parts.

#include "Host/Documents/QORIStream.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Kivaform/QORZvrBrepAccess/QORAsmCstProxy.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "tests/Fuzz/Support/Fuzz.h"
#include "tests/Support/QORTestStoredRecords.h"

namespace {

/// A block with a pocket in its top face.
struct PocketedBlock {
  PocketedBlock() {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad has to be built before its top face can be found by a point for the pocket's sketch.
    part.Update();
    part.Pocket(part.NewSketch(pad.FaceAt({10, 10, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
    part.Update();
  }
  Workbench::Part part;
  Workbench::Feature pad;
};

const Fuzz::Seeds tessellation("Tessellation", [] {
  PocketedBlock block;
  const auto access = As<QORIPLQVisuAccess>(block.part.Document().Get());
  const std::uint8_t* buffer = nullptr;
  std::uint32_t length = 0;
  if (access->GetPLQ(0, buffer, length, 1) != S_OK) Fuzz::Fault("the block has no tessellation");
  // Copied before FreeBuffer gives the buffer back; `buffer` must not be read after that call.
  Fuzz::Bytes bytes(buffer, buffer + length);
  access->FreeBuffer();
  return Fuzz::SeedList{{"pocketed-block", bytes}};
});

const Fuzz::Seeds visuBodies("VisuBodyStream", [] {
  PocketedBlock block;
  const QORContainer_var container = QORTestSupport::VisuBodyContainerOfFiveLists();
  // The container joins the block's document before the refresh, and both seeds are taken from it
  // afterwards, so they describe the same bodies.
  block.part.Document()->AddContainer(container);
  As<QORIVisuBodyContainer>(container)->Refresh(1);
  std::unique_ptr<QORStreamArea> lists;
  As<QORIStream>(container)->Write(lists);
  // The oldest layout: one plain array of the tags shown.
  QORRawCollQORULONG32 tags;
  As<QORIVisuBodyContainer>(container)->GetTags(tags, 0);
  Fuzz::Bytes plain;
  for (const std::uint32_t tag : tags)
    for (int shift = 0; shift < 32; shift += 8) plain.push_back(static_cast<std::uint8_t>(tag >> shift));
  return Fuzz::SeedList{{"pocketed-block", lists->Bytes()}, {"plain-array", plain}};
});

const Fuzz::Seeds brepMode("BRepModeContainer", [] {
  return Fuzz::SeedList{{"pad", Fuzz::SavedSection("QORBRepModeContainerPayload")}};
});

const Fuzz::Seeds proxy("ProxyRecord", [] {
  std::unique_ptr<QORStreamArea> area;
  std::uint32_t length = 0;
  // The record of a newly made proxy on which nothing has been set.
  QORMake<QORAsmCstProxy>()->StreamRecord(area, length);
  return Fuzz::SeedList{{"record", area->Bytes()}};
});

const Fuzz::Seeds parameters("CheckParameters", [] {
  // The three entries of the first seed end in a semicolon, a line feed, and a carriage return
  // with a line feed, and two of them have empty fields. The second seed is a single entry with no
  // ending, so the end of the input closes it.
  return Fuzz::SeedList{
      {"rows", Fuzz::BytesOf("W:E:W:ClosePart:ImplementationCheck.QORIReplace:FeatureName.Pad.1;"
                             "WE::WE:Update:DataModelCheck:ImplicitFeature\n"
                             "E:E::OpenPart:DataModelCheck.Ordering:MechanicalPart\r\n")},
      {"interface", Fuzz::BytesOf("W:W:W:CreateMechanicalFeature:SimulationCheck:FeatureInterface.QORIPad")}};
});

const Fuzz::Seeds cards("CardFile", [] {
  const QORIContainer_var container = Fuzz::Live().pad.Spec()->GetFeatContainer();
  // One path serves the three modes, so each file is read back before the next turn of the loop
  // writes there again.
  const auto path = Fuzz::WorkDir() / "seed.cards";
  Fuzz::SeedList seeds;
  for (const int mode : {2, 5, 526}) {
    if (QORZvrBrepDump::CreateFileReferenceCard(container, mode, QORUnicodeString(path.c_str())) != S_OK)
      Fuzz::Fault("the live part's cards cannot be written");
    // Named by mode, which keeps the seeds apart in the corpus folder: mode 526 gives "mode-526",
    // written there as "seed-mode-526".
    seeds.emplace_back("mode-" + std::to_string(mode), Fuzz::ReadBytes(path));
  }
  return seeds;
});

}  // namespace
