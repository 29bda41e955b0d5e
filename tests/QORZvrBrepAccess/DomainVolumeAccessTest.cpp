// The domain and volume accesses of a real pad: a lump domain gives the cells inside it by dimension, caches
// its resolution, refuses a scope of another graph; a volume not named by a domain has no creating feature, is
// not featurized on the last feature and, with the genealogy switch off, has no ancestors or descendants.

#include <gtest/gtest.h>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORVolumeImpl.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

// Opens a fresh pad document around each test and builds accesses on its body by two routes: the
// document's factory for the first lump, direct construction for the volume cell. Tests query them
// through QORIBRepAccess, and turn to another interface or the implementation class for calls it
// does not offer. Failure paths are checked by returned status and by the code left in a
// QORBreadcrumbRecorder, which is created before the failing call. Several out parameters are
// preset with a wrong value, so that an unwritten result cannot pass for a correct one.
class DomainVolumeAccess : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }

  QORBody* Body() const { return NamingPart::Body(pad.pad); }
  QORIBRepAccess_var Make(const QORTopology_var& topology, QORMfBRepAccessElementType type) const {
    return pad.factory->GetBRep(topology, pad.pad, type, MfSelectRelimited, MfSelectInitNew, 0.0);
  }
  QORIBRepAccess_var Lump() const { return Make(QORTopology_var(Body()->GetDomain(1)), MfDomainElement); }
  /// The pad's volume cell has no naming node of its own, so its access is made directly, without a selector.
  QORIBRepAccess_var Volume() const {
    // GetAllCells(3) lists the cells of dimension 3, and lists here count from 1, so [1] is the
    // first volume.
    const QORHandle<QORIZviUseVolumeAccess> volume(new QORVolumeImpl(
        QORBaseUnknown_var(), QORTopology_var(Body()->GetAllCells(3)[1]), nullptr, pad.pad, {}, MfSelectInitNew, 0.0));
    return QORIBRepAccess_var(volume.Get());
  }

  PadDocument pad;
};

// Gives null when the access is of another class, so callers assert the result before using it.
QORDomainImpl* AsDomain(const QORIBRepAccess_var& access) { return dynamic_cast<QORDomainImpl*>(access.Get()); }

}  // namespace

TEST_F(DomainVolumeAccess, ALumpGivesTheCellsInsideItByDimension) {
  const QORIBRepAccess_var lump = Lump();
  ASSERT_TRUE(AsDomain(lump));
  ASSERT_EQ(lump->GetDimension(), 3);
  // These are the counts of a box: 8 vertices, 12 edges, 6 faces and one volume, which agree with
  // Euler's 8 - 12 + 6 = 2. Dimension 4 has no cells and has to give an empty list.
  const struct {
    int dimension;
    int count;
  } cases[] = {{0, 8}, {1, 12}, {2, 6}, {3, 1}, {4, 0}};
  for (const auto& [dimension, count] : cases) {
    const QORListValQORCell_var cells = lump->GetCellsOfDimension(pad.pad, dimension, MfDefaultBRepType);
    EXPECT_EQ(cells.Size(), count) << dimension;
    for (const QORCell_var& cell : cells) {
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->GetDimension(), dimension);
      EXPECT_TRUE(Body()->GetDomain(1)->ContainsCell(cell.Get()));
    }
  }
  // Without a dimension the lump stands for its volume alone. Were the lower cells included, the
  // size would be 8 + 12 + 6 + 1 = 27.
  EXPECT_EQ(lump->GetBRepCells(pad.pad, MfDefaultBRepType).Size(), 1);
  // The same six faces must come back when the query names padFeature instead of pad.pad.
  EXPECT_EQ(lump->GetCellsOfDimension(pad.padFeature, 2, MfDefaultBRepType).Size(), 6);
}

TEST_F(DomainVolumeAccess, ALumpResolvesWithoutOrientationsAndKeepsItsResolution) {
  const QORIBRepAccess_var lump = Lump();
  QORDomainImpl* domain = AsDomain(lump);
  ASSERT_TRUE(domain);
  QORListValQORBaseUnknown_var topologies;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var objects;
  ASSERT_EQ(domain->GetInternalTopologiesFilteredByScope(pad.pad, MfDefaultBRepType, topologies, orientations, objects),
            S_OK);
  ASSERT_FALSE(topologies.IsEmpty());
  EXPECT_TRUE(orientations.IsEmpty());
  // A second query appends the same resolution.
  ASSERT_EQ(domain->GetInternalTopologiesFilteredByScope(pad.pad, MfDefaultBRepType, topologies, orientations, objects),
            S_OK);
  // The first call's entries stay in the list and the second call's follow them, so the size is
  // even: one topology per call gives size 2 and half 1, and entry 1 is compared with entry 2.
  ASSERT_EQ(topologies.Size() % 2, 0);
  const int half = topologies.Size() / 2;
  for (int position = 1; position <= half; ++position) EXPECT_EQ(topologies[position], topologies[position + half]);

  QORListValQORCell_var cells;
  // GetCells returns the number of cells and also fills the list. The cell list is new here
  // because the outputs are appended to, and a reused one would spoil the size check.
  const int count = As<QORIBRepAccessPriv>(lump)->GetCells(pad.pad, MfDefaultBRepType, cells, orientations, objects);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(cells.Size(), 1);
}

TEST_F(DomainVolumeAccess, ADomainAskedInAnotherGraphFailsEmpty) {
  PadDocument other;
  other.Open();
  const QORIBRepAccess_var lump = Lump();
  QORDomainImpl* domain = AsDomain(lump);
  ASSERT_TRUE(domain);
  // The list starts with one entry on purpose: finding it empty afterwards shows that a failing
  // query clears its output, whereas a successful one appends to it.
  QORListValQORBaseUnknown_var topologies{QORBaseUnknown_var(Body()->GetDomain(1))};
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var objects;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(
      domain->GetInternalTopologiesFilteredByScope(other.pad, MfDefaultBRepType, topologies, orientations, objects),
      E_FAIL);
  EXPECT_TRUE(topologies.IsEmpty());
  EXPECT_TRUE(recorder.Has(9202, "QORDomainImpl::GetInternalTopologiesFilteredByScope"));
  EXPECT_EQ(
      domain->GetInternalCellFilteredByDimension(other.pad, MfDefaultBRepType, 2, topologies, orientations, objects),
      E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "QORDomainImpl::GetInternalCellFilteredByDimension"));
  // TearDown closes only the fixture's document, so this second one is closed here.
  other.Close();
}

TEST_F(DomainVolumeAccess, ADomainIsNotFeaturized) {
  // The access handle is a temporary that ends with this statement, so featurize alone has to keep
  // the object alive for the calls below.
  const auto featurize = As<QORIFeaturize>(Lump());
  ASSERT_TRUE(featurize);
  EXPECT_FALSE(featurize->FeaturizeF());
  EXPECT_FALSE(featurize->FeaturizeF(MfNoDuplicateFeature));
}

TEST_F(DomainVolumeAccess, AVolumeNotNamedByADomainHasNoCreatorNorGenealogy) {
  const QORIBRepAccess_var volume = Volume();
  const auto used = As<QORIZviUseVolumeAccess>(volume);
  ASSERT_TRUE(used);
  // Starting at -1 tells a written 0 apart from a call that left the argument untouched.
  int named = -1;
  used->IsDefinedByDomainName(named);
  EXPECT_EQ(named, 0);
  EXPECT_FALSE(volume->GetBRepLastFeature());
  EXPECT_FALSE(As<QORIFeaturize>(volume)->FeaturizeR(QORBaseUnknown_var(), MfLastFeatureSupport));
  EXPECT_TRUE(volume->GetBRepAncestors(pad.padFeature, 0).IsEmpty());
  EXPECT_TRUE(volume->UnGroup(pad.padFeature, 0).IsEmpty());
}

TEST_F(DomainVolumeAccess, VolumesFromDomainsRefuseAnEntryThatIsNoAccess) {
  const QORIBRepAccess_var access = Volume();
  auto* volume = dynamic_cast<QORVolumeImpl*>(access.Get());
  ASSERT_TRUE(volume);
  // A null access is placed in the output first, so the empty list after the call proves that old
  // content is dropped even when there are no domains to convert.
  QORList<QORHandle<QORIBRepAccess>> volumes{QORIBRepAccess_var()};
  EXPECT_EQ(volume->GetBAVolumesFromBADomains({}, volumes), S_OK);
  EXPECT_TRUE(volumes.IsEmpty());
  QORBreadcrumbRecorder recorder;
  // One null entry is enough to fail the whole call, while the empty input above is a success.
  EXPECT_EQ(volume->GetBAVolumesFromBADomains({QORIBRepAccess_var()}, volumes), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORVolumeImpl::GetBAVolumesFromBADomains"));
}
