// The position tables of lists, with and without a table, and the cache of main inputs and linked objects.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"

// The description class below extends the first two types. `ZvrListPlain` has no description,
// which gives the tests a feature that cannot be asked for its type or main input.
QOR_DECLARE_LATE_TYPES(ZvrListTest, {"ZvrListModification", "QORSpecObject"}, {"ZvrListCreation", "QORSpecObject"},
                       {"ZvrListPlain", "QORSpecObject"});

namespace {
/// How often a feature of these tests was asked for its type.
int typeQuestions = 0;
}  // namespace

/// A modification feature modifies the first feature of its container; a creation feature has no input.
class ZvrListTestDescription : public QORIInputDescription {
  QOR_CLASS(ZvrListTestDescription);

 public:
  // One value shared by all features that carry this description, whichever container they are in.
  // It holds a reference, so `~Features` clears it.
  static inline QORBaseUnknown_var mainInput;
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetMainInput(QORBaseUnknown_var& input) override {
    input = mainInput;
    return S_OK;
  }
  // Counts each question before it answers. The cache tests read the counter to tell a remembered
  // answer from a new question.
  HRESULT GetFeatureType(FeatureType& type) override {
    ++typeQuestions;
    type = As<QORISpecObject>(Identity())->IsSubTypeOf("ZvrListModification") ? FeatureType_Modification
                                                                              : FeatureType_Creation;
    return S_OK;
  }
  HRESULT GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
};
QOR_REGISTER(ZvrListTestDescription)
    .Kind(2)
    .Extends("ZvrListModification", "ZvrListCreation")
    .Answers<QORIInputDescription>();

namespace {

struct Features {
  // Has to be declared before the features, whose initializers create them in it.
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var Make(const char* type) {
    return QORISpecObject_var(container->CreateFeature(QORLateType::Intern(type)).Get());
  }
  // The static main input would otherwise outlive this fixture and still hold a feature of a
  // closed container, so it is let go before the close.
  ~Features() {
    ZvrListTestDescription::mainInput = nullptr;
    container->Close();
  }
  QORISpecObject_var a = Make("ZvrListPlain"), b = Make("ZvrListPlain"), c = Make("ZvrListPlain"),
                     d = Make("ZvrListPlain");
  // Turns a typed handle into a base one, which the lists and calls on `QORBaseUnknown_var` take.
  static QORBaseUnknown_var Base(const QORISpecObject_var& feature) { return feature; }
};

}  // namespace

TEST(ListManager, LocatesTheFirstOccurrenceWithOrWithoutATable) {
  Features features;
  // `a` stands at positions 1 and 3, and both ways of searching have to answer 1. Positions start
  // at 1, which leaves 0 free to mean "not in the list".
  QORListValQORISpecObject_var list{features.a, features.b, features.a, features.c};
  for (bool table : {false, true}) {
    QORZvrListManager manager;
    if (table) {
      ASSERT_EQ(manager.InitializePerfoBoosterForList(list), 1);
    }
    EXPECT_EQ(manager.QuickLocate(list, features.a), 1);
    EXPECT_EQ(manager.QuickLocate(list, features.c), 4);
    EXPECT_EQ(manager.QuickLocate(list, features.d), 0);
  }
  // A null handle is never found through a table; a list's own search finds the first.
  QORListValQORBaseUnknown_var withNulls{Features::Base(features.a), QORBaseUnknown_var()};
  QORZvrListManager searching;
  EXPECT_EQ(searching.QuickLocate(withNulls, QORBaseUnknown_var()), 2);
  QORZvrListManager hashed;
  ASSERT_EQ(hashed.InitializePerfoBoosterForList(withNulls), 1);
  EXPECT_EQ(hashed.QuickLocate(withNulls, QORBaseUnknown_var()), 0);
}

TEST(ListManager, TwoListsKeepTheLastPositionInTheFirstAndTheFirstInTheSecond) {
  Features features;
  const auto a = Features::Base(features.a), b = Features::Base(features.b), c = Features::Base(features.c);
  QORListValQORBaseUnknown_var first{a, c, a}, second{b, a, b};
  QORZvrListManager manager;
  ASSERT_EQ(manager.InitializePerfoBoosterForList(first, second), 1);
  struct Case {
    QORBaseUnknown_var object;
    int first, second;
  };
  // `a` is at 1 and 3 in the first list, so the last one, 3, is kept; in the second it is at 2.
  // `b` is missing from the first list and stands at 1 and 3 in the second, where the first one,
  // 1, is kept. An absent or null object gives 0 in both.
  for (const Case& expected :
       {Case{a, 3, 2}, Case{b, 0, 1}, Case{c, 2, 0}, Case{Features::Base(features.d), 0, 0}, Case{{}, 0, 0}}) {
    // Starting from -1 shows that a 0 was written by the call and not left over.
    int inFirst = -1, inSecond = -1;
    manager.QuickLocateInTwoLists(expected.object, inFirst, inSecond);
    EXPECT_EQ(inFirst, expected.first);
    EXPECT_EQ(inSecond, expected.second);
  }
}

TEST(ListManager, ACopyKeepsTheTwoListPositionsAfterTheOriginalIsGone) {
  Features features;
  const auto a = Features::Base(features.a), b = Features::Base(features.b);
  QORListValQORBaseUnknown_var first{a, b}, second{b};
  // Held by pointer so that it can be destroyed before the copy is used. A copy that merely shared
  // the table would then read freed memory.
  auto original = std::make_unique<QORZvrListManager>();
  ASSERT_EQ(original->InitializePerfoBoosterForList(first, second), 1);
  QORZvrListManager copy(*original);
  original.reset();
  // Only a table answers positions in two lists, so the copy must have one of its own.
  int inFirst = 0, inSecond = 0;
  copy.QuickLocateInTwoLists(b, inFirst, inSecond);
  EXPECT_EQ(inFirst, 2);
  EXPECT_EQ(inSecond, 1);
}

TEST(ListManager, BlanksRemovedObjectsAndAppendsNewOnes) {
  Features features;
  QORListValQORISpecObject_var list{features.a, features.b, features.c};
  QORZvrListManager manager;
  ASSERT_EQ(manager.InitializePerfoBoosterForList(list), 1);
  // 0 means that the object was not there and has been appended; its new position is not returned
  // and has to be looked up, here 4. For an object already present the old position comes back and
  // the list does not grow.
  EXPECT_EQ(manager.QuickLocateOrAppend(list, features.d), 0);
  EXPECT_EQ(manager.QuickLocate(list, features.d), 4);
  EXPECT_EQ(manager.QuickLocateOrAppend(list, features.b), 2);

  // The answer is a yes or no, not a position: `c` stands at 3 and still gives 1.
  EXPECT_EQ(manager.QuickLocateAndRemove(list, features.a), 1);
  EXPECT_EQ(manager.QuickLocateAndRemove(list, features.c), 1);
  EXPECT_EQ(manager.QuickLocateAndRemove(list, features.c), 0);
  // The list is now null, b, null, d. Removal with a table blanks the slot instead of closing the
  // gap, so the positions in the table stay right and `d` is still found at 4.
  EXPECT_EQ(list.Size(), 4);
  EXPECT_EQ(manager.QuickLocate(list, features.d), 4);
  // An object blanked out and appended again is found at its new place.
  EXPECT_EQ(manager.QuickLocateOrAppend(list, features.a), 0);
  // The blanked slot 1 is not reused: the object goes to the end, at 4 + 1 = 5.
  EXPECT_EQ(manager.QuickLocate(list, features.a), 5);

  // This static method gets the list alone, so it cannot correct the table of a manager. It moves
  // `d` from 4 to 2 and `a` from 5 to 3, and therefore belongs after the last lookup through a
  // table.
  QORZvrListManager::RemoveNulls(list);
  EXPECT_EQ(list, (QORListValQORISpecObject_var{features.b, features.d, features.a}));
}

TEST(ListManager, WithoutATableRemovalTakesTheObjectOut) {
  Features features;
  QORListValQORISpecObject_var list{features.a, features.b};
  QORZvrListManager manager;
  // There are no stored positions to protect here, so the list really shrinks to one element. That
  // is why `c`, appended afterwards, is found at 2.
  EXPECT_EQ(manager.QuickLocateAndRemove(list, features.a), 1);
  EXPECT_EQ(manager.QuickLocateAndRemove(list, features.a), 0);
  EXPECT_EQ(list, (QORListValQORISpecObject_var{features.b}));
  EXPECT_EQ(manager.QuickLocateOrAppend(list, features.c), 0);
  EXPECT_EQ(manager.QuickLocate(list, features.c), 2);
}

TEST(IsolatePerfoManager, RecordsLinkedObjectsWithTheirListFlags) {
  Features features;
  const auto a = Features::Base(features.a), b = Features::Base(features.b), c = Features::Base(features.c);
  QORZvrIsolatePerfoManager cache;
  unsigned short flag = 0;
  // Before the table is built the question itself fails, and the flag says unknown instead of 0,
  // which would mean "not in the list".
  EXPECT_EQ(cache.GetInListFlag(a, flag), E_FAIL);
  EXPECT_EQ(flag, QORZvrIsolatePerfoManager::kUnknown);
  EXPECT_EQ(cache.SetLinkedObject(a, b, flag), E_FAIL);

  ASSERT_EQ(cache.InitializePerfoBoosterForList(QORListValQORBaseUnknown_var{a, b}), S_OK);
  EXPECT_EQ(cache.Locate(a), S_OK);
  EXPECT_EQ(cache.Locate(c), E_FAIL);
  // With a table, an object that is not in it is a valid question with the answer 0, although
  // `Locate` fails for the same object.
  EXPECT_EQ(cache.GetInListFlag(c, flag), S_OK);
  EXPECT_EQ(flag, 0);

  // The flag returned is about the linked object `a`, which is in the list, and not about `c`.
  // Recording the link also enters `c` in the table, so `Locate` finds it from now on.
  EXPECT_EQ(cache.SetLinkedObject(c, a, flag), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(cache.Locate(c), S_OK);
  QORBaseUnknown_var linked;
  unsigned short recorded = 0, linkedInList = 0;
  EXPECT_EQ(cache.GetLinkedObject(c, linked, recorded, linkedInList), S_OK);
  EXPECT_EQ(linked, a);
  EXPECT_EQ(recorded, 1);
  EXPECT_EQ(linkedInList, 1);
  // `b` is in the list but has no link recorded: the call succeeds with a null object, and the
  // flag of the linked object is unknown because there is none. An object that was not entered at
  // all, such as `d`, fails.
  EXPECT_EQ(cache.GetLinkedObject(b, linked, recorded, linkedInList), S_OK);
  EXPECT_FALSE(linked);
  EXPECT_EQ(recorded, 0);
  EXPECT_EQ(linkedInList, QORZvrIsolatePerfoManager::kUnknown);
  EXPECT_EQ(cache.GetLinkedObject(Features::Base(features.d), linked, recorded, linkedInList), E_FAIL);

  QORZvrIsolatePerfoManager twice;
  // An object given twice is refused, whereas the position tables of the list manager accept
  // duplicates.
  EXPECT_EQ(twice.InitializePerfoBoosterForList(QORListValQORBaseUnknown_var{a, b, a}), E_FAIL);
}

TEST(IsolatePerfoManager, AsksAFeatureForItsMainInputOnce) {
  Features features;
  const auto modification = Features::Base(features.Make("ZvrListModification"));
  const auto creation = Features::Base(features.Make("ZvrListCreation"));
  ZvrListTestDescription::mainInput = Features::Base(features.a);
  QORZvrIsolatePerfoManager cache;
  ASSERT_EQ(cache.InitializePerfoBoosterForList(QORListValQORBaseUnknown_var{creation}), S_OK);
  // Reset after the table is built, so that any question asked while building it does not count.
  typeQuestions = 0;
  // Three rounds over two features make six calls but must cause two questions in all.
  // `modification` is not in the list given, so its answer is remembered as well.
  for (int round = 0; round < 3; ++round) {
    unsigned char described = 9, hasInput = 9;
    QORBaseUnknown_var input;
    EXPECT_EQ(cache.GetMainInput(modification, described, hasInput, input), S_OK);
    EXPECT_EQ(described, 1);
    EXPECT_EQ(hasInput, 1);
    EXPECT_EQ(input, ZvrListTestDescription::mainInput);
    EXPECT_EQ(cache.GetMainInput(creation, described, hasInput, input), S_OK);
    // A creation feature has a description but no input. `hasInput` separates this from a feature
    // without a description, for which `described` is 0.
    EXPECT_EQ(hasInput, 0);
    EXPECT_FALSE(input);
  }
  EXPECT_EQ(typeQuestions, 2);

  unsigned char described = 9, hasInput = 9;
  QORBaseUnknown_var input;
  EXPECT_EQ(cache.GetMainInput(Features::Base(features.b), described, hasInput, input), S_OK);
  EXPECT_EQ(described, 0);
  // Without a table nothing is computed.
  QORZvrIsolatePerfoManager empty;
  // The description is still reported, but the input is not, even though this feature has one. A
  // caller therefore cannot take `hasInput` = 0 from a cache without a table as final.
  EXPECT_EQ(empty.GetMainInput(modification, described, hasInput, input), S_OK);
  EXPECT_EQ(described, 1);
  EXPECT_EQ(hasInput, 0);
  EXPECT_EQ(typeQuestions, 2);
}

TEST(IsolatePerfoManager, LetsGoOfTheObjectsItRecordedWhenBuiltAgainAndWhenItGoes) {
  Features features;
  const auto a = Features::Base(features.a), linked = Features::Base(features.b);
  const auto modification = Features::Base(features.Make("ZvrListModification"));
  ZvrListTestDescription::mainInput = Features::Base(features.c);
  const QORBaseUnknown_var& mainInput = ZvrListTestDescription::mainInput;
  // Taken before any cache exists. The local handles and the static one hold references too, so
  // the checks compare with these counts and not with fixed numbers.
  const auto linkedHeld = linked->GetReferenceCount(), inputHeld = mainInput->GetReferenceCount();
  // A failed ASSERT leaves the lambda alone and not the test, so the count checks after it still
  // run.
  const auto record = [&](QORZvrIsolatePerfoManager& cache) {
    ASSERT_EQ(cache.InitializePerfoBoosterForList(QORListValQORBaseUnknown_var{a}), S_OK);
    unsigned short linkedInList = 0;
    ASSERT_EQ(cache.SetLinkedObject(a, linked, linkedInList), S_OK);
    unsigned char described = 0, hasInput = 0;
    QORBaseUnknown_var input;
    ASSERT_EQ(cache.GetMainInput(modification, described, hasInput, input), S_OK);
    ASSERT_EQ(input, mainInput);
  };
  {
    QORZvrIsolatePerfoManager cache;
    record(cache);
    // The lambda's own `input` handle is gone by now, so the one extra reference on each object is
    // held by the cache.
    EXPECT_EQ(linked->GetReferenceCount(), linkedHeld + 1);
    EXPECT_EQ(mainInput->GetReferenceCount(), inputHeld + 1);
    ASSERT_EQ(cache.InitializePerfoBoosterForList(QORListValQORBaseUnknown_var{a}), S_OK);
    EXPECT_EQ(linked->GetReferenceCount(), linkedHeld) << "built again";
    EXPECT_EQ(mainInput->GetReferenceCount(), inputHeld) << "built again";
    // The rebuild above emptied the cache. Recording again gives its destructor something to
    // release, which the last two checks then see.
    record(cache);
  }
  EXPECT_EQ(linked->GetReferenceCount(), linkedHeld) << "gone";
  EXPECT_EQ(mainInput->GetReferenceCount(), inputHeld) << "gone";
}
