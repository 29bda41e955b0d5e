// The genealogy finder on a real history: a pad and a cut of it, both features of a part document. A volume
// of the pad finds the volumes of the cut that its faces became; cell accesses have no genealogy supports.

#include <gtest/gtest.h>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORVolumeImpl.h"
#include "Kivaform/QORZvrBrepModel/QORZvrGeneaBRepFinder.h"
#include "Kivaform/QORZvrBrepModel/QORZvrGeneaSupportsGrouper.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

using Accesses = QORList<QORHandle<QORIBRepAccess>>;

// Sets up the pad document and a second feature whose identifier numbers the cut. Tests then
// either drive the grouper by hand through Candidates or call the finder with an access from
// PadVolume.
class GeneaBRepFinder : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    auto* features = dynamic_cast<QORFeatCont*>(pad.document->Container("QORPrtCont").Get());
    // A fatal failure here ends SetUp and GoogleTest skips the test body, so no test runs with a
    // null container. TearDown still closes the document.
    ASSERT_NE(features, nullptr);
    cutFeature = QORISpecObject_var(features->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
    ASSERT_TRUE(cutFeature);
  }
  void TearDown() override { pad.Close(); }

  /// A cut of the pad, numbered by the cut feature: a slot through the middle splits it in two (x < 40, x > 60).
  QORBrpScope* Slot() {
    // The box runs over x 40 to 60, y -10 to 60 and z -10 to 40. It overshoots the pad (y 0 to 50,
    // z 0 to 20) on those sides, so the cut goes right through and leaves two separate pieces. The
    // scope number must be the identifier of cutFeature, since the finder is given that feature
    // and not the scope.
    return pad.part.Cut(static_cast<std::uint32_t>(cutFeature->GetUniqueIdentifier()), pad.pad, 40, -10, -10, 60, 60,
                        40);
  }
  /// The volumes of the target body that the grouper picks for the pad's volume, in mode 2 (descendants).
  QORListValQORBaseUnknown_var Candidates(QORBrpScope* target) {
    QORBody* padBody = NamingPart::Body(pad.pad);
    QORListValQORBaseUnknown_var faces;
    // Lists are indexed from 1, so this takes the pad's one volume and collects its bounding
    // faces. A box has six, which gives the six groups expected below.
    for (QORCell* face : padBody->GetBoundaryCells(padBody->GetAllCells(3)[1])) faces.Append(QORBaseUnknown_var(face));
    QORZvrGeneaSupportsGrouper grouper;
    // Init must come first, because it makes the groups that the later calls address by number.
    // The checks are EXPECT and not ASSERT, as a GoogleTest fatal assertion cannot be used in a
    // function that returns a value.
    EXPECT_EQ(grouper.Init(faces, pad.pad, target, MfNodeGeneration, 2), S_OK);
    EXPECT_EQ(grouper.GetGroupCount(), 6);
    const QORBody_var body(NamingPart::Body(target));
    // Group numbers run from 1 to the count inclusive. The descendants of a group's face are
    // carried up to the volumes of the target body, and these go back to the same group as its
    // candidates.
    for (int group = 1; group <= grouper.GetGroupCount(); ++group) {
      QORListValQORBaseUnknown_var topologies;
      EXPECT_EQ(grouper.GetGeneaTopos(topologies, group), S_OK);
      for (const QORBaseUnknown_var& topology : topologies) {
        QORListValQORBaseUnknown_var volumes;
        EXPECT_EQ(QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(topology, body, 3, volumes), S_OK);
        EXPECT_EQ(grouper.AssociateToposToGroup(volumes, group), S_OK);
      }
    }
    QORListValQORBaseUnknown_var filtered;
    // Filtering needs the candidates of all groups, so it follows the loop. With the slot, the
    // face at x = 0 borders just the left piece and the face at x = 100 just the right one, while
    // the faces that the slot splits border both. The two end faces therefore bring in one volume
    // each, and neither may appear twice.
    EXPECT_EQ(grouper.GetFilteredAssociatedTopos(filtered), S_OK);
    return filtered;
  }
  /// The pad's volume, named by its domain, as a volume access is made for a lump.
  QORIBRepAccess_var PadVolume() const {
    QORBody* body = NamingPart::Body(pad.pad);
    QORDomain* lump = body->GetDomain(1);
    const QORReportSelect_var selector =
        QORReportSelect::GetSelect(pad.pad, QORBaseUnknown_var(lump), QORReportSelect::Volume);
    // The selector is what gives this access its naming node; the same construction with a null
    // selector serves further down as the unnamed volume. The local handle holds the new object
    // until the returned handle has taken it.
    const QORHandle<QORIZviUseVolumeAccess> volume(
        new QORVolumeImpl(QORBaseUnknown_var(), QORTopology_var(body->GetAllCells(3)[1]), selector.Get(), pad.pad, {},
                          MfSelectInitNew, 0.0));
    return QORIBRepAccess_var(volume.Get());
  }

  PadDocument pad;
  QORISpecObject_var cutFeature;
};

}  // namespace

TEST_F(GeneaBRepFinder, TheFacesOfAVolumeLeadToEachVolumeTheyBecameOnce) {
  QORBrpScope* slot = Slot();
  const QORListValQORBaseUnknown_var volumes = Candidates(slot);
  ASSERT_EQ(volumes.Size(), 2);
  EXPECT_NE(volumes[1], volumes[2]);
  double left = 0;
  for (const QORBaseUnknown_var& volume : volumes) {
    auto* cell = dynamic_cast<QORVolume*>(volume.Get());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(NamingPart::Body(slot)->ContainsCell(cell));
    // Each piece is 40 long, 50 wide and 20 high, so 40000.
    EXPECT_NEAR(cell->GetVolume(), 40 * 50 * 20, 1e-3);
    // The pieces have their centres at x = 20 and x = 80. A count of exactly one below 50 shows
    // that the two results lie on opposite sides of the slot.
    left += cell->EstimateCenter().GetX() < 50 ? 1 : 0;
  }
  EXPECT_EQ(left, 1);
}

TEST_F(GeneaBRepFinder, AGroupWithOneCandidateAlwaysGivesIt) {
  auto grouper = std::make_unique<QORZvrGeneaSupportsGrouper>();
  QORBody* body = NamingPart::Body(pad.pad);
  const QORListValQORBaseUnknown_var faces{QORBaseUnknown_var(NamingPart::CellAt(pad.pad, 2, 50, 25, 20)),
                                           QORBaseUnknown_var(NamingPart::CellAt(pad.pad, 2, 50, 25, 0))};
  // Source and target are the same scope here: the candidates are supplied by hand below, so no
  // cut is needed. The two faces, top and bottom, give two groups.
  ASSERT_EQ(grouper->Init(faces, pad.pad, pad.pad, MfNodeGeneration, 1), S_OK);
  ASSERT_EQ(grouper->GetGroupCount(), 2);
  const QORBaseUnknown_var volume(body->GetAllCells(3)[1]);
  const QORBaseUnknown_var other(NamingPart::CellAt(pad.pad, 2, 0, 25, 10));
  // The first group has two candidates, of which only the volume is shared by the second.
  ASSERT_EQ(grouper->AssociateToposToGroup({volume, other}, 1), S_OK);
  ASSERT_EQ(grouper->AssociateToposToGroup({volume}, 2), S_OK);
  QORListValQORBaseUnknown_var filtered;
  ASSERT_EQ(grouper->GetFilteredAssociatedTopos(filtered), S_OK);
  EXPECT_EQ(filtered, QORListValQORBaseUnknown_var{volume});

  QORBreadcrumbRecorder recorder;
  // Only groups 1 and 2 exist, so number 3 is out of range and the grouper itself refuses it.
  EXPECT_EQ(grouper->AssociateToposToGroup({volume}, 3), E_FAIL);
  EXPECT_TRUE(recorder.Has(1, "QORZvrGeneaSupportsGrouper::AssociateToposToGroup"));
  // A feature is not a topology. The group number is valid this time, so the refusal comes from
  // the group, which leaves its own breadcrumb under the same number 1.
  EXPECT_EQ(grouper->AssociateToposToGroup({pad.padFeature}, 1), E_FAIL);
  EXPECT_TRUE(recorder.Has(1, "QORZvrGeneaSupportsGroup::AddAssociatedTopos"));
  // Modes 1 and 2 are accepted by the calls above; mode 3 is refused.
  EXPECT_EQ(grouper->Init(faces, pad.pad, pad.pad, MfNodeGeneration, 3), E_FAIL);
  EXPECT_TRUE(recorder.Has(69, "QORZvrGeneaSupportsGrouper::Init"));
}

TEST_F(GeneaBRepFinder, EachGroupOfAVolumeIsTracedOnTheStandardOutput) {
  Slot();
  QORZvrGeneaBRepFinder finder;
  Accesses found;
  testing::internal::CaptureStdout();
  // The trace is written during the search, so the capture must be open around this call. Mode 2
  // gives the word "Descendants", and the pad's six faces give the "/6" in both the first and the
  // last expected text.
  finder.FindGenea(found, PadVolume(), cutFeature, MfNodeGeneration, 0, 2);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Genea Descendants for group #1/6 : "), std::string::npos) << out;
  EXPECT_NE(out.find("Genea Descendants for group #6/6 : "), std::string::npos) << out;
}

TEST_F(GeneaBRepFinder, ACellAccessWithItsOwnNodeHasNoGenealogyToSearch) {
  Slot();
  QORZvrGeneaBRepFinder finder;
  Accesses found;
  // The list starts with an entry, so the empty list at the end proves that the call clears old
  // results even when it has nothing to search. That case counts as success, not as failure.
  found.Append(pad.Decode(2, 50, 25, 20));
  EXPECT_EQ(finder.FindGenea(found, pad.Decode(2, 50, 25, 20), cutFeature, MfNodeGeneration, 0, 2), S_OK);
  EXPECT_TRUE(found.IsEmpty());
}

TEST_F(GeneaBRepFinder, AVolumeWithoutNamingNodeHasNoSupportScope) {
  Slot();
  QORBody* body = NamingPart::Body(pad.pad);
  // The null selector leaves this volume without a naming node, though its cell and scope are the
  // same as in PadVolume.
  const QORHandle<QORIZviUseVolumeAccess> unnamed(new QORVolumeImpl(
      QORBaseUnknown_var(), QORTopology_var(body->GetAllCells(3)[1]), nullptr, pad.pad, {}, MfSelectInitNew, 0.0));
  QORZvrGeneaBRepFinder finder;
  Accesses found;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(finder.FindGenea(found, QORIBRepAccess_var(unnamed.Get()), cutFeature, MfNodeGeneration, 0, 2), E_FAIL);
  // The failure is recorded at both levels: first where the support scope is sought, then in the
  // caller that passes it on.
  EXPECT_TRUE(recorder.Has(5, "QORZvrGeneaBRepFinder::FindGeneaUsingGeneaSupports"));
  EXPECT_TRUE(recorder.Has(4, "QORZvrGeneaBRepFinder::FindGenea"));
  // A null access and a null feature are refused as well. Their breadcrumbs, 1 and 2, are looked
  // up after both calls, so the test does not tie a number to one of them.
  EXPECT_EQ(finder.FindGenea(found, QORIBRepAccess_var(), cutFeature, MfNodeGeneration, 0, 2), E_FAIL);
  EXPECT_EQ(finder.FindGenea(found, QORIBRepAccess_var(unnamed.Get()), QORISpecObject_var(), MfNodeGeneration, 0, 2),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(1, "QORZvrGeneaBRepFinder::FindGenea"));
  EXPECT_TRUE(recorder.Has(2, "QORZvrGeneaBRepFinder::FindGenea"));
}
