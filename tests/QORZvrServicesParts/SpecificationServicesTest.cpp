// The specification services on a part whose main body holds pad, pocket, fillet and a boolean that joins
// a second body holding a pad of its own; and the absorptions that the public pointings let through.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Keeps the argument order and any repeats, so a test can expect the same feature twice when two
// links lead to it.
QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORBaseUnknown_var> objects) {
  QORListValQORBaseUnknown_var list;
  for (const auto& object : objects) list.Append(object);
  return list;
}

QORListValQORUnicodeString NamesOf(std::initializer_list<const wchar_t*> texts) {
  QORListValQORUnicodeString names;
  for (const wchar_t* text : texts) names.Append(QORUnicodeString(text));
  return names;
}

// The part is built by the member initialisers, which C++ runs in the order of declaration. Moving
// a member therefore changes the model: each feature goes into the body that is current at that
// moment, and later initialisers read earlier members.
struct Joined {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  // Calls a member function while the object is still under construction. This works because
  // FilletFrontEdge reads part and pocket alone, and both are declared above.
  Workbench::Feature fillet = FilletFrontEdge();
  Workbench::Feature second = part.NewBody();
  // Made right after NewBody, so it lands in the second body. Its x range of 200 to 210 lies clear
  // of the first pad, which is 100 long.
  Workbench::Feature otherPad = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
  Workbench::Feature boolean = JoinSecond();

  // Declared last, so it is read once the boolean is in place and the part is up to date.
  QORBaseUnknown_var body = part.MainBody();

  Workbench::Feature FilletFrontEdge() {
    // The edge is looked up by a point on the computed solid, so the pad and pocket need their
    // results first. The point (50, 0, 20) is the middle of the pad's upper front edge: half of
    // the length 100, at height 20. The pocket, from 10 to 20 in x and y, leaves that edge whole.
    part.Update();
    return part.Fillet({pocket.EdgeAt({50, 0, 20})}, 2);
  }
  Workbench::Feature JoinSecond() {
    // The second body is still the current one after its pad was made. Without this switch the
    // boolean would not go into the main body that has to consume the second.
    part.WorkIn(part.MainBody());
    auto made = part.Boolean(second, Workbench::Part::Operation::Union);
    // Brings the boolean's result up to date before a test asks about it.
    part.Update();
    return made;
  }
};

/// Adds input links named `names` from the feature to the target.
void Link(const Workbench::Feature& from, const Workbench::Feature& to, std::initializer_list<const char*> names) {
  // One attribute is made per name, so two names give two separate links to the same target. The
  // ASSERT macros return from this helper alone: on a failure the calling test still runs on, with
  // the links made so far.
  for (const char* name : names) {
    ASSERT_EQ(from.Spec()->AddAttribute(name, QORAttr::Specobject, QORAttr::In), S_OK);
    // The attribute has to exist before its key can be asked for, so the value is set in a second
    // step after AddAttribute.
    const auto access = As<QORISpecAttrAccess>(from.Spec());
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(name), to.Spec().Get()), S_OK);
  }
}

}  // namespace

TEST(SpecificationServices, PointedFeaturesAreThePublicEndsOfTheInputLinks) {
  Joined joined;
  QORListValQORBaseUnknown_var pointed;
  QORListValQORUnicodeString names;
  // Names and features are parallel lists: the name at a position is the link that led to the
  // feature at the same position.
  EXPECT_EQ(QORZvrSpecificationServices::GetPublicPointed(joined.pocket.Spec(), pointed, &names), S_OK);
  EXPECT_EQ(pointed, ListOf({joined.pad.Spec(), joined.pocketSketch.Spec()}))
      << "the shape before it stands for the solid its result comes from";
  EXPECT_EQ(names, NamesOf({L"ResultIN", L"WbProfile"}));

  // The fillet's edge is held by a B-rep feature of its own, which is walked through.
  pointed.RemoveAll();
  // Both lists are emptied between calls, so that each expectation covers the entries of one call,
  // whether or not the service empties them itself.
  names.RemoveAll();
  QORZvrSpecificationServices::GetPublicPointed(joined.fillet.Spec(), pointed, &names);
  // The pocket is reached twice, once as the shape before the fillet and once through the edge
  // reference. With names asked for, each of the two links keeps its own entry.
  EXPECT_EQ(pointed, ListOf({joined.pocket.Spec(), joined.pocket.Spec()}));
  EXPECT_EQ(names, NamesOf({L"ResultIN", L"Support"}));
  pointed.RemoveAll();
  QORZvrSpecificationServices::GetPublicPointed(joined.fillet.Spec(), pointed);
  EXPECT_EQ(pointed, ListOf({joined.pocket.Spec()})) << "without names each feature is listed once";

  pointed.RemoveAll();
  // Neither body appears in the answer: the boolean's two operands are told as the fillet, the
  // last shape before it in the main body, and the pad of the second body.
  QORZvrSpecificationServices::GetPublicPointed(joined.boolean.Spec(), pointed);
  EXPECT_EQ(pointed, ListOf({joined.fillet.Spec(), joined.otherPad.Spec()}))
      << "the operation takes the second body's result, which its last shape makes";
}

TEST(SpecificationServices, AFeatureIsNeverItsOwnPointedFeature) {
  Joined joined;
  // The link is made on the feature itself, since none of the features built by Joined points at
  // itself.
  Link(joined.otherPad, joined.otherPad, {"Itself"});
  QORListValQORBaseUnknown_var pointed;
  QORListValQORUnicodeString names;
  QORZvrSpecificationServices::GetPublicPointed(joined.otherPad.Spec(), pointed, &names);
  EXPECT_FALSE(pointed.Locate(joined.otherPad.Spec()));
  // A feature left out must take its link name with it; otherwise the two lists would no longer
  // match by position.
  EXPECT_EQ(pointed.Size(), names.Size());
}

TEST(SpecificationServices, PointingsAreTheUsersOfAFeatureAndNotItsFather) {
  Joined joined;
  QORListValQORBaseUnknown_var pointings;
  QORListValQORUnicodeString names;
  // Asks the opposite question of GetPublicPointed: who uses the pad. The pad's own sketch is
  // absent because the pad uses it, not the other way round.
  EXPECT_EQ(QORZvrSpecificationServices::GetPublicPointings(joined.pad.Spec(), pointings, &names), S_OK);
  EXPECT_EQ(pointings, ListOf({joined.pocket.Spec()})) << "the body holds the pad through its feature list";
  EXPECT_EQ(names, NamesOf({L"ResultIN"})) << "a link to the result is one link";

  // The fillet's reference points at the pocket: the fillet is the public user.
  pointings.RemoveAll();
  // The fillet reaches the pocket by two links, as the test of the pointed features shows, yet it
  // is listed once because no names are asked for.
  QORZvrSpecificationServices::GetPublicPointings(joined.pocket.Spec(), pointings);
  EXPECT_EQ(pointings, ListOf({joined.fillet.Spec()}));

  pointings.RemoveAll();
  // A body can be asked about as well as a shape. Its user is the boolean that takes it as
  // operand, although the boolean lies in another body.
  QORZvrSpecificationServices::GetPublicPointings(joined.second.Spec(), pointings);
  EXPECT_EQ(pointings, ListOf({joined.boolean.Spec()}));

  pointings.RemoveAll();
  EXPECT_EQ(QORZvrSpecificationServices::GetPublicPointings(QORBaseUnknown_var(), pointings), E_FAIL);
}

TEST(SpecificationServices, APointingThroughTwoLinksIsListedOncePerLinkOnlyWithNames) {
  Joined joined;
  // The linking pad lies in the second body and its target in the main one, so links across bodies
  // are covered too.
  Link(joined.otherPad, joined.pad, {"First", "Second"});
  QORListValQORBaseUnknown_var pointings;
  QORListValQORUnicodeString names;
  QORZvrSpecificationServices::GetPublicPointings(joined.pad.Spec(), pointings, &names);
  // Three links give three entries: one from the pocket and two from the other pad, in the same
  // order as the names that follow.
  EXPECT_EQ(pointings, ListOf({joined.pocket.Spec(), joined.otherPad.Spec(), joined.otherPad.Spec()}));
  EXPECT_EQ(names, NamesOf({L"ResultIN", L"First", L"Second"}));
  pointings.RemoveAll();
  QORZvrSpecificationServices::GetPublicPointings(joined.pad.Spec(), pointings);
  EXPECT_EQ(pointings, ListOf({joined.pocket.Spec(), joined.otherPad.Spec()}));
}

TEST(SpecificationServices, TheBooleanThatConsumesABodyIsFoundAndCyclesAreTold) {
  Joined joined;
  QORListValQORBaseUnknown_var operations;
  // Asked with the consumed body, not with the boolean or the body that holds it.
  QORZvrSpecificationServices::GetBooleanOperations(joined.second.Spec(), operations);
  EXPECT_EQ(operations, ListOf({joined.boolean.Spec()}));
  operations.RemoveAll();
  QORZvrSpecificationServices::GetBooleanOperations(joined.pad.Spec(), operations);
  EXPECT_EQ(operations.Size(), 0) << "a pad is no body";

  // In the expected values S_FALSE tells that using the object with the body would close a cycle,
  // S_OK that it would not, and E_FAIL that the question cannot be answered.
  struct Case {
    const char* what;
    QORBaseUnknown_var object;
    QORBaseUnknown_var body;
    HRESULT expected;
  };
  // The third and fourth rows are the two directions of one relation. The main body already takes
  // the second through the boolean, so bringing the main body into the second would close a loop,
  // while the second body takes nothing from the main one.
  const Case cases[] = {
      {"an object of the body itself", joined.pocket.Spec(), joined.body, S_FALSE},
      {"outside any body", joined.part.PartFeature(), joined.body, S_OK},
      {"the main body consumes the second already", joined.otherPad.Spec(), joined.body, S_FALSE},
      {"the second body consumes nothing", joined.pad.Spec(), joined.second.Spec(), S_OK},
      {"no body", joined.pad.Spec(), QORBaseUnknown_var(), E_FAIL},
  };
  // The row's text is streamed into the message, since a failure would otherwise not show which
  // row it came from.
  for (const Case& test : cases)
    EXPECT_EQ(QORZvrSpecificationServices::CheckBooleanOperationCyclicity(test.object, test.body), test.expected)
        << test.what;
}

TEST(SpecificationServices, OnlyAnAddOfAVolumeMakesAnInsertedAddedVolume) {
  Joined joined;
  // Starts filled on purpose: an empty handle after the call then proves that the service cleared
  // it and did not merely leave it alone.
  QORBaseUnknown_var volume = joined.pad.Spec();
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(joined.pad.Spec(), volume), S_FALSE);
  EXPECT_FALSE(volume) << "the answer is emptied first";
  // The overload with a separate add gets an empty first object here, yet it answers S_FALSE and
  // not a failure, because the pocket given as the add already settles the question.
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(QORBaseUnknown_var(), joined.pocket.Spec(), volume),
            S_FALSE)
      << "a pocket is no add";
  // The count is read just before the call and compared as a difference, so failures registered
  // earlier in the same process do not disturb the check.
  const auto failures = QORZvrErrors::GetFailureCount();
  EXPECT_EQ(QORZvrSpecificationServices::IsInputOfInsertAddedVolume(joined.pad.Spec(), QORBaseUnknown_var(), volume),
            E_FAIL);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), failures + 1) << "a missing add is a registered failure";
  EXPECT_EQ(QORZvrSpecificationServices::IsResultOfInsertAddedVolume(joined.boolean.Spec(), volume), S_FALSE);

  // A feature that is no boolean gets the plain answer no, whereas a boolean without volume
  // behaviour is an error. Callers have to tell S_FALSE from E_FAIL.
  EXPECT_EQ(QORZvrSpecificationServices::IsAVolumicBooleanOperation(joined.pad.Spec(), 0), S_FALSE);
  EXPECT_EQ(QORZvrSpecificationServices::IsAVolumicBooleanOperation(joined.boolean.Spec(), 0), E_FAIL)
      << "a solid boolean has no volume behaviour to ask";
}

TEST(AbsorptionThroughPointings, APocketAbsorbsThePadAndTheFilletThePocket) {
  Joined joined;
  QORListValQORBaseUnknown_var absorbings;
  // Gives the direct absorber alone. The fillet and the boolean also build on the pad, but through
  // the pocket, and appear in the full list further down.
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbings(joined.pad.Spec(), joined.body, absorbings), S_OK);
  EXPECT_EQ(absorbings, ListOf({joined.pocket.Spec()}));
  QORBaseUnknown_var absorbing;
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbing(joined.pocket.Spec(), absorbing), S_OK);
  EXPECT_EQ(absorbing, joined.fillet.Spec());

  absorbings.RemoveAll();
  EXPECT_EQ(QORZvrAbsorptionServices::GetFullAbsorbings(joined.pad.Spec(), joined.body, absorbings), S_OK);
  // The chain is followed step by step: the pocket takes the pad, the fillet takes the pocket, and
  // the boolean takes the fillet. The last entry is also what GetLastAbsorbing returns.
  EXPECT_EQ(absorbings, ListOf({joined.pocket.Spec(), joined.fillet.Spec(), joined.boolean.Spec()}));
  QORBaseUnknown_var last;
  EXPECT_EQ(QORZvrAbsorptionServices::GetLastAbsorbing(joined.pad.Spec(), last), S_OK);
  EXPECT_EQ(last, joined.boolean.Spec());

  // The handle still holds the fillet from the call above, so finding the pocket in it afterwards
  // shows that this call has written it.
  EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbedBefore(joined.pad.Spec(), joined.fillet.Spec(), 0, &absorbing), S_OK);
  EXPECT_EQ(absorbing, joined.pocket.Spec());
  EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbedBefore(joined.pad.Spec(), joined.pocket.Spec(), 0), S_FALSE)
      << "the pocket is the reference itself";

  absorbings.RemoveAll();
  // The boolean does use this pad, but it lies in the main body. Asked within the second body, the
  // pad has no absorber, which is S_FALSE and not an error.
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbings(joined.otherPad.Spec(), joined.second.Spec(), absorbings), S_FALSE)
      << "nothing modifies the pad of the second body in it";
}
