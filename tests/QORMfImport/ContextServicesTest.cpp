// The product context of a selection made in another part of an assembly: whether it keeps a link, whether
// it can be used in the context of the edited part, and its path and the edited part's in that context.

#include <gtest/gtest.h>

#include <string>

#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Import/QORIZviContextManager.h"
#include "Host/Product/QORI3DDCollection.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// A bare object that answers QORI3DDCollection, enough to stand at the head of a path in place of
// a product.
class DocumentCollection : public QORI3DDCollection {
  QOR_CLASS(DocumentCollection);
};

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown_var> objects) {
  auto path = QORMake<QORPathElement>();
  // Null objects are left out, so a path can be shorter than its list; the order of the list is
  // the order from the root down to the leaf.
  for (const QORBaseUnknown_var& object : objects)
    if (object) path->AddChildElement(object.Get());
  return path;
}

QORIProduct_var Reference(const wchar_t* name) {
  return As<QORIProduct>(QORMake<QORProduct>(QORUnicodeString(name), nullptr, 1));
}

// Turns a product handle into the base handle that PathOf's list is made of.
QORBaseUnknown_var Object(const QORIProduct_var& product) { return QORBaseUnknown_var(product); }

/// An edited part whose product, a bracket, is instantiated in three assemblies, and a part with a point
/// instantiated in the second, selected from there.
struct Contexts : ::testing::Test {
  // The members below are built from one another: point from other, brackets from roots and
  // bracket, held from roots and holder. They are initialised in declaration order, so that order
  // must be kept.
  Workbench::Part edited, other;
  Workbench::Feature point = other.Point({1, 2, 3});
  QORIProduct_var bracket = Reference(L"Bracket"), holder = Reference(L"Holder");
  QORIProduct_var roots[3] = {Reference(L"First"), Reference(L"Second"), Reference(L"Third")};
  // The order of these calls numbers the instances of the bracket: 1 in First, 2 in Second, 3 in
  // Third. The tests check indices against these numbers.
  QORIProduct_var brackets[3] = {PrdAddInstance(roots[0], bracket, L"Bracket.1"),
                                 PrdAddInstance(roots[1], bracket, L"Bracket.2"),
                                 PrdAddInstance(roots[2], bracket, L"Bracket.3")};
  // The holder is placed in Second alone, so Bracket.2 is the one bracket that shares an assembly
  // with the selection.
  QORIProduct_var held = PrdAddInstance(roots[1], holder, L"Holder.1");

  // Path from the top product down to the edited part. For the first bracket it is First,
  // Bracket.1, part feature.
  QORPathElement_var Edited(const QORIProduct_var& instance) const {
    return PathOf({Object(PrdGetTopProduct(instance)), Object(instance), QORBaseUnknown_var(edited.PartFeature())});
  }
  // Builds a new path at each call, so the tests compare it with IsSamePath, by its elements and
  // not by its address.
  QORPathElement_var Selected() const {
    return PathOf(
        {Object(roots[1]), Object(held), QORBaseUnknown_var(other.PartFeature()), QORBaseUnknown_var(point.Spec())});
  }
  // The container of the edited part's features, which ComputeContextPath takes as its first
  // argument.
  QORIContainer_var Container() const { return edited.PartFeature()->GetFeatContainer(); }
  std::wstring Names(const QORPathElement_var& path) const {
    std::wstring names;
    // Positions count from 1 and a null path gives no text. A product adds its name and anything
    // else a star, each with a space after it: the selection reads "Second Holder.1 * * ".
    for (int position = 1; path && position <= path->GetSize(); ++position) {
      const auto product = As<QORIProduct>(path->GetElement(position));
      names += product ? PrdGetProductName(product).Str() : L"*";
      names += L" ";
    }
    return names;
  }
};

TEST_F(Contexts, ASelectionThatKeepsNoLinkKeepsItsOwnPath) {
  struct Case {
    int mode, link, noContext;
  } cases[] = {{0, 1, 0}, {2, 1, 0}, {-1, 0, 0}, {-1, 1, 1}};
  // Modes 0 and 2 answer 0 even with Link at 1 and NoContext at 0. Mode -1 is tried twice, each
  // time with one of the two settings turned against the link.
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.mode << " " << test.link << " " << test.noContext);
    // Both settings are declared inside the loop so that they end with their case and do not leak
    // into the next one or into the check after the loop.
    QORScopedSetting link("PartInfrastructure", "Link", test.link);
    QORScopedSetting noContext("PartInfrastructurePreferences", "NoContext", test.noContext);
    EXPECT_EQ(QORMfContextServices::IsLinkWithContext({}, test.mode), 0);
    // Any start value will do here: with no link kept, the index plays no part in the path that
    // comes back.
    int index = 7;
    QORPathElement_var targetContext;
    QORUnicodeString message;
    const QORPathElement_var path = QORMfContextServices::ComputeContextPath(
        Container(), Selected().Get(), Edited(brackets[0]).Get(), test.mode, index, targetContext, message);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->IsSamePath(*Selected()), 1);
    EXPECT_FALSE(targetContext);
  }
  // Mode 1 asks for the link outright and gets it, here with no scoped setting in force.
  EXPECT_EQ(QORMfContextServices::IsLinkWithContext({}, 1), 1);
}

TEST_F(Contexts, ASelectionReachedThroughAnotherInstanceIsSeenThroughIt) {
  int index = 0;
  QORUnicodeString message;
  // The active path goes through Bracket.1, but First does not hold the selection. From the last
  // instance down, 3 lies in Third and fails, 2 lies in Second and fits, so the index becomes 2
  // and the call answers 1.
  ASSERT_EQ(QORMfContextServices::IsValidElemForCtx(Edited(brackets[0]).Get(), Selected().Get(), index, message), 1);
  EXPECT_EQ(index, 2) << "the walk starts at the last instance";

  // Back to 0, so ComputeContextPath has to find the instance itself instead of being handed the 2
  // found above.
  index = 0;
  QORPathElement_var targetContext;
  const QORPathElement_var path = QORMfContextServices::ComputeContextPath(
      Container(), Selected().Get(), Edited(brackets[0]).Get(), 1, index, targetContext, message);
  ASSERT_TRUE(path);
  EXPECT_EQ(Names(path), L"Second Holder.1 * * ");
  // The names show a star for the part and another for the point, so the leaf is checked by
  // identity as well.
  EXPECT_EQ(path->GetLeaf(), QORBaseUnknown_var(point.Spec()));
  EXPECT_EQ(Names(targetContext), L"Second Bracket.2 * ") << "the edited part seen in the selection's assembly";
}

TEST_F(Contexts, ASelectionUnderNoInstanceIsRejectedWithTheProductsTried) {
  // Two more roots, neither of them the Second in which the selection lies.
  const QORIProduct_var unnamed[2] = {Reference(L""), Reference(L"")};
  const QORIProduct_var lone = Reference(L"Lone");
  // Lone gets two places, so there are instances to walk through, yet neither shares an assembly
  // with the selection.
  PrdAddInstance(unnamed[0], lone, L"Lone.1");
  PrdAddInstance(unnamed[1], lone, L"Lone.2");
  const auto active = PathOf({Object(lone), QORBaseUnknown_var(edited.PartFeature())});
  // Starts at 5 so that the 0 expected after the refusal must have been written.
  int index = 5;
  QORUnicodeString message;
  EXPECT_EQ(QORMfContextServices::IsValidElemForCtx(active.Get(), Selected().Get(), index, message), 0);
  EXPECT_EQ(index, 0);
  // The message has to name both sides: a tried product, shown as <?>, and the selection's own
  // instance, Holder.1.
  const std::wstring text = message.Str();
  EXPECT_NE(text.find(L"<?>"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"Holder.1"), std::wstring::npos) << text;

  QORPathElement_var targetContext;
  // In mode 1 a refused selection gives no path at all, unlike the modes that keep no link, where
  // the selection's own path comes back.
  EXPECT_FALSE(QORMfContextServices::ComputeContextPath(Container(), Selected().Get(), active.Get(), 1, index,
                                                        targetContext, message));
  const auto manager = As<QORIZviContextManager>(edited.PartFeature());
  ASSERT_TRUE(manager);
  QORPathElement_var contextual;
  // The part's interface reports the same refusal as E_FAIL and leaves the contextual path null.
  EXPECT_EQ(manager->GetContextPath(Selected().Get(), active.Get(), 1, index, contextual, targetContext, message),
            E_FAIL);
  EXPECT_FALSE(contextual);
}

TEST_F(Contexts, AProductWithoutInstanceOrTheActiveProductItselfNeedsNoIndex) {
  std::string traced;
  QORTrace* trace = QORTrace::Find("EditCtxCopy");
  ASSERT_TRUE(trace);
  // The trace object is shared by the process, so its activation and output are put back before
  // the test ends. The output points at a local string, which must not outlive its redirection.
  trace->Activation() = 1;
  trace->RedirectOutput(&traced);
  // Alone is placed nowhere, so there is no instance to number.
  const QORIProduct_var alone = Reference(L"Alone");
  const auto aloneActive = PathOf({Object(alone), QORBaseUnknown_var(edited.PartFeature())});
  // This selection passes through First and Bracket.1, the very product the first bracket's active
  // path goes through, so no other instance has to be found.
  const auto inActive = PathOf({Object(roots[0]), Object(brackets[0]), QORBaseUnknown_var(point.Spec())});
  for (const auto& [active, selected] :
       {std::pair{aloneActive, Selected()}, std::pair{Edited(brackets[0]), inActive}}) {
    // Starts at 9 so that the 0 expected below shows the index was reset, not left alone.
    int index = 9;
    QORUnicodeString message;
    EXPECT_EQ(QORMfContextServices::IsValidElemForCtx(active.Get(), selected.Get(), index, message), 1);
    EXPECT_EQ(index, 0);
  }
  trace->RedirectOutput(nullptr);
  trace->Activation() = 0;
  // One line for each of the two calls; the call below runs after the trace is switched off.
  EXPECT_EQ(traced, "   -> ::IsValidElemForCtx\n   -> ::IsValidElemForCtx\n");
  int index = 0;
  QORUnicodeString message;
  // Without an active path there is nothing to judge the selection against, and the answer is 0.
  EXPECT_EQ(QORMfContextServices::IsValidElemForCtx(nullptr, Selected().Get(), index, message), 0);
}

TEST_F(Contexts, WithoutIndexTheContextIsTheProductBothLieUnder) {
  // The edited assembly is no instance: the selection of one of its components is completed up to it.
  const QORIProduct_var assembly = Reference(L"Assembly");
  const QORIProduct_var bolt = PrdAddInstance(assembly, Reference(L"Bolt"), L"Bolt.1");
  const auto active = PathOf({Object(assembly), QORBaseUnknown_var(edited.PartFeature())});
  const auto selected = PathOf({Object(bolt), QORBaseUnknown_var(point.Spec())});
  // With this setting at 0 the context is looked for among the products above the selection, not
  // by document.
  QORScopedSetting byAncestor("PartInfrastructure", "ContextByDocument", 0);
  int index = 0;
  QORPathElement_var targetContext;
  QORUnicodeString message;
  // Assembly has no instance, so no index applies. The selected path starts at Bolt.1, and
  // Assembly, which lies above both it and the edited part, is put in front: "Bolt.1 *" becomes
  // "Assembly Bolt.1 *".
  const QORPathElement_var path = QORMfContextServices::ComputeContextPath(Container(), selected.Get(), active.Get(), 1,
                                                                           index, targetContext, message);
  ASSERT_TRUE(path);
  EXPECT_EQ(Names(path), L"Assembly Bolt.1 * ");
  EXPECT_EQ(Names(targetContext), L"Assembly * ");

  const auto elsewhere = PathOf({Object(Reference(L"Elsewhere")), QORBaseUnknown_var(point.Spec())});
  // Elsewhere shares no product with Assembly. The result is the selection's own path, not null as
  // when an instance is refused.
  const QORPathElement_var own = QORMfContextServices::ComputeContextPath(Container(), elsewhere.Get(), active.Get(), 1,
                                                                          index, targetContext, message);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->IsSamePath(*elsewhere), 1) << "no product in common: the selection keeps its path";
}

TEST_F(Contexts, UnderADocumentCollectionTheContextIsItsFirstProduct) {
  const QORIProduct_var assembly = Reference(L"Assembly");
  const QORIProduct_var bolt = PrdAddInstance(assembly, Reference(L"Bolt"), L"Bolt.1");
  const auto collection = QORMake<DocumentCollection>();
  // The collection comes first in the active path and Assembly is the first product below it, so
  // Assembly is taken as the context.
  const auto active = PathOf({collection, Object(assembly), QORBaseUnknown_var(edited.PartFeature())});
  const auto selected = PathOf({Object(assembly), Object(bolt), QORBaseUnknown_var(point.Spec())});
  int index = 0;
  QORPathElement_var targetContext;
  QORUnicodeString message;
  const QORPathElement_var path = QORMfContextServices::ComputeContextPath(Container(), selected.Get(), active.Get(), 1,
                                                                           index, targetContext, message);
  ASSERT_TRUE(path);
  // The selection passes through Assembly already, so its path keeps its three elements.
  EXPECT_EQ(Names(path), L"Assembly Bolt.1 * ");
  EXPECT_EQ(Names(targetContext), L"Assembly * ");

  // Bolt.1 does sit in Assembly, but this path does not say so. It is not completed upwards here,
  // as it was in the test before, and comes back unchanged.
  const auto outside = PathOf({Object(bolt), QORBaseUnknown_var(point.Spec())});
  const QORPathElement_var own = QORMfContextServices::ComputeContextPath(Container(), outside.Get(), active.Get(), 1,
                                                                          index, targetContext, message);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->IsSamePath(*outside), 1) << "a selection that does not pass through the collection's product";
}

TEST_F(Contexts, AnEditedInstanceThatCannotSeeTheSelectionLeavesItsPathAsItIs) {
  // The edited bracket is the last instance, so it is chosen; the selection lies in another assembly.
  const QORIProduct_var fourth = Reference(L"Fourth");
  // Added after the three brackets of the fixture, so it is instance 4 and the first one the walk
  // looks at.
  const QORIProduct_var last = PrdAddInstance(fourth, bracket, L"Bracket.4");
  int index = 0;
  QORPathElement_var targetContext;
  QORUnicodeString message;
  const QORPathElement_var path = QORMfContextServices::ComputeContextPath(
      Container(), Selected().Get(), Edited(last).Get(), 1, index, targetContext, message);
  // The index still reports the instance chosen, 4, although Fourth does not hold the selection
  // and gives no path through it.
  EXPECT_EQ(index, 4);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->IsSamePath(*Selected()), 1) << "no empty context path";
}

TEST_F(Contexts, AContextPathByIndexThatFindsNothingFails) {
  const QORIProduct_var fourth = Reference(L"Fourth");
  const QORIProduct_var last = PrdAddInstance(fourth, bracket, L"Bracket.4");
  // Holds the part feature alone, so there is no product whose instances could be numbered.
  const auto alone = PathOf({QORBaseUnknown_var(edited.PartFeature())});
  struct Case {
    const char* what;
    QORPathElement_var target;
    // The bracket has four instances here, so 9 is out of range while 4 exists but sits in Fourth,
    // away from the selection. Index 1 fails because its path has no product.
    int index;
  } cases[] = {{"an index beyond the instances", Edited(brackets[0]), 9},
               {"an instance that cannot see the selection", Edited(last), 4},
               {"an edited path without product", alone, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // A fresh path for each case, since a failed call must leave the caller's path empty and not
    // half filled.
    auto filled = QORMake<QORPathElement>();
    EXPECT_EQ(
        QORMfContextServices::BuildContextPathByIndex(test.target.Get(), Selected().Get(), test.index, filled.Get()),
        E_FAIL);
    EXPECT_TRUE(filled->IsEmpty());
  }
  auto filled = QORMake<QORPathElement>();
  // Index 2 names Bracket.2 directly, with no walk over the instances, and fills the same path
  // that the search finds.
  EXPECT_EQ(QORMfContextServices::BuildContextPathByIndex(Edited(brackets[0]).Get(), Selected().Get(), 2, filled.Get()),
            S_OK);
  EXPECT_EQ(Names(filled), L"Second Holder.1 * * ");
}

TEST_F(Contexts, ThePartAnswersTheContextPathOfASelection) {
  const auto manager = As<QORIZviContextManager>(edited.PartFeature());
  ASSERT_TRUE(manager);
  int index = 0;
  QORPathElement_var contextual, targetContext;
  QORUnicodeString message;
  ASSERT_EQ(manager->GetContextPath(Selected().Get(), Edited(brackets[0]).Get(), 1, index, contextual, targetContext,
                                    message),
            S_OK);
  // The part's interface passes back the index found by the walk as well as the path, so a caller
  // can reuse it.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(Names(contextual), L"Second Holder.1 * * ");
}

}  // namespace

// Makes a DocumentCollection object answer QORI3DDCollection when it is asked for that interface.
QOR_REGISTER(DocumentCollection).Answers<QORI3DDCollection>();
