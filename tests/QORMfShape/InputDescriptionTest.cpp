// What shape features say of their inputs, on real parts: the first shape of a body creates, the next ones
// modify the shape before them, a boolean also modifies the body it consumes. And the cached description:
// one computation per update stamp, weak entries, refills, resets, and its verification under the test harness.

#include <gtest/gtest.h>

#include "Host/Runtime/QORMetaClass.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORRZLIsUnderOXQ.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfShape/QORZvrCacheInputDescriptionAdaptor.h"
#include "Kivaform/QORMfShape/QORZvrShapeInputDescriptionAdaptor.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

using Workbench::Part;
using Type = QORIInputDescription::FeatureType;

namespace {
QORIInputDescription_var Description(const Workbench::Feature& feature) {
  return As<QORIInputDescription>(feature.Spec());
}

/// A creation: its type, no main input and no modified feature, each query answering as its kind of feature
/// answers for what it has not.
void ExpectCreation(const QORIInputDescription_var& description, HRESULT inputAnswer, HRESULT modifiedAnswer) {
  Type type = QORIInputDescription::FeatureType_Other;
  // The input starts as a valid handle, so finding it empty afterwards proves that the query
  // cleared it.
  QORBaseUnknown_var input = description;
  QORListValQORBaseUnknown_var modified;
  EXPECT_EQ(description->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Creation);
  EXPECT_EQ(description->GetMainInput(input), inputAnswer);
  EXPECT_FALSE(input);
  EXPECT_EQ(description->GetListOfModifiedFeatures(modified), modifiedAnswer);
  EXPECT_EQ(modified.Size(), 0);
}

/// A modification of `feature` alone: its main input and its only modified feature.
void ExpectSoleModificationOf(const QORIInputDescription_var& description, const QORISpecObject_var& feature) {
  Type type = QORIInputDescription::FeatureType_Other;
  QORBaseUnknown_var input;
  QORListValQORBaseUnknown_var modified;
  EXPECT_EQ(description->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Modification);
  EXPECT_EQ(description->GetMainInput(input), S_OK);
  EXPECT_EQ(input, feature);
  EXPECT_EQ(description->GetListOfModifiedFeatures(modified), S_OK);
  // The size is asserted before the entry is read. These lists count from 1, so the sole entry is
  // at index 1.
  ASSERT_EQ(modified.Size(), 1);
  EXPECT_EQ(modified[1], feature);
}

/// A feature whose description is computed by the test, counting the computations.
class IdcCachedDescription : public QORZvrCacheInputDescriptionAdaptor {
  QOR_CLASS(IdcCachedDescription);

 public:
  // The answers and the counter are static because the object is created by the framework when the
  // interface is asked for; a test sets them through the class. They outlive a test, so the
  // fixture resets them.
  static inline int computations = 0;
  static inline HRESULT status = S_OK;
  static inline Type type = QORIInputDescription::FeatureType_Modification;
  static inline QORListValQORBaseUnknown_var modified;

  HRESULT ComputeTypeAndInputs(Type& answer, QORBaseUnknown_var& input,
                               QORListValQORBaseUnknown_var& features) override {
    // Counted before anything else, so that a computation that ends in a failure counts as well.
    ++computations;
    answer = type;
    // The main input is the first modified feature, or an empty handle when the list is empty.
    input = modified.Size() ? modified[1] : QORBaseUnknown_var();
    // With the type Other the main input is still given but the list stays empty, which yields a
    // description with an input and no modified features.
    if (type != QORIInputDescription::FeatureType_Other) features.Append(modified);
    // The outputs are filled even when the status is a failure, so the cache has to look at the
    // status to know that they are not to be kept.
    return status;
  }
};

/// The shape adaptor as another library derives it, on a pad of its own and on a feature of no shape.
class IdcShapeDescription : public QORZvrShapeInputDescriptionAdaptor {
  QOR_CLASS(IdcShapeDescription);
};

// "Value" is an input attribute, so changing it makes the feature need an update and receive a new
// stamp.
QOR_DECLARE_STARTUPS(InputDescriptionTests,
                     {"IdcCached", "", "", "MechanicalFeature", {{"Value", QORAttr::Integer, 0, QORAttr::In}}},
                     {"IdcShapePad", "", "", Workbench::kPadType, {}}, {"IdcPlain", "", "", "MechanicalFeature", {}});
QOR_REGISTER(IdcCachedDescription).Kind(2).Extends("IdcCached").Answers<QORIInputDescription>();
// One class serves a feature with a shape, which takes the pad's type, and one without, so both
// paths of the adaptor can be reached.
QOR_REGISTER(IdcShapeDescription).Kind(2).Extends("IdcShapePad", "IdcPlain").Answers<QORIInputDescription>();

/// A cached feature in a part whose pad and fillet it says it modifies.
class CachedDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad must be computed before the fillet is declared, since EdgeAt looks for an edge of
    // its geometry: the point {50, 0, 20} is the middle of a top edge of the 100 by 50 by 20 pad.
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORISpecObject_var found = FindStartUp("QORISpecObject", "IdcCached", "IdcCached", container);
    ASSERT_TRUE(found);
    feature = found->Instanciate(L"Cached", container, 0);
    // The first update gives the feature a stamp for the cache to go by. The counter is reset
    // after it, so that each test counts from 0.
    feature->Update({});
    IdcCachedDescription::computations = 0;
    IdcCachedDescription::status = S_OK;
    IdcCachedDescription::type = QORIInputDescription::FeatureType_Modification;
    IdcCachedDescription::modified = {};
    // The order matters: the pad comes first and is therefore the main input, the fillet second.
    IdcCachedDescription::modified.Append(pad.Spec());
    IdcCachedDescription::modified.Append(fillet.Spec());
  }
  // The static list holds features of this part, so it is emptied here, before the part member is
  // destroyed.
  void TearDown() override { IdcCachedDescription::modified = {}; }

  QORIInputDescription_var Description() { return As<QORIInputDescription>(feature); }
  // ManageCache belongs to the adaptor class and not to the description interface, hence the cast
  // to the class.
  QORZvrCacheInputDescriptionAdaptor* Cache() {
    return dynamic_cast<QORZvrCacheInputDescriptionAdaptor*>(Description().Get());
  }
  /// Changes an input of the feature and updates it, which gives it a new update stamp.
  void Modify() {
    const auto access = As<QORISpecAttrAccess>(feature);
    // The value is incremented before it is set, 1 at the first call and 2 at the next, so each
    // call really changes the input.
    access->SetInteger(access->GetAttrKey("Value"), ++value);
    feature->Update({});
  }

  Part part;
  Workbench::Feature pad, fillet;
  QORISpecObject_var feature;
  long value = 0;
};
}  // namespace

TEST(ShapeInputDescription, FirstShapeCreatesAndTheNextModifiesIt) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);

  ExpectCreation(Description(pad), E_FAIL, E_FAIL);
  ExpectSoleModificationOf(Description(fillet), pad.Spec());
}

TEST(ShapeInputDescription, ABooleanModifiesThePreviousShapeAndTheConsumedBody) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The new body becomes the one worked in, so the next pad lands in it. WorkIn then returns to
  // the main body, where the boolean must be created to follow the first pad.
  auto other = part.NewBody();
  auto tool = part.Pad(Workbench::Rectangle(50, 0, 150, 50), 10);
  part.WorkIn(part.MainBody());
  auto boolean = part.Boolean(other, Part::Operation::Union);
  part.Update();

  QORListValQORBaseUnknown_var modified;
  EXPECT_EQ(Description(boolean)->GetListOfModifiedFeatures(modified), S_OK);
  ASSERT_EQ(modified.Size(), 2);
  // The shape before the boolean comes first and the last shape of the consumed body second. As
  // that body holds one pad, its last shape is the tool itself.
  EXPECT_EQ(modified[1], pad.Spec());
  EXPECT_EQ(modified[2], As<QORIMechanicalTool>(other.Spec())->GetLastShapeFeature());
  EXPECT_EQ(modified[2], tool.Spec());

  // Taken out of the chain, the boolean modifies only the shape before it.
  part.Deactivate(boolean);
  part.Update();
  // A list of its own keeps the two entries of the first query out of this count.
  QORListValQORBaseUnknown_var inactive;
  EXPECT_EQ(Description(boolean)->GetListOfModifiedFeatures(inactive), S_OK);
  ASSERT_EQ(inactive.Size(), 1);
  EXPECT_EQ(inactive[1], pad.Spec());
}

TEST(ShapeInputDescriptionAdaptor, APreviousShapeIsTheMainInputAndTheOnlyModifiedFeature) {
  Part part;
  // The pad is created with the test's own start-up, so the adaptor describes it in place of the
  // description a usual pad has.
  auto first = part.Pad("IdcShapePad", part.NewSketch(Workbench::Rectangle(100, 50)), 20);
  part.Update();
  auto second = part.Pad("IdcShapePad", part.NewSketch(Workbench::Rectangle(0, 0, 50, 50)), 30);
  part.Update();

  // Having no previous shape is a valid answer for the adaptor: S_OK, an empty input and an empty
  // list.
  ExpectCreation(Description(first), S_OK, S_OK);
  ExpectSoleModificationOf(Description(second), first.Spec());

  // A feature of no shape: a failure, the type left as it was and no input.
  const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "IdcPlain", "IdcPlain", container);
  ASSERT_TRUE(startUp);
  const QORIInputDescription_var plain = As<QORIInputDescription>(startUp->Instanciate(L"Plain", container, 0));
  ASSERT_TRUE(plain);
  // The list already holds an entry, which the failure leaves where it is.
  Type type = QORIInputDescription::FeatureType_Other;
  // The input starts filled and must come back empty even though the query fails, while the type
  // and the list are left alone.
  QORBaseUnknown_var input = second.Spec();
  QORListValQORBaseUnknown_var modified;
  modified.Append(first.Spec());
  EXPECT_EQ(plain->GetFeatureType(type), E_FAIL);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Other);
  EXPECT_EQ(plain->GetMainInput(input), E_FAIL);
  EXPECT_FALSE(input);
  EXPECT_EQ(plain->GetListOfModifiedFeatures(modified), E_FAIL);
  EXPECT_EQ(modified.Size(), 1);
}

TEST_F(CachedDescription, OneComputationPerUpdateStampServesTypeInputAndModifiedFeatures) {
  // The cache goes by the update stamp, so the test first makes sure that the feature is up to
  // date.
  ASSERT_TRUE(feature->IsUpToDate({}));
  Type type = QORIInputDescription::FeatureType_Creation;
  QORBaseUnknown_var input;
  QORListValQORBaseUnknown_var features;
  EXPECT_EQ(Description()->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Modification);
  EXPECT_EQ(Description()->GetMainInput(input), S_OK);
  EXPECT_EQ(input, pad.Spec());
  EXPECT_EQ(Description()->GetListOfModifiedFeatures(features), S_OK);
  ASSERT_EQ(features.Size(), 2);
  EXPECT_EQ(features[2], fillet.Spec());
  // The type query computed and stored the whole description; the input and the list were then
  // served from it.
  EXPECT_EQ(IdcCachedDescription::computations, 1);

  const std::int64_t before = feature->GetUpdateStamp();
  // The stamp must change before the answer does. With the old stamp the cache would go on serving
  // the pad and the fillet.
  Modify();
  ASSERT_NE(feature->GetUpdateStamp(), before);
  IdcCachedDescription::modified.RemoveAll();
  IdcCachedDescription::modified.Append(fillet.Spec());
  // The list variable still holds the two entries of the earlier query, so a size of 1 also shows
  // that the query replaces its content.
  EXPECT_EQ(Description()->GetListOfModifiedFeatures(features), S_OK);
  ASSERT_EQ(features.Size(), 1) << "a new stamp computes again and drops the old entries";
  EXPECT_EQ(Description()->GetMainInput(input), S_OK);
  EXPECT_EQ(input, fillet.Spec());
  // One computation for each of the two stamps; the main input came from what the list query had
  // stored.
  EXPECT_EQ(IdcCachedDescription::computations, 2);
}

TEST_F(CachedDescription, DisabledOrResetCachesComputeAgainAndFailuresAreNotKept) {
  Type type = QORIInputDescription::FeatureType_Creation;
  // Passing 0 switches the cache off, so the two equal requests below cost two computations.
  ASSERT_EQ(Cache()->ManageCache(0), S_OK);
  Description()->GetFeatureType(type);
  Description()->GetFeatureType(type);
  EXPECT_EQ(IdcCachedDescription::computations, 2) << "disabled: every request computes";

  // Switched on again, the cache has nothing stored: the first request computes and the second is
  // served, which takes the count from 2 to 3.
  Cache()->ManageCache(1);
  Description()->GetFeatureType(type);
  Description()->GetFeatureType(type);
  EXPECT_EQ(IdcCachedDescription::computations, 3);
  // The reset drops what is stored but leaves the cache on.
  Cache()->ManageCache(QORZvrCacheInputDescriptionAdaptor::kResetCache);
  Description()->GetFeatureType(type);
  EXPECT_EQ(IdcCachedDescription::computations, 4) << "reset: the same stamp computes again";

  // The new stamp forces a computation, which is made to fail. The request after it has the same
  // stamp and must compute again, so the count goes from 4 through 5 to 6.
  Modify();
  IdcCachedDescription::status = E_FAIL;
  EXPECT_EQ(Description()->GetFeatureType(type), E_FAIL);
  IdcCachedDescription::status = S_OK;
  EXPECT_EQ(Description()->GetFeatureType(type), S_OK) << "a failure is not served from the cache";
  EXPECT_EQ(IdcCachedDescription::computations, 6);
}

TEST_F(CachedDescription, AModifiedFeatureDeletedSinceCachingIsLeftOutAndFails) {
  {
    // An object that only the computation's list holds: gone once that list lets it go.
    const QORBaseUnknown_var doomed(new QORError());
    IdcCachedDescription::modified.Append(doomed);
    QORListValQORBaseUnknown_var features;
    EXPECT_EQ(Description()->GetListOfModifiedFeatures(features), S_OK);
    EXPECT_EQ(features.Size(), 3);
    IdcCachedDescription::modified.RemoveValue(doomed);
  }
  QORListValQORBaseUnknown_var features;
  // The stamp has not changed, so the list comes from the cache. The dead entry is skipped, the
  // live ones keep their order, and E_FAIL tells the caller that the list is incomplete.
  EXPECT_EQ(Description()->GetListOfModifiedFeatures(features), E_FAIL);
  ASSERT_EQ(features.Size(), 2);
  EXPECT_EQ(features[1], pad.Spec());
  EXPECT_EQ(features[2], fillet.Spec());
  EXPECT_EQ(IdcCachedDescription::computations, 1);
}

TEST_F(CachedDescription, AMainInputWithoutModifiedFeaturesIsServedAlone) {
  // With this type the computation gives the pad as main input but no modified features.
  IdcCachedDescription::type = QORIInputDescription::FeatureType_Other;
  QORBaseUnknown_var input;
  QORListValQORBaseUnknown_var features;
  EXPECT_EQ(Description()->GetMainInput(input), S_OK);
  EXPECT_EQ(Description()->GetMainInput(input), S_OK);
  EXPECT_EQ(input, pad.Spec());
  // The stored description has no list to give, so the query fails, but without computing again:
  // the first of the three requests made the only computation.
  EXPECT_EQ(Description()->GetListOfModifiedFeatures(features), E_FAIL);
  EXPECT_EQ(features.Size(), 0);
  EXPECT_EQ(IdcCachedDescription::computations, 1);
}

namespace {
/// A run of the test harness, ended with the scope.
struct HarnessRun {
  explicit HarnessRun(int perfOnly) { QORRZLIsUnderOXQ::SetUnderOXQ(1, perfOnly); }
  // Both settings are put back even when an ASSERT leaves the test early, so later tests do not
  // run under the harness.
  ~HarnessRun() { QORRZLIsUnderOXQ::SetUnderOXQ(0, 0); }
};
}  // namespace

TEST_F(CachedDescription, UnderTheHarnessEveryFreshHitIsComputedAgainAndCompared) {
  QORListValQORBaseUnknown_var features;
  QORBaseUnknown_var input;
  {
    // The inner scope ends the performance run before the next one starts. Its first request
    // computes and its second is a hit that is served without a check.
    const HarnessRun run(1);
    Description()->GetListOfModifiedFeatures(features);
    Description()->GetListOfModifiedFeatures(features);
    EXPECT_EQ(IdcCachedDescription::computations, 1) << "a performance run verifies nothing";
  }
  const HarnessRun run(0);
  EXPECT_EQ(Description()->GetListOfModifiedFeatures(features), S_OK);
  EXPECT_EQ(Description()->GetMainInput(input), S_OK);
  EXPECT_EQ(features.Size(), 2);
  // One computation from the first run, plus one to verify each of the two hits in the second: 1 +
  // 2 = 3.
  EXPECT_EQ(IdcCachedDescription::computations, 3) << "each fresh hit computes once more to compare";
}

TEST(CachedDescriptionAdaptor, IsAnAbstractBaseWithoutLateTypeOfItsOwn) {
  const QORMetaClass* meta = QORMetaClass::Find("QORZvrCacheInputDescriptionAdaptor");
  ASSERT_TRUE(meta);
  // The late type name "QORNull" stands for having none, as the base class is not attached to any
  // feature type.
  EXPECT_STREQ(meta->GetLateTypeName(), "QORNull");
}

TEST_F(CachedDescription, UnderTheHarnessACacheThatNoLongerAgreesEndsTheProcess) {
  // In this style each death test runs the test again from its start in a child process. A change
  // made there does not reach this process or the other death tests, so each case differs from the
  // cache in one way only.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Type type = QORIInputDescription::FeatureType_Creation;
  // Fills the cache outside the harness, so the requests below are hits to be verified.
  Description()->GetFeatureType(type);
  // The same update stamp, another answer: what the cache holds is stale.
  const auto served = [&](auto change) {
    const HarnessRun run(0);
    change();
    // The harness starts before the change and the request comes last: the stored answer is found
    // fresh by its stamp, computed again and compared.
    Description()->GetFeatureType(type);
  };
  const char* const message = "FATAL ERROR in QORZvrCacheInputDescriptionAdaptor";
  // Removing the fillet leaves one computed feature against two stored, with the pad still the
  // main input in both.
  EXPECT_DEATH(served([] {
                 const QORBaseUnknown_var last = IdcCachedDescription::modified[2];
                 IdcCachedDescription::modified.RemoveValue(last);
               }),
               message);
  EXPECT_DEATH(served([] { IdcCachedDescription::type = QORIInputDescription::FeatureType_Other; }), message);
  EXPECT_DEATH(served([] {
                 // Adding 4 leaves the two lowest bits of the type as they were, so a comparison
                 // of those bits alone would find no difference.
                 IdcCachedDescription::type = static_cast<Type>(QORIInputDescription::FeatureType_Modification + 4);
               }),
               message)
      << "the whole type is compared, not the bits the cache keeps";
  // A failing computation counts as a disagreement too, because only a success can have been
  // stored.
  EXPECT_DEATH(served([] { IdcCachedDescription::status = E_FAIL; }), message);
  // The list becomes pad, fillet, pad against a stored pad, fillet. Each feature in it is also
  // stored, so only a comparison of the sizes can tell them apart.
  EXPECT_DEATH(served([] {
                 const QORBaseUnknown_var first = IdcCachedDescription::modified[1];
                 IdcCachedDescription::modified.Append(first);
               }),
               message);
}

TEST_F(CachedDescription, AChangeOfFatherLeavesTheDescriptionsCacheOn) {
  // Switched off by its user, the cache computes at every request.
  Type type = QORIInputDescription::FeatureType_Creation;
  // Counts the computations that two equal requests cost after an update: 2 means that the cache
  // is off, 1 that the second request was served from it.
  auto queriedTwice = [&] {
    feature->Update({});
    const int before = IdcCachedDescription::computations;
    Description()->GetFeatureType(type);
    Description()->GetFeatureType(type);
    return IdcCachedDescription::computations - before;
  };
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  ASSERT_EQ(Cache()->ManageCache(0), S_OK);
  // The feature was created without a father, so this first change only appends it to the main
  // body.
  ASSERT_EQ(mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(part.MainBody())), S_OK);
  EXPECT_EQ(queriedTwice(), 2) << "a feature that had no father is appended: its cache is not touched";

  const Workbench::Feature body = part.NewBody();
  // Now the feature has a father to leave, so this is a move from one body to another, and it ends
  // with the cache on although it was switched off before.
  ASSERT_EQ(mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(body.Spec())), S_OK);
  EXPECT_TRUE(feature->GetFather() == body.Spec());
  EXPECT_EQ(queriedTwice(), 1) << "the move read its properties without the cache, then switched it on";
}
