// The parents and children of features of a real part, and the machinery of a run: the path of
// analysers, the marks of the manager, public features and pointing elements.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"
#include "Support/QORTestRaised.h"

#include <string>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Modeler/Structure/QORIRelationAnalyse.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORMfAnalyse/QORIMfInternalFeature.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"
#include "Kivaform/QORMfAnalyse/QORMfPublicFeatureExt.h"
#include "Kivaform/QORMfAnalyse/QORZvSpecRelations.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A line L on a point P, and a surface S swept along L.
class StructureAnalysis : public ::testing::Test {
 protected:
  void SetUp() override {
    point = part.Point({0, 0, 0}).Spec();
    line = part.Line({0, 0, 0}, {10, 0, 0}).Spec();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5).Spec();
    Link(line, "OnPoint", point);
    // The surface is made on the line instead of its sketch.
    const auto access = As<QORISpecAttrAccess>(surface);
    access->SetSpecObject(access->GetAttrKey("WbProfile"), line.Get());
  }

  static void Link(const QORISpecObject_var& from, const char* name, const QORISpecObject_var& to,
                   int quality = QORAttr::In) {
    from->AddAttribute(name, QORAttr::Specobject, quality);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey(name), to.Get());
  }

  static std::vector<std::string> Names(const QORListValQORBaseUnknown_var& list) {
    std::vector<std::string> names;
    for (const auto& element : list) {
      const auto spec = As<QORISpecObject>(element);
      names.push_back(spec ? spec->GetName().ConvertToChar() : std::string("?"));
    }
    return names;
  }

  std::string Name(const QORISpecObject_var& feature) const { return feature->GetName().ConvertToChar(); }

  using Question = void (QORIStructureAnalyse::*)(const char*, QORListValQORBaseUnknown_var&);
  std::vector<std::string> Ask(const QORISpecObject_var& feature, Question question,
                               const char* name = QORISpecObject::InterfaceName()) {
    QORListValQORBaseUnknown_var list;
    ((*As<QORIStructureAnalyse>(feature)).*question)(name, list);
    return Names(list);
  }

  static QORMfAnalyseAdaptor& Adaptor(const QORISpecObject_var& feature) {
    return *dynamic_cast<QORMfAnalyseAdaptor*>(As<QORIMfAnalyse>(feature).Get());
  }

  Workbench::Part part;
  QORISpecObject_var point, line, surface;
};

}  // namespace

TEST_F(StructureAnalysis, ParentsAndChildrenFollowTheLinksDirectlyOrThroughTheChain) {
  const std::string p = Name(point), l = Name(line), s = Name(surface);
  EXPECT_EQ(Ask(surface, &QORIStructureAnalyse::AnalyseDirectParents), (std::vector<std::string>{l}));
  EXPECT_EQ(Ask(surface, &QORIStructureAnalyse::AnalyseParents), (std::vector<std::string>{p, l}));
  EXPECT_EQ(Ask(point, &QORIStructureAnalyse::AnalyseChildren), (std::vector<std::string>{s, l}));
  EXPECT_EQ(Ask(point, &QORIStructureAnalyse::AnalyseDirectChildren), (std::vector<std::string>{l}));
  EXPECT_TRUE(Ask(point, &QORIStructureAnalyse::AnalyseParents).empty());
  EXPECT_TRUE(Ask(surface, &QORIStructureAnalyse::AnalyseChildren).empty());
}

TEST_F(StructureAnalysis, ResultsKeepOnlyTheNamedInterfaceAndNeverTheFeatureItself) {
  Link(surface, "Self", surface);
  QORListValQORBaseUnknown_var parents;
  As<QORIStructureAnalyse>(surface)->AnalyseParents("QORIMfNoSuchInterface", parents);
  EXPECT_TRUE(parents.IsEmpty());
  EXPECT_EQ(Ask(surface, &QORIStructureAnalyse::AnalyseDirectParents), (std::vector<std::string>{Name(line)}));
}

TEST_F(StructureAnalysis, AnOutputLinkMakesAChildAndOnlyTheInputQualityMakesAParent) {
  const auto other = part.Point({5, 5, 5}).Spec();
  Link(point, "Feeds", other, QORAttr::Out);
  EXPECT_EQ(Ask(point, &QORIStructureAnalyse::AnalyseDirectChildren),
            (std::vector<std::string>{Name(line), Name(other)}));
  EXPECT_TRUE(Ask(other, &QORIStructureAnalyse::AnalyseDirectParents).empty());
}

TEST_F(StructureAnalysis, ALoopOfLinksEndsTheRunWithEachFeatureOnce) {
  Link(point, "Back", surface);
  const auto parents = Ask(surface, &QORIStructureAnalyse::AnalyseParents);
  EXPECT_EQ(parents, (std::vector<std::string>{Name(point), Name(line)}));
}

TEST_F(StructureAnalysis, TheRelationAnalysisTakesAnUnknownModeForParents) {
  QORListValQORBaseUnknown_var list;
  As<QORIRelationAnalyse>(surface)->AnalyseRelations(QORISpecObject::InterfaceName(), list, 7, true);
  EXPECT_EQ(Names(list), (std::vector<std::string>{Name(point), Name(line)}));
  list = {};
  As<QORIRelationAnalyse>(point)->AnalyseRelations(QORISpecObject::InterfaceName(), list, 1, false);
  EXPECT_EQ(Names(list), (std::vector<std::string>{Name(line)}));
}

TEST_F(StructureAnalysis, ThePublicInterfaceAnswersSuccess) {
  QORListValQORBaseUnknown_var list;
  EXPECT_EQ(As<QORIZviUseStructureAnalyse>(surface)->GetParents(QORISpecObject::InterfaceName(), list), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{Name(point), Name(line)}));
}

TEST_F(StructureAnalysis, DetectCycleSeesAChainThatComesBackAndEndsOnALoopElsewhere) {
  auto& p = Adaptor(point);
  auto& l = Adaptor(line);
  auto& s = Adaptor(surface);
  // p <- l <- s <- l: the chain from p enters the loop of l and s without coming back to p.
  p.ComingFrom(&l);
  l.ComingFrom(&s);
  s.ComingFrom(&l);
  EXPECT_EQ(p.DetectCycle(), 0);
  EXPECT_EQ(l.DetectCycle(), 1);
  EXPECT_EQ(s.DetectCycle(), 1);
  p.ComingFrom(nullptr);
  l.ComingFrom(nullptr);
  s.ComingFrom(nullptr);
  EXPECT_EQ(l.DetectCycle(), 0);
}

TEST_F(StructureAnalysis, GoingToLinksBothWaysAndUnlinksWithNull) {
  auto& l = Adaptor(line);
  auto& s = Adaptor(surface);
  s.GoingTo(&l);
  EXPECT_EQ(s.GoingTo(), static_cast<QORIMfAnalyse*>(&l));
  EXPECT_EQ(l.ComingFrom(), static_cast<QORIMfAnalyse*>(&s));
  s.GoingTo(nullptr);
  EXPECT_EQ(s.GoingTo(), nullptr);
  EXPECT_EQ(l.ComingFrom(), nullptr);
  EXPECT_EQ(l.GetDepth(), QORMfAnalyseAdaptor::kDefaultDepth);
}

TEST_F(StructureAnalysis, ACycleOnThePathRaisesAndClearsThePath) {
  auto& p = Adaptor(point);
  auto& l = Adaptor(line);
  QORMfInOutCycleContext context(QORMfParents, &p);
  p.BeforeAnalyse(context);
  l.ComingFrom(&p);
  p.ComingFrom(&l);
  bool raised = false;
  try {
    p.HasBeenAlreadyAnalysed(point.Get());
  } catch (const QORThrown& thrown) {
    raised = thrown->IsAKindOf("QORMfErrInOutCycle");
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(p.ComingFrom(), nullptr);
  EXPECT_EQ(l.ComingFrom(), nullptr);
  EXPECT_FALSE(context.GetManager()->IsAnalysed(point.Get()));
}

TEST_F(StructureAnalysis, AFeatureWhoseUpdateFoundACycleRefusesOnlyARecursiveAnalysis) {
  const auto error = QORMake<QORMfErrUpdate>();
  error->SetCycleDetected(1);
  const auto errors = As<QORIUpdateError>(line);
  ASSERT_TRUE(errors);
  errors->SetUpdateError(error.Get());
  auto& l = Adaptor(line);
  const char* name = QORISpecObject::InterfaceName();
  EXPECT_EQ(l.CheckInsideAnalyse(name, 0, 1), S_OK) << "direct links only";

  QORMfInOutCycleContext context(QORMfParents, &l);
  l.BeforeAnalyse(context);
  ASSERT_EQ(l.HasBeenAlreadyAnalysed(point.Get()), 0);
  EXPECT_EQ(QORTestSupport::RaisedBy([&] { l.CheckInsideAnalyse(name, 0, 0); }).errorClass, "QORMfErrInOutCycle");
  EXPECT_FALSE(context.GetManager()->IsAnalysed(point.Get())) << "the manager is emptied before the raise";
  EXPECT_EQ(QORTestSupport::RaisedBy([&] { Ask(surface, &QORIStructureAnalyse::AnalyseParents); }).errorClass,
            "QORMfErrInOutCycle");
  EXPECT_EQ(Ask(surface, &QORIStructureAnalyse::AnalyseDirectParents), (std::vector<std::string>{Name(line)}));

  error->SetCycleDetected(0);
  EXPECT_EQ(l.CheckInsideAnalyse(name, 0, 0), S_OK);
  errors->UnsetUpdateError();
  EXPECT_EQ(l.CheckInsideAnalyse(name, 0, 0), S_OK);
}

TEST_F(StructureAnalysis, TheManagerMarksOnlyWhileARunIsOpen) {
  auto& p = Adaptor(point);
  EXPECT_EQ(p.HasBeenAlreadyAnalysed(point.Get()), -1);
  QORMfInOutCycleContext context(QORMfParents, &p);
  QORIMfAnalysisManager* manager = context.GetManager();
  manager->MarkAsAnalysed(point.Get());
  EXPECT_FALSE(manager->IsAnalysed(point.Get()));
  p.BeforeAnalyse(context);
  EXPECT_EQ(p.HasBeenAlreadyAnalysed(point.Get()), 0);
  EXPECT_EQ(manager->GetAnalysisCounter(), 2);
  // Another interface of the same feature finds the same mark.
  EXPECT_TRUE(manager->IsAnalysed(As<QORISpecAttrAccess>(point).Get()));
  EXPECT_EQ(p.HasBeenAlreadyAnalysed(point.Get()), 1);
  QORListValQORBaseUnknown_var empty;
  const char* name = QORISpecObject::InterfaceName();
  p.AfterAnalyse(context, name, empty);
  EXPECT_EQ(manager->GetAnalysisCounter(), 0);
  EXPECT_EQ(p.HasBeenAlreadyAnalysed(point.Get()), -1);
}

TEST_F(StructureAnalysis, FeaturesOfABodyArePublicAndTheConditionAnswersOnlyItsInterface) {
  EXPECT_TRUE(As<QORIMfPublicFeature>(point));
  EXPECT_TRUE(As<QORIMfPublicFeature>(part.MainBody()));
  EXPECT_EQ(QORMfPublicFeaturePreCond(point.Get(), QORISpecObject::IID()), 0);
  // A feature without father is public only by its visibility, which public analysis reads.
  const auto loose = point->Instanciate(L"Loose", QORIContainer_var(), 0);
  ASSERT_TRUE(loose);
  EXPECT_FALSE(As<QORIMfPublicFeature>(loose));
  const int level = QORLevels::Get("ZVR_PUBLIC_ANALYSIS");
  QORLevels::Set("ZVR_PUBLIC_ANALYSIS", 1);
  EXPECT_TRUE(As<QORIMfPublicFeature>(loose));
  EXPECT_TRUE(As<QORIMfPublicFeature>(point));
  QORLevels::Set("ZVR_PUBLIC_ANALYSIS", level);
}

TEST_F(StructureAnalysis, WithPublicAnalysisTheSameDependenciesComeBack) {
  const int level = QORLevels::Get("ZVR_PUBLIC_ANALYSIS");
  QORLevels::Set("ZVR_PUBLIC_ANALYSIS", 1);
  const auto parents = Ask(surface, &QORIStructureAnalyse::AnalyseParents);
  const auto children = Ask(point, &QORIStructureAnalyse::AnalyseChildren);
  QORLevels::Set("ZVR_PUBLIC_ANALYSIS", level);
  EXPECT_EQ(parents, (std::vector<std::string>{Name(point), Name(line)}));
  EXPECT_EQ(children, (std::vector<std::string>{Name(surface), Name(line)}));
}

TEST_F(StructureAnalysis, DescriptorsIgnoreTheirAttributes) {
  const auto body = As<QORIZvrParentChildDescriptor>(point);
  const auto owner = As<QORIZvrParentChildDescriptor>(part.PartFeature());
  ASSERT_TRUE(body && owner);
  const auto access = As<QORISpecAttrAccess>(part.PartFeature());
  for (const char* name : {"_UpdateRegister", "_FtrList", "WbCoordinates"}) {
    QORISpecAttrKey_var key = access->GetAttrKey(name);
    if (!key) {
      part.PartFeature()->AddAttribute(name, QORAttr::Integer, QORAttr::Neutral);
      key = access->GetAttrKey(name);
    }
    const bool ignored = std::string(name) != "WbCoordinates";
    EXPECT_EQ(owner->IsAnIgnoredAttribute(key), ignored ? 1 : 0) << name;
    EXPECT_EQ(body->IsAnIgnoredAttribute(key), std::string(name) == "_FtrList" ? 1 : 0) << name;
  }
  QORListValQORIZviMechanicalFeature_var internals;
  EXPECT_EQ(body->GetInternalParents(internals), E_NOTIMPL);
}

TEST_F(StructureAnalysis, PointingElementsAreFilteredByQuality) {
  QORZvSpecRelations relations(point.Get());
  const auto inputs = relations.GetPointingElements(QORISpecObject::IID(), QORZvInputLinks);
  ASSERT_TRUE(inputs);
  EXPECT_EQ(Names(*inputs), (std::vector<std::string>{Name(line)}));
  EXPECT_FALSE(relations.GetPointingElements(QORISpecObject::IID(), QORZvNeutralLinks));
  Link(surface, "Beside", point, QORAttr::Neutral);
  Link(surface, "AlsoBeside", point, QORAttr::Neutral);
  const auto neutral = relations.GetPointingElements(QORISpecObject::IID(), QORZvNeutralLinks);
  ASSERT_TRUE(neutral);
  EXPECT_EQ(Names(*neutral), (std::vector<std::string>{Name(surface)}));
  EXPECT_FALSE(QORZvSpecRelations(nullptr).GetPointingElements(QORISpecObject::IID(), QORZvInputLinks));
}

namespace {
/// An interface that no feature answers of its own.
class IStructureAnalysisTestMark : public virtual QORBaseUnknown {
  QOR_INTERFACE(IStructureAnalysisTestMark);
};

/// A delegate that answers the mark for the object it is added to.
class StructureAnalysisTestMark : public IStructureAnalysisTestMark {
  QOR_CLASS(StructureAnalysisTestMark);
};
}  // namespace

QOR_REGISTER(StructureAnalysisTestMark).Answers<IStructureAnalysisTestMark>();

TEST_F(StructureAnalysis, APointingElementThatADelegateAnswersForKeepsItsCountAndTheDelegatesCount) {
  Link(surface, "Beside", point, QORAttr::Neutral);
  const auto mark = QORMake<StructureAnalysisTestMark>();
  ASSERT_EQ(surface->AddDelegatedInterface(mark.Get()), 0);
  const std::int32_t surfaceCount = surface->GetReferenceCount();
  const std::int32_t markCount = mark->GetReferenceCount();
  {
    const auto pointing =
        QORZvSpecRelations(point.Get()).GetPointingElements(IStructureAnalysisTestMark::IID(), QORZvNeutralLinks);
    ASSERT_TRUE(pointing);
    EXPECT_EQ(Names(*pointing), (std::vector<std::string>{Name(surface)}));
  }
  EXPECT_EQ(surface->GetReferenceCount(), surfaceCount) << "the surface keeps every reference it had";
  EXPECT_EQ(mark->GetReferenceCount(), markCount) << "the delegate's reference that the query took goes back";
  EXPECT_EQ(surface->RemoveDelegatedInterface(mark.Get(), 0), 0);
}

TEST_F(StructureAnalysis, WithCycleDetectionSwitchedOffALoopIsNoCycle) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("NO_CYCLE_DETECTION", "1", 1);
  auto& l = Adaptor(line);
  auto& s = Adaptor(surface);
  l.ComingFrom(&s);
  s.ComingFrom(&l);
  EXPECT_EQ(l.DetectCycle(), 0);
  l.ComingFrom(nullptr);
  s.ComingFrom(nullptr);
}

TEST_F(StructureAnalysis, CleaningCountsWhatItAppendedLessTheDuplicatesAndDropsTheFeatureItself) {
  auto& s = Adaptor(surface);
  QORMfInOutCycleContext context(QORMfParents, &s);
  const char* name = QORISpecObject::InterfaceName();
  QORListValQORBaseUnknown_var list{point, line, point, surface};
  EXPECT_EQ(s.ClearList(name, context, list), 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{Name(point), Name(line)}));
  // An unknown name filters nothing; a known interface that no entry answers empties the list.
  const char* unknown = "QORIMfNoSuchInterface";
  EXPECT_EQ(s.ClearList(unknown, context, list), 0);
  EXPECT_EQ(list.Size(), 2);
  const char* tool = QORIMechanicalTool::InterfaceName();
  QORIMechanicalTool::IID();
  EXPECT_EQ(s.ClearList(tool, context, list), 0);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(StructureAnalysis, ARunAskedByAClassNameReportsAndKeepsWhatIsOfThatClass) {
  const std::string l = Name(line);
  const struct {
    const char* name;
    std::vector<std::string> children;
  } cases[] = {
      {QORISpecObject::InterfaceName(), {l}},
      {"QORSpecObject", {l}},     // the class of every feature
      {"QORSpecObjectExt", {l}},  // the class it derives from
      {"QORBody", {}},            // a class no feature is of
      {"QORNoSuchName", {}},
  };
  for (const auto& asked : cases)
    EXPECT_EQ(Ask(point, &QORIStructureAnalyse::AnalyseDirectChildren, asked.name), asked.children) << asked.name;

  auto& s = Adaptor(surface);
  QORMfInOutCycleContext context(QORMfParents, &s);
  QORListValQORBaseUnknown_var list{point, line};
  const char* features = "QORSpecObject";
  s.ClearList(features, context, list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{Name(point), l}));
  const char* bodies = "QORBody";
  s.ClearList(bodies, context, list);
  EXPECT_TRUE(list.IsEmpty()) << "a known class that no entry is of empties the list";
}

TEST_F(StructureAnalysis, AnInputTakesItsChildrenFromItsFatherAndHasNoParents) {
  const auto top = part.Point({1, 1, 1}).Spec();
  Link(top, "OnSurface", surface);
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), "MfInput", "MfInput", container);
  ASSERT_TRUE(startUp);
  const auto input = startUp->Instanciate(L"Input", container, 0);
  line->AddAttribute("Inputs", QORAttr::Component, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(line);
  access->SetSpecObject(access->GetAttrKey("Inputs"), input.Get());
  ASSERT_TRUE(input->GetFather() == line);

  const std::string t = Name(top), s = Name(surface), l = Name(line);
  // The questions cross over: the children of an input are its father's direct children, and its direct
  // children all of its father's, each time with the father.
  EXPECT_EQ(Ask(input, &QORIStructureAnalyse::AnalyseChildren), (std::vector<std::string>{s, l}));
  EXPECT_EQ(Ask(input, &QORIStructureAnalyse::AnalyseDirectChildren), (std::vector<std::string>{t, s, l}));
  EXPECT_TRUE(Ask(input, &QORIStructureAnalyse::AnalyseParents).empty());
  EXPECT_TRUE(Ask(input, &QORIStructureAnalyse::AnalyseDirectParents).empty());
}

TEST(AnalysisOfAClosingPart, ThePathAndTheMarksOfAnOpenRunGoWithTheDocument) {
  QORISpecObject_var point;
  QORBaseUnknown_WR line;
  QORIMfAnalysisManager_var manager;
  {
    Workbench::Part closing;
    point = closing.Point({0, 0, 0}).Spec();
    const QORISpecObject_var next = closing.Line({0, 0, 0}, {10, 0, 0}).Spec();
    // A run still open when the document closes: the point is marked, and the path links the point's
    // analyser and the line's both ways.
    auto& analyser = *dynamic_cast<QORMfAnalyseAdaptor*>(As<QORIMfAnalyse>(point).Get());
    QORMfInOutCycleContext context(QORMfParents, &analyser);
    analyser.BeforeAnalyse(context);
    ASSERT_EQ(analyser.HasBeenAlreadyAnalysed(point.Get()), 0);
    analyser.GoingTo(As<QORIMfAnalyse>(next).Get());
    manager = QORMfManagerOf(point.Get());
    ASSERT_TRUE(manager && manager->IsAnalysed(point.Get()));
    line = QORBaseUnknown_WR(next.Get());
  }
  EXPECT_FALSE(line.IsAlive()) << "the point's analyser no longer holds the line's";
  EXPECT_FALSE(manager->IsAnalysed(point.Get())) << "the closed container's manager keeps no mark";
}

namespace {

/// A new feature of a start-up of the part's container, held by `father` in a component attribute.
QORISpecObject_var Component(const Workbench::Part& part, const char* type, const QORISpecObject_var& father,
                             const char* attribute) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
  if (!startUp) return {};
  const auto made = startUp->Instanciate(QORUnicodeString(attribute), container, 0);
  father->AddAttribute(attribute, QORAttr::Component, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(father);
  access->SetSpecObject(access->GetAttrKey(attribute), made.Get());
  return made;
}

void Hide(const QORISpecObject_var& feature) {
  feature->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(feature);
  access->SetBoolean(access->GetAttrKey("_Hidden"), 1);
}

QORISpecObject_var PublicFeatureOf(const QORISpecObject_var& feature, const QORISpecObject_var& stop) {
  QORISpecObject_var found;
  return As<QORIMfInternalFeature>(feature)->FindPublicFeature(found, stop, nullptr);
}

}  // namespace

TEST_F(StructureAnalysis, AHiddenChildGivesWayToTheFeatureShownInItsPlaceAndThatFeaturesChildren) {
  // Q holds a hidden point H that stands on P; G stands on Q, which nothing links to P.
  const auto holder = part.Point({7, 7, 7}).Spec();
  const auto follower = part.Point({8, 8, 8}).Spec();
  Link(follower, "OnHolder", holder);
  const auto hidden = Component(part, point->GetType().c_str(), holder, "Held");
  ASSERT_TRUE(hidden);
  Link(hidden, "OnPoint", point);
  Hide(hidden);

  const std::string l = Name(line), s = Name(surface), q = Name(holder), g = Name(follower);
  EXPECT_EQ(Ask(point, &QORIStructureAnalyse::AnalyseChildren), (std::vector<std::string>{s, l, q, g}));
  EXPECT_EQ(Ask(point, &QORIStructureAnalyse::AnalyseDirectChildren), (std::vector<std::string>{l, q}))
      << "only the children question completes what the cleaning put in place";
}

TEST(PublicFeatureOfAnInternalOne, IsFoundUpItsFathersUpToTheStop) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20).Spec();
  const auto skin = Component(part, "Skin", pad, "Skin");
  ASSERT_TRUE(skin);
  ASSERT_TRUE(As<QORIMfPublicFeature>(pad));
  ASSERT_FALSE(As<QORIMfPublicFeature>(skin));

  EXPECT_EQ(PublicFeatureOf(pad, QORISpecObject_var()), pad) << "a public feature stands for itself";
  EXPECT_EQ(PublicFeatureOf(skin, QORISpecObject_var()), pad) << "a skin of a shape feature in a body";
  EXPECT_EQ(PublicFeatureOf(skin, pad), pad) << "directly under the stop: the stop";
  EXPECT_EQ(PublicFeatureOf(skin, part.MainBody()), pad);

  // With public analysis a shown feature is public: a shape feature inside another one stops the climb, and
  // a skin under it stands for the outer feature while any other hidden feature stands for the inner one.
  const auto inner = Component(part, "MechanicalShapeFeature", pad, "Inner");
  const auto innerSkin = Component(part, "Skin", inner, "InnerSkin");
  const auto innerPoint = Component(part, part.Point({0, 0, 0}).Spec()->GetType().c_str(), inner, "InnerPoint");
  ASSERT_TRUE(inner && innerSkin && innerPoint);
  EXPECT_EQ(PublicFeatureOf(innerPoint, QORISpecObject_var()), pad) << "the inner feature is internal too";
  EXPECT_EQ(PublicFeatureOf(innerPoint, inner), inner) << "the climb ends at the stop";
  Hide(innerSkin);
  Hide(innerPoint);
  const int level = QORLevels::Get("ZVR_PUBLIC_ANALYSIS");
  QORLevels::Set("ZVR_PUBLIC_ANALYSIS", 1);
  const auto forSkin = PublicFeatureOf(innerSkin, QORISpecObject_var());
  const auto forPoint = PublicFeatureOf(innerPoint, QORISpecObject_var());
  QORLevels::Set("ZVR_PUBLIC_ANALYSIS", level);
  EXPECT_EQ(forSkin, pad);
  EXPECT_EQ(forPoint, inner);
}
