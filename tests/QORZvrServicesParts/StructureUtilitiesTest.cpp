// Samples and their filter, body mappings and the in-work object, on a part whose main body holds pad,
// pocket and a second pocket, and whose second body holds a pad of its own.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrServices/QORZvrBodyMapping.h"
#include "Kivaform/QORZvrServices/QORZvrFilter.h"
#include "Kivaform/QORZvrServices/QORZvrInWorkObjectServices.h"
#include "Kivaform/QORZvrServices/QORZvrSample.h"
#include "Workbench/Builder/Part.h"

namespace {

// The samples work on the mechanical feature interface, so each builder feature is converted here
// before it is listed or compared.
QORIZviMechanicalFeature_var Mechanical(const Workbench::Feature& feature) {
  return As<QORIZviMechanicalFeature>(feature.Spec());
}

QORListValQORIZviMechanicalFeature_var ListOf(std::initializer_list<Workbench::Feature> features) {
  QORListValQORIZviMechanicalFeature_var list;
  for (const auto& feature : features) list.Append(Mechanical(feature));
  return list;
}

// Built in declaration order: pad, pocket and last follow one another in the main body, while the
// other pad starts a chain of its own in the second. The part is not updated here, so a test that
// reads results has to do so itself.
struct Chain {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  Workbench::Feature last = part.Pocket(part.NewSketch(Workbench::Rectangle(40, 10, 50, 20)), 5);
  Workbench::Feature second = part.NewBody();
  Workbench::Feature otherPad = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
};

// Runs the whole path for one case: both lists become samples, the filter is made from the
// reference sample, and it changes the other sample in place. What is left there is returned.
// EXPECT is used because ASSERT cannot be used in a function that returns a value.
QORListValQORIZviMechanicalFeature_var Filtered(int polarity, const QORListValQORIZviMechanicalFeature_var& features,
                                                const QORListValQORIZviMechanicalFeature_var& references) {
  QORZvrSample_var sample;
  QORZvrSample_var reference;
  EXPECT_EQ(QORZvrSample::CreateIDZvrSample(features, sample), S_OK);
  EXPECT_EQ(QORZvrSample::CreateIDZvrSample(references, reference), S_OK);
  QORZvrFilter_var filter;
  EXPECT_EQ(QORZvrFilter::CreateZvrFilter(polarity, reference.Get(), filter), S_OK);
  EXPECT_EQ(filter->ApplyTo(sample.Get()), S_OK);
  QORListValQORIZviMechanicalFeature_var kept;
  sample->GetSampleContent(kept);
  return kept;
}

}  // namespace

TEST(SampleFilter, KeepsTheFeaturesWhoseMainInputChainMeetsAReference) {
  Chain chain;
  const auto all = ListOf({chain.pad, chain.pocket, chain.last, chain.otherPad});
  // The last pocket stays because its input chain runs through the first one. The pad lies before
  // the reference, not after it, and the other pad has no link to it.
  EXPECT_EQ(Filtered(1, all, ListOf({chain.pocket})), ListOf({chain.pocket, chain.last}))
      << "the pocket and what descends from it";
  // Polarity -1 gives the complement: of the four features, the two that polarity 1 keeps are
  // dropped and the other two stay.
  EXPECT_EQ(Filtered(-1, all, ListOf({chain.pocket})), ListOf({chain.pad, chain.otherPad}));
  EXPECT_EQ(Filtered(1, ListOf({chain.otherPad}), ListOf({chain.pad})).Size(), 0)
      << "a sample that descends from no reference is emptied";
  // The pad is the reference here, so polarity 1 would keep three of the four features. The empty
  // result thus comes from the polarity and not from the reference.
  EXPECT_EQ(Filtered(5, all, ListOf({chain.pad})).Size(), 0) << "another polarity keeps nothing";
}

TEST(SampleFilter, RefusesWhatItCannotFilter) {
  Chain chain;
  QORZvrSample_var sample;
  QORListValQORIZviMechanicalFeature_var withPart = ListOf({chain.pad});
  // One unfit member is enough for the whole list to be refused, although the pad beside it is
  // valid, and no partial sample is handed out.
  withPart.Append(As<QORIZviMechanicalFeature>(chain.part.PartFeature()));
  EXPECT_EQ(QORZvrSample::CreateIDZvrSample(withPart, sample), E_FAIL) << "the part describes no inputs";
  EXPECT_FALSE(sample);

  ASSERT_EQ(QORZvrSample::CreateIDZvrSample(ListOf({chain.pad}), sample), S_OK);
  QORZvrFilter_var filter;
  EXPECT_EQ(QORZvrFilter::CreateZvrFilter(1, nullptr, filter), E_FAIL);
  // Polarity 0 is refused when the filter is made, unlike polarity 5 in the test above, which
  // gives a filter that keeps nothing.
  EXPECT_EQ(QORZvrFilter::CreateZvrFilter(0, sample.Get(), filter), E_FAIL);
  // In the overload with two numbers a zero in the second one is refused as well, even with a
  // valid polarity of 1.
  EXPECT_EQ(QORZvrFilter::CreateZvrFilter(1, 0, sample.Get(), filter), E_FAIL);
  EXPECT_FALSE(filter);
  ASSERT_EQ(QORZvrFilter::CreateZvrFilter(1, 1, sample.Get(), filter), S_OK);
  EXPECT_EQ(filter->ApplyTo(nullptr), E_FAIL);
  QORZvrSample_var empty;
  // An empty list makes a valid sample. The refusal comes later, when a filter is applied to it.
  ASSERT_EQ(QORZvrSample::CreateIDZvrSample(QORListValQORIZviMechanicalFeature_var(), empty), S_OK);
  EXPECT_EQ(filter->ApplyTo(empty.Get()), E_FAIL) << "nothing to filter";

  // The copy is const, so ApplyTo has to stay callable on a const filter. The reference is the
  // pad: the pocket descends from it and is kept, the pad of the second body does not and is
  // dropped.
  const QORZvrFilter copy(*filter);
  QORZvrSample_var other;
  ASSERT_EQ(QORZvrSample::CreateIDZvrSample(ListOf({chain.pocket, chain.otherPad}), other), S_OK);
  EXPECT_EQ(copy.ApplyTo(other.Get()), S_OK);
  QORListValQORIZviMechanicalFeature_var kept;
  other->GetSampleContent(kept);
  EXPECT_EQ(kept, ListOf({chain.pocket})) << "a copy filters against the same reference";
}

TEST(BodyMapping, ComparesTheCellsOfTwoResults) {
  Chain chain;
  // The mapping compares computed bodies, so the features need their results first.
  chain.part.Update();
  QORZvrBodyMapping mapping;
  // Starts at a value that no comparison here returns, so the 0 found afterwards shows that a
  // failed comparison resets it.
  int result = 99;
  EXPECT_EQ(mapping.PleaseCompare(result), E_FAIL) << "nothing built yet";
  EXPECT_EQ(result, 0);

  ASSERT_EQ(mapping.PleaseBuild(chain.pocket.Result(), chain.pocket.Result(), 0, 0), S_OK);
  EXPECT_EQ(mapping.PleaseCompare(result), S_OK);
  EXPECT_EQ(result, 10) << "a result maps onto itself";

  ASSERT_EQ(mapping.PleaseBuild(chain.pad.Result(), chain.pocket.Result(), 0, 0), S_OK);
  EXPECT_EQ(mapping.PleaseCompare(result), S_OK);
  EXPECT_EQ(result, 1) << "the pocket cut new faces into the pad";
  // The mapping object has a good build behind it at this point. The failed one has to discard
  // that, or the next comparison would answer for the earlier pair.
  EXPECT_EQ(mapping.PleaseBuild(chain.pad.Result(), QORBody_var(), 0, 0), E_FAIL);
  EXPECT_EQ(mapping.PleaseCompare(result), E_FAIL) << "a failed build leaves no mapping";
}

TEST(InWorkObject, AShownSolidOfABodyMayBeTheInWorkObjectAndAHiddenOneClimbsToItsBody) {
  Chain chain;
  // Starts at 9, so that both the 1 and the 0 expected below must have been written by the
  // service.
  unsigned char can = 9;
  EXPECT_EQ(QORZvrInWorkObjectServices::CanBeInWorkObject(chain.pocket.Spec(), can), S_OK);
  EXPECT_EQ(can, 1);
  QORISpecObject_var found;
  EXPECT_EQ(QORZvrInWorkObjectServices::FindInWorkObject(chain.pocket.Spec(), found), S_OK);
  EXPECT_TRUE(found == chain.pocket.Spec());

  // The attribute has to be added before its key can be fetched and its value set.
  ASSERT_EQ(chain.pocket.Spec()->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral), S_OK);
  const auto access = As<QORISpecAttrAccess>(chain.pocket.Spec());
  ASSERT_EQ(access->SetBoolean(access->GetAttrKey("_Hidden"), 1), S_OK);
  EXPECT_EQ(QORZvrInWorkObjectServices::CanBeInWorkObject(chain.pocket.Spec(), can), S_OK);
  EXPECT_EQ(can, 0) << "a hidden feature never is";
  // The search starts at the same pocket as before. Now that it is hidden, the answer is the body
  // that holds it and not a failure.
  EXPECT_EQ(QORZvrInWorkObjectServices::FindInWorkObject(chain.pocket.Spec(), found), S_OK);
  EXPECT_TRUE(found == chain.part.MainBody()) << "its body may be";

  // An empty object is reported as a bad argument, not with the general E_FAIL used by the sample
  // and mapping services.
  EXPECT_EQ(QORZvrInWorkObjectServices::FindInWorkObject(QORBaseUnknown_var(), found), E_INVALIDARG);
}
