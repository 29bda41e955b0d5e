// The datum status of features and whether an import may be edited, the process-wide partition of constraint
// blocks, and the base through which other libraries upgrade a feature's algorithm configuration.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfStaticForPartition.h"
#include "Kivaform/QORMfImport/QORZvUpgradeAdapter.h"
#include "Kivaform/QORMfImport/QORZvrDatumServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

/// A block of constraints that is also the partition it opens, counting how often it was cleared.
class CountedBloc : public QORIBloc, public QORIPartition {
  QOR_CLASS(CountedBloc);

 public:
  // Updating and listing do nothing, because the tests with this block look only at how pairs are
  // stored and cleared.
  int UpdateBloc(QORBaseUnknown_var) override { return 0; }
  HRESULT ListElements(QORBaseUnknown_var, QORListValQORBaseUnknown_var&, QORListValQORBaseUnknown_var&) override {
    return S_OK;
  }
  HRESULT ClearBlocs() override {
    // Counting the calls, instead of setting a flag, lets a test notice a block that is cleared
    // twice.
    ++cleared;
    return S_OK;
  }
  int cleared = 0;
};

/// What an upgrading library would answer: its own interface over the upgrade base.
class IUpgradeProbe : public virtual QORBaseUnknown {
  QOR_INTERFACE(IUpgradeProbe);

 public:
  virtual HRESULT UpgradeSelf() = 0;
};

// The adapter base does the upgrade, and the interface makes it reachable from a feature through
// As.
class UpgradeProbe : public QORZvUpgradeAdapter, public IUpgradeProbe {
  QOR_CLASS(UpgradeProbe);

 public:
  // Null stands for the object this extension sits on, so the caller needs to pass no feature.
  HRESULT UpgradeSelf() override { return UpgradeAlgorithmConfiguration(nullptr); }
};

}  // namespace

// Registered as an object of its own that extends nothing, so NewBloc can make it directly.
QOR_REGISTER(CountedBloc).Answers<QORIBloc, QORIPartition>();
// Extends the datum point, which is how the imported points of the last test come to answer
// IUpgradeProbe.
QOR_REGISTER(UpgradeProbe).Kind(2).Extends("WbDatumPoint").Answers<IUpgradeProbe>();

namespace {

QORIBloc_var NewBloc() { return QORIBloc_var(QORMake<CountedBloc>().Get()); }
// Expects a block made by NewBloc. For anything else the cast gives null, and the result is
// dereferenced unchecked.
int ClearedOf(const QORIBloc_var& bloc) { return dynamic_cast<CountedBloc*>(bloc.Get())->cleared; }

struct Partition : ::testing::Test {
  // The pairs are static and outlive the test, so they are dropped here lest the next test find
  // them.
  void TearDown() override { QORMfStaticForPartition::Reset(); }
};

TEST_F(Partition, OnlyTheSecondMemberOfAPairIsAPartitionOfTheFirst) {
  QORIBloc_var a = NewBloc(), b = NewBloc(), c = NewBloc();
  QORBaseUnknown_var notABloc = QORMake<QORPathElement>();
  // The two setters differ in the kind that is read back later: the pair set here gives 1, the one
  // set with SetNCB gives 0.
  QORMfStaticForPartition::SetCB(a, b);
  QORMfStaticForPartition::SetNCB(notABloc, c);

  QORBaseUnknown_var first = a;
  // Neither kind is 7, so the 0 read below shows that the call writes the kind even when it finds
  // no pair. The first member is likewise preset to a block and must come back null.
  int kind = 7;
  EXPECT_EQ(QORMfStaticForPartition::IsAPartitionOf(a, first, kind), 0) << "a first member only";
  EXPECT_FALSE(first);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(QORMfStaticForPartition::IsAPartitionOf(b, first, kind), 1);
  EXPECT_EQ(first, a);
  EXPECT_EQ(kind, 1);
  // The pair is found, so the call returns 1 although its first member is null. A caller must go
  // by the returned value, since a null first member does not mean that there is no pair.
  EXPECT_EQ(QORMfStaticForPartition::IsAPartitionOf(c, first, kind), 1);
  EXPECT_FALSE(first) << "what is no block was kept as a null block";
  EXPECT_EQ(kind, 0);
  // A block that was never put in a pair is no partition either.
  EXPECT_EQ(QORMfStaticForPartition::IsAPartitionOf(NewBloc(), first, kind), 0);
}

TEST_F(Partition, ResetClearsEachRunOfPairsSharingAFirstMemberOnce) {
  QORIBloc_var a = NewBloc(), b = NewBloc(), c = NewBloc(), d = NewBloc(), e = NewBloc();
  // Set only so that the check after Reset shows the current block being dropped together with the
  // pairs.
  QORMfStaticForPartition::SetCurrentBlocCpp(a);
  QORMfStaticForPartition::SetCB(a, b);
  // This pair follows directly on another with the same first member. The pairs are (a, b), (a,
  // c), (d, e), so Reset meets a twice in a row and must still clear it once, and d once.
  QORMfStaticForPartition::SetCB(a, c);
  QORMfStaticForPartition::SetCB(d, e);
  QORMfStaticForPartition::Reset();
  EXPECT_EQ(ClearedOf(a), 1);
  EXPECT_EQ(ClearedOf(d), 1);
  // Counts cannot be negative, so a sum of 0 means that none of the second members was cleared.
  EXPECT_EQ(ClearedOf(b) + ClearedOf(c) + ClearedOf(e), 0);
  EXPECT_FALSE(QORMfStaticForPartition::GetCurrentBlocCpp());
  QORBaseUnknown_var first;
  int kind = 0;
  EXPECT_EQ(QORMfStaticForPartition::IsAPartitionOf(c, first, kind), 0) << "every pair is gone";
}

/// A source part with a point and a target part that imports it with a link.
struct DatumStatus : ::testing::Test {
  // Declared before the point, whose initialiser already builds it in the source part.
  Workbench::Part source, target;
  Workbench::Feature point = source.Point({1, 2, 3});
  void SetUp() override {
    source.Update();
    target.Update();
  }
  QORISpecObject_var Import() { return Import(point); }
  QORISpecObject_var Import(const Workbench::Feature& element) {
    // The element may have been made after SetUp, as the second point of the last test is, so the
    // source is brought up to date before each import.
    source.Update();
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    return factory->CreateImport(PathOf({source.PartFeature().Get(), element.Spec().Get()}).Get(),
                                 "QORIGeometricalElement", PathOf({target.PartFeature().Get()}).Get(), nullptr);
  }
};

TEST_F(DatumStatus, EachKindOfFeatureHasItsStatusAndEditability) {
  const auto pad = source.Pad(Workbench::Rectangle(20, 10), 5);
  source.Update();
  // Both outputs start at values other than the expected ones, so the checks show that they were
  // really written.
  QORZvrDatumServices::DatumType status = QORZvrDatumServices::Datum;
  unsigned char editable = 1;
  EXPECT_EQ(QORZvrDatumServices::GetDatumStatus(pad.Spec(), status), S_OK);
  EXPECT_EQ(status, QORZvrDatumServices::NotADatum);
  // The call fails and still writes its output: editable goes from 1 to 0.
  EXPECT_EQ(QORZvrDatumServices::GetDatumEditStatus(pad.Spec(), editable), E_FAIL) << "a shape keeps history";
  EXPECT_EQ(editable, 0);

  EXPECT_EQ(QORZvrDatumServices::GetDatumEditStatus(QORISpecObject_var(), editable), E_FAIL) << "no 3D behaviour";

  const QORISpecObject_var import = Import();
  ASSERT_TRUE(import);
  EXPECT_EQ(QORZvrDatumServices::GetDatumStatus(import, status), S_OK);
  EXPECT_EQ(status, QORZvrDatumServices::ExternalImport);
  // Put back to 1, since the 0 left by the calls above would let the next check pass without a
  // write.
  editable = 1;
  EXPECT_EQ(QORZvrDatumServices::GetDatumEditStatus(import, editable), S_OK);
  EXPECT_EQ(editable, 0) << "its input points at the source part";

  const auto attributes = As<QORISpecAttrAccess>(import);
  // Two steps lead to the link: the import's attribute gives its input feature, and the PrdInput
  // attribute of that feature points at the source part.
  const auto input =
      As<QORISpecAttrAccess>(attributes->GetSpecObject(attributes->GetAttrKey("FromExternalSpecification")));
  ASSERT_TRUE(input);
  // Removes the pointer and keeps the input feature. The import can then still be asked for its
  // edit status, and the answer turns from 0 to 1.
  input->UnsetAttributeValue(input->GetAttrKey("PrdInput"));
  EXPECT_EQ(QORZvrDatumServices::GetDatumEditStatus(import, editable), S_OK);
  EXPECT_EQ(editable, 1) << "an input that points at nothing may be edited";

  const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
  // An import made without link starts with nothing that ties it to the source, unlike the one
  // above whose pointer was taken away.
  const QORISpecObject_var copy =
      factory->CreateImportWithoutLink(PathOf({source.PartFeature().Get(), point.Spec().Get()}).Get(),
                                       "QORIGeometricalElement", PathOf({target.PartFeature().Get()}).Get(), nullptr);
  ASSERT_TRUE(copy);
  As<QORIProperty>(copy)->SetProperty("FromFennToKQ", {});  // what marks an isolated element as a datum
  EXPECT_EQ(QORZvrDatumServices::GetDatumStatus(copy, status), S_OK);
  EXPECT_EQ(status, QORZvrDatumServices::Datum);
  EXPECT_EQ(QORZvrDatumServices::GetDatumEditStatus(copy, editable), S_OK);
  // For a datum the call succeeds and answers 0, whereas for the pad it failed. The returned code
  // is needed to tell the two apart.
  EXPECT_EQ(editable, 0) << "a datum that is no import";
}

TEST_F(DatumStatus, AnImportOfItsOwnPartIsAnInternalImportThatMayBeEdited) {
  const auto factory = As<QORIMfInternalImportFactory>(source.Document()->Container("QORPrtCont"));
  ASSERT_TRUE(factory);
  // Source and destination paths both start at the same part, and that is what gives the import
  // its internal status.
  const QORISpecObject_var internal =
      factory->CreateImportFromGeometricalElement(PathOf({source.PartFeature().Get(), point.Spec().Get()}).Get(), 1, 1,
                                                  PathOf({source.PartFeature().Get()}).Get(), 1);
  ASSERT_TRUE(internal);
  QORZvrDatumServices::DatumType status = QORZvrDatumServices::NotADatum;
  EXPECT_EQ(QORZvrDatumServices::GetDatumStatus(internal, status), S_OK);
  EXPECT_EQ(status, QORZvrDatumServices::InternalImport);
  unsigned char editable = 0;
  EXPECT_EQ(QORZvrDatumServices::GetDatumEditStatus(internal, editable), S_OK);
  EXPECT_EQ(editable, 1);
}

QORMfConfigStatus ConfigurationStatus(const QORISpecObject_var& feature) {
  // Invalid is what comes back if the service writes nothing, so a failed read cannot pass for one
  // of the statuses expected below.
  QORMfConfigStatus read = QORMfConfigInvalid;
  QORMfAlgoConfigServices::GetConfigurationStatus(feature, read);
  return read;
}

TEST_F(DatumStatus, TheUpgradeOfANullFeatureMakesTheExtendedObjectsConfigurationAnew) {
  // The second import is the control: it shows that upgrading one feature leaves the configuration
  // of another alone.
  const QORISpecObject_var import = Import(), other = Import(source.Point({4, 5, 6}));
  ASSERT_TRUE(import && other);
  ASSERT_EQ(ConfigurationStatus(import), QORMfConfigValuated);
  const auto probe = As<IUpgradeProbe>(import);
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->UpgradeSelf(), S_OK);
  EXPECT_EQ(ConfigurationStatus(import), QORMfConfigNotValuated);
  EXPECT_EQ(ConfigurationStatus(other), QORMfConfigValuated);
  // The interface has no way to pass a feature, so the test casts across to the adapter base to
  // call it with one.
  auto* adapter = dynamic_cast<QORZvUpgradeAdapter*>(probe.Get());
  EXPECT_EQ(adapter->UpgradeAlgorithmConfiguration(other.Get()), S_OK) << "a given feature is the one upgraded";
  EXPECT_EQ(ConfigurationStatus(other), QORMfConfigNotValuated);
  // By now the extended import is already not valuated, so this shows that upgrading it once more
  // still succeeds.
  EXPECT_EQ(adapter->UpgradeAlgorithmConfiguration(nullptr), S_OK);
}

}  // namespace
