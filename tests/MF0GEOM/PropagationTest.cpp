// Propagation features: the factory and the container's factory manager that make them, and what each kind
// gives for the initial cells of the super B-rep feature it is aggregated under, on a real plate.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include <sstream>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagFactManager.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfPropagationFactory.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "tests/MF0GEOM/ConfigurationFixture.h"
#include "tests/MF0GEOM/SuperBRepStandIn.h"
#include "tests/Naming/NamingPart.h"

using namespace QORAttr;

QOR_DECLARE_STARTUPS(PropagationTests, {"TestSuperBRepFeature", "", "", "", {{"Propagation", Component, 0, Neutral}}},
                     {"PropagationHolder", "", "", "", {{"Propagation", Component, 0, Neutral}}});
// Through this extension a feature of the first start-up answers QORIMfSuperBRepFeature.
// PropagationHolder gets none, which makes it the wrong father in the tests on misplaced
// propagations.
QOR_REGISTER(StandInSuperBRep).Kind(2).Extends("TestSuperBRepFeature").Answers<QORIMfSuperBRepFeature>();

namespace {

using QORTestSupport::RaisedBy;

// A 100 x 50 plate, 20 thick.
struct Plate : NamingPart {
  // The sketch has to stay declared before the pad, because members are initialised in order of
  // declaration and the pad is built on it.
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
};

/// A factory of another library that makes the adjacent kind through the modeler's factory, counting calls.
class CountingFactory : public QORIMfPropagationFactory {
  QOR_CLASS(CountingFactory);

 public:
  int made = 0;
  // The count goes up before the work is passed on, so it records that this factory was asked even
  // if nothing comes back.
  QORIMfPropagation_var CreatePropagation(QORIContainer_var& container, QORUnicodeString& type) override {
    ++made;
    return modeler.CreatePropagation(container, type);
  }
  // Only the adjacent kind is announced, although the factory inside could make the others too.
  // The test on the order of factories relies on this difference.
  int GetPropagationTypes(QORListValQORUnicodeString& types) override {
    types.RemoveAll();
    types.Append(L"MfAdjacentPropagation");
    return 1;
  }
  QORUnicodeString GetFactoryName() override { return L"Counting"; }

 private:
  QORMfPropagationFactory modeler;
};

class Propagations : public PartDocumentFixture {
 protected:
  QORIMfPropagFactManager_var Manager() { return As<QORIMfPropagFactManager>(Container()); }
  QORIMfPropagation_var Make(const wchar_t* type) { return Manager()->CreatePropagation(type); }

  /// A new feature of the start-up that holds the propagation in its component attribute.
  QORISpecObject_var Holding(const char* startUp, const QORIMfPropagation_var& propagation) {
    // The base class is named because the Make of this fixture, which takes a propagation type,
    // hides the one that takes a start-up.
    QORISpecObject_var holder = PartDocumentFixture::Make(startUp);
    const auto access = As<QORISpecAttrAccess>(holder);
    // Setting the component attribute is what aggregates the propagation: from then on its
    // GetFather leads to the holder.
    EXPECT_EQ(access->SetSpecObject(access->GetAttrKey("Propagation"), propagation.Get()), S_OK);
    return holder;
  }
  /// A propagation of the type under a new stand-in super B-rep feature with those initial cells.
  QORIMfPropagation_var UnderSuperBRep(const wchar_t* type, std::initializer_list<QORCell*> initial,
                                       bool withBody = true) {
    const auto propagation = Make(type);
    const auto superBRep = As<StandInSuperBRep>(Holding("TestSuperBRepFeature", propagation));
    for (QORCell* cell : initial) superBRep->initialCells.Append(QORBaseUnknown_var(cell));
    superBRep->withBody = withBody;
    return propagation;
  }
  static std::string Dumped(const QORIMfPropagation_var& propagation) {
    std::ostringstream page;
    // The trace is shared by the whole program and the page is local, so the stream must be put
    // back before this function returns.
    QORMfTrace::trace.SetOstream(&page, 0);
    As<QORIDump>(propagation)->Dump(0);
    QORMfTrace::trace.ResetOstream();
    return page.str();
  }

  Plate plate;
  // The face is found by a point on it, the centre of the upper side of the 100 x 50 plate at
  // height 20.
  QORCell* top = plate.CellAt(plate.pad, 2, 50, 25, 20);
};

// Raw pointers make the comparisons strict: the same cells, in the same order, with repeats
// counted.
std::vector<QORBaseUnknown*> Pointers(const QORListValQORBaseUnknown_var& list) {
  std::vector<QORBaseUnknown*> pointers;
  for (const auto& element : list) pointers.push_back(element.Get());
  return pointers;
}

}  // namespace

QOR_REGISTER(CountingFactory).Kind(1).LateType("QORNull").Answers<QORIMfPropagationFactory>();

TEST_F(Propagations, TheModelersFactoryMakesItsThreeKindsByTypeName) {
  QORMfPropagationFactory factory;
  EXPECT_EQ(factory.GetFactoryName(), QORUnicodeString(L"MfPropagationFactory"));
  QORListValQORUnicodeString types;
  // The entry left in the list shows that the factory empties it: the three types start at
  // position 1 and this one is gone.
  types.Append(L"left over");
  ASSERT_EQ(factory.GetPropagationTypes(types), 3);
  EXPECT_EQ(types[1], QORUnicodeString(L"MfTangencyPropagation"));
  EXPECT_EQ(types[2], QORUnicodeString(L"MfAdjacentPropagation"));
  EXPECT_EQ(types[3], QORUnicodeString(L"MfPropagationNone"));

  // Type name and late type are kept apart because they aren't the same for the third kind, where
  // MfPropagationNone makes a feature of type MfPropagation.
  const struct {
    const wchar_t* type;
    const char* lateType;
  } kinds[] = {{L"MfTangencyPropagation", MfTangencyPropagation},
               {L"MfAdjacentPropagation", MfAdjacentPropagation},
               {L"MfPropagationNone", MfPropagation}};
  QORIContainer_var container = Container();
  for (const auto& [type, lateType] : kinds) {
    // The factory takes the name by a reference that can be changed, so each round passes a string
    // of its own.
    QORUnicodeString name = type;
    const auto made = factory.CreatePropagation(container, name);
    ASSERT_TRUE(made) << lateType;
    const auto feature = As<QORISpecObject>(made);
    EXPECT_EQ(feature->GetType(), QORString(lateType));
    EXPECT_TRUE(feature->GetName().Str().empty()) << lateType;
    EXPECT_TRUE(feature->GetFeatContainer() == container);
    // The journaling name gives back the type name that was asked for, not the late type.
    EXPECT_EQ(made->GetJournalingName(), name);
  }
  // The plain kind's type name is "MfPropagationNone": the bare start-up name makes nothing.
  QORUnicodeString startUpName = L"MfPropagation";
  EXPECT_FALSE(factory.CreatePropagation(container, startUpName));
}

TEST(PropagationFactory, IsAnImplementationOfTheHostsBaseAndAnswersOnlyAsAFactory) {
  const auto factory = QORMake<QORMfPropagationFactory>();
  EXPECT_TRUE(factory->IsAKindOf("QORImplementationAdapter"));
  // The base is read from the metadata as well, since IsAKindOf would also accept a more distant
  // ancestor.
  EXPECT_STREQ(factory->GetMetaObject()->GetBase()->GetName(), "QORImplementationAdapter");
  EXPECT_TRUE(As<QORIMfPropagationFactory>(factory));
  EXPECT_FALSE(As<QORILinkableObject>(factory));
  EXPECT_EQ(factory->GetName(1), nullptr);
}

TEST_F(Propagations, TheManagerHoldsTheModelersFactoryOnceItIsFirstNeeded) {
  const auto manager = Manager();
  ASSERT_TRUE(manager);
  // Looking up neither adds the default factory.
  EXPECT_FALSE(manager->GetFactory(L"MfPropagationFactory"));
  // A known type isn't enough when a factory is named: the named one must already be held, and
  // asking for it doesn't bring it in.
  EXPECT_FALSE(manager->CreatePropagation(L"MfAdjacentPropagation", L"MfPropagationFactory"));

  // Without a factory name the manager needs a default, and this call adds the modeler's factory
  // as a side effect. The lookup below now succeeds.
  const auto made = manager->CreatePropagation(L"MfAdjacentPropagation");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetJournalingName(), QORUnicodeString(L"MfAdjacentPropagation"));
  const auto modeler = manager->GetFactory(L"MfPropagationFactory");
  ASSERT_TRUE(modeler);
  EXPECT_TRUE(manager->CreatePropagation(L"MfTangencyPropagation", L"MfPropagationFactory"));
  // An unknown type gives a null handle, not an error.
  EXPECT_FALSE(manager->CreatePropagation(L"Unknown"));
  // With an unknown factory name the manager doesn't fall back on the factory it holds, even for a
  // type that one can make.
  EXPECT_FALSE(manager->CreatePropagation(L"MfTangencyPropagation", L"Unknown"));

  // A second factory of the same name is not added: the first keeps answering.
  QORIMfPropagationFactory_var twin = QORMake<QORMfPropagationFactory>();
  manager->AddFactory(twin);
  EXPECT_TRUE(manager->GetFactory(L"MfPropagationFactory") == modeler);

  // A null factory is a broken precondition and raises, whereas removing a null one is accepted in
  // the next test.
  QORIMfPropagationFactory_var none;
  const auto raised = RaisedBy([&] { manager->AddFactory(none); });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(raised.text, L"!!factory");
}

TEST_F(Propagations, TheEarliestFactoryThatMakesATypeMakesIt) {
  const auto manager = Manager();
  const auto counting = QORMake<CountingFactory>();
  QORIMfPropagationFactory_var added = counting;
  manager->AddFactory(added);
  ASSERT_TRUE(manager->GetFactory(L"Counting") == counting);
  ASSERT_TRUE(manager->CreatePropagation(L"MfAdjacentPropagation"));
  // Counting is the only factory this test has added and it makes the adjacent kind, yet the
  // modeler's stands ahead of it and answers first.
  EXPECT_EQ(counting->made, 0);

  // Without the modeler's factory the other one makes the type; the next removal brings the default back,
  // behind it.
  manager->RemoveFactory(manager->GetFactory(L"MfPropagationFactory"));
  // Looking up by name after the removal doesn't restore the default.
  EXPECT_FALSE(manager->GetFactory(L"MfPropagationFactory"));
  EXPECT_TRUE(manager->CreatePropagation(L"MfAdjacentPropagation", L"Counting"));
  EXPECT_EQ(counting->made, 1);
  // The null handle matches no factory; the call is made for its side effect, which puts the
  // default back at the end of the list.
  manager->RemoveFactory(QORIMfPropagationFactory_var());
  EXPECT_TRUE(manager->GetFactory(L"MfPropagationFactory"));
  ASSERT_TRUE(manager->CreatePropagation(L"MfAdjacentPropagation"));
  // The sequence is now reversed: Counting comes first and makes the adjacent kind, taking the
  // count from 1 to 2.
  EXPECT_EQ(counting->made, 2);
  EXPECT_TRUE(manager->CreatePropagation(L"MfTangencyPropagation"));
  // Counting still stands first but doesn't announce the tangency kind, so the manager passes it
  // over without asking and the count stays at 2.
  EXPECT_EQ(counting->made, 2);
}

TEST_F(Propagations, EachKindResolvesTheInitialCellsItsOwnWay) {
  // The list starts with one cell so that appending can be told from replacing in each case below.
  QORListValQORBaseUnknown_var before;
  before.Append(QORBaseUnknown_var(top));

  // The plain kind appends the initial cells behind what the list held.
  QORListValQORBaseUnknown_var plain = before;
  UnderSuperBRep(L"MfPropagationNone", {top})->Resolve(plate.pad, plain, 0);
  // The top appears twice: the plain kind doesn't look for cells the list already has.
  EXPECT_EQ(Pointers(plain), (std::vector<QORBaseUnknown*>{top, top}));

  // The adjacent kind appends the four side faces that share an edge with the top.
  QORListValQORBaseUnknown_var adjacent = before;
  UnderSuperBRep(L"MfAdjacentPropagation", {top})->Resolve(plate.pad, adjacent, 0);
  ASSERT_EQ(adjacent.Size(), 5);
  // Position 1 is the cell that was there before; the four neighbours follow it. The initial cell
  // itself is not among the results.
  for (int index = 2; index <= 5; ++index) {
    auto* face = CellOf(adjacent[index]);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetDimension(), 2);
    EXPECT_NE(face, top);
  }
  // An initial element that is no cell is left out of the body's query.
  QORListValQORBaseUnknown_var mixed;
  const auto withFeature = UnderSuperBRep(L"MfAdjacentPropagation", {top});
  As<StandInSuperBRep>(As<QORISpecObject>(withFeature)->GetFather())
      ->initialCells.Append(QORBaseUnknown_var(As<QORISpecObject>(withFeature)));
  withFeature->Resolve(plate.pad, mixed, 0);
  EXPECT_EQ(mixed.Size(), 4);

  // Without a body it gives the initial cells in place of what the list held.
  QORListValQORBaseUnknown_var bodiless = before;
  // The side face at Y = 0, and not the top, is the initial cell here. The starting list holds the
  // top, so the result tells at once whether it was replaced.
  QORCell* side = plate.CellAt(plate.pad, 2, 50, 0, 10);
  UnderSuperBRep(L"MfAdjacentPropagation", {side}, false)->Resolve(plate.pad, bodiless, 0);
  EXPECT_EQ(Pointers(bodiless), (std::vector<QORBaseUnknown*>{side}));

  // The tangency kind gives the closure: the plate's faces meet at sharp edges, so the top alone. Without
  // a scope it gives the initial cells in place of what the list held.
  QORListValQORBaseUnknown_var tangent;
  // The list starts empty: unlike the adjacent kind, the closure includes the initial cell itself.
  UnderSuperBRep(L"MfTangencyPropagation", {top})->Resolve(plate.pad, tangent, 0);
  EXPECT_EQ(Pointers(tangent), (std::vector<QORBaseUnknown*>{top}));
  QORListValQORBaseUnknown_var unscoped = before;
  // The null scope is the case under test; the initial side face takes the place of the top.
  UnderSuperBRep(L"MfTangencyPropagation", {side})->Resolve(nullptr, unscoped, 0);
  EXPECT_EQ(Pointers(unscoped), (std::vector<QORBaseUnknown*>{side}));
}

TEST_F(Propagations, WithoutInitialCellsTheListStaysAsItWas) {
  for (const wchar_t* type : {L"MfPropagationNone", L"MfAdjacentPropagation", L"MfTangencyPropagation"}) {
    QORListValQORBaseUnknown_var cells;
    cells.Append(QORBaseUnknown_var(top));
    // No initial cells means no change for the three kinds alike, including those that replace the
    // list in other cases.
    UnderSuperBRep(type, {})->Resolve(plate.pad, cells, 0);
    EXPECT_EQ(Pointers(cells), (std::vector<QORBaseUnknown*>{top})) << QORUnicodeString(type).ConvertToChar();
  }
}

TEST_F(Propagations, QuestionsGoToTheSuperBRepFeatureAndBackupsAreAppendedAsTheyCome) {
  QORCell* side = plate.CellAt(plate.pad, 2, 50, 0, 10);
  const auto propagation = UnderSuperBRep(L"MfAdjacentPropagation", {top, side});
  EXPECT_EQ(propagation->GetNbInits(), 2);
  QORListValQORBaseUnknown_var second;
  // Initial cells are numbered from 1, so 2 asks for the side face; the result is the number of
  // cells given.
  EXPECT_EQ(propagation->GetCells(2, plate.pad, second), 1);
  EXPECT_EQ(Pointers(second), (std::vector<QORBaseUnknown*>{side}));
  EXPECT_EQ(propagation->GetBody(plate.pad).Get(), NamingPart::Body(plate.pad));
  QORListValQORBaseUnknown_var initial;
  EXPECT_EQ(propagation->ResolveInitialCells(plate.pad, initial, 0), 2);
  EXPECT_FALSE(propagation->GetInitialBRep());
  // A null scope is no obstacle to being solvable.
  EXPECT_EQ(propagation->IsSolvable(nullptr, 0), 1);

  QORListValQORBaseUnknown_var inputs, cells;
  inputs.Append(QORBaseUnknown_var(side));
  cells.Append(QORBaseUnknown_var(top));
  // Both calls copy the inputs behind the cells and neither looks for repeats, so the side face
  // ends up in the list twice. The first one works without a scope.
  propagation->ResolveSecours(nullptr, inputs, cells, 0);
  propagation->ResolveSecondaryInits(plate.pad, inputs, cells, 7);
  EXPECT_EQ(Pointers(cells), (std::vector<QORBaseUnknown*>{top, side, side}));
}

TEST_F(Propagations, APropagationOutsideASuperBRepFeatureAnswersOnlyWhatItKnowsOfItself) {
  const auto loose = Make(L"MfTangencyPropagation");
  const auto misplaced = Make(L"MfAdjacentPropagation");
  // This propagation does have a father, but one that doesn't answer as a super B-rep feature,
  // which gives a different message from having no father.
  Holding("PropagationHolder", misplaced);
  const struct {
    QORIMfPropagation_var propagation;
    const wchar_t* text;
  } cases[] = {{loose, L"Propagation not aggregated"}, {misplaced, L"Feature SuperBRep doesnt exist"}};
  for (const auto& [propagation, text] : cases) {
    QORListValQORBaseUnknown_var cells;
    // Each question is wrapped on its own so that an error from one doesn't keep the next from
    // being asked: six questions for each of the two propagations.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { propagation->GetNbInits(); }, [&] { propagation->GetCells(1, plate.pad, cells); },
             [&] { propagation->GetBody(plate.pad); }, [&] { propagation->ResolveInitialCells(plate.pad, cells, 0); },
             [&] { propagation->GetInitialBRep(); }, [&] { propagation->Resolve(plate.pad, cells, 0); }}) {
      const auto raised = RaisedBy(call);
      EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
      EXPECT_EQ(raised.text, text);
    }
  }
  // Its name, naming reference and sameness need no super B-rep feature.
  QORUnicodeString named;
  ASSERT_EQ(QORMfJNServices::DecodePropagationNamingReference(misplaced->GetNamingReference().Get(), named), 1);
  EXPECT_EQ(named, QORUnicodeString(L"MfAdjacentPropagation"));
  EXPECT_EQ(misplaced->IsSame(loose), 0);
  // Sameness is a matter of kind: a new feature with no father equals the misplaced one.
  EXPECT_EQ(misplaced->IsSame(Make(L"MfAdjacentPropagation")), 1);
  EXPECT_EQ(misplaced->IsSame(QORIMfPropagation_var()), 0);

  // Its dump stops at the super B-rep feature with the error line.
  const std::string dump = Dumped(misplaced);
  EXPECT_NE(dump.find("--- Dump Feature Propagation ------\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("name           : "), std::string::npos) << dump;
  EXPECT_EQ(dump.find("SuperBRep      : "), std::string::npos) << dump;
  EXPECT_NE(dump.find("*** ERROR *** Dump Feature Propagation  (Catchee)"), std::string::npos) << dump;
}

TEST_F(Propagations, TheDumpNamesTheFeatureItsSuperBRepAndTheCountOfInits) {
  // The same cell three times still counts as three inits, so the number in the dump is that of
  // the entries and not of the distinct cells.
  const auto propagation = UnderSuperBRep(L"MfPropagationNone", {top, top, top});
  const std::string dump = Dumped(propagation);
  // The expected name is read from the father at run time, so the test doesn't depend on how new
  // features are named.
  const QORString superBRep = As<QORISpecObject>(propagation)->GetFather()->GetName().ToString();
  EXPECT_NE(dump.find("SuperBRep      : " + superBRep.Str()), std::string::npos) << dump;
  EXPECT_NE(dump.find("nb Inits       : 3"), std::string::npos) << dump;
  // The closing line has one dash more than the opening one.
  EXPECT_NE(dump.find("--- Dump Feature Propagation -------\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("ERROR"), std::string::npos) << dump;
}

TEST_F(Propagations, TwoPropagationsOfOneKindAreTheSameWhateverTheirSuperBRepFeatures) {
  const auto first = UnderSuperBRep(L"MfAdjacentPropagation", {top});
  // The second has another father and no initial cells at all, and neither matters to the
  // comparison.
  const auto second = UnderSuperBRep(L"MfAdjacentPropagation", {});
  EXPECT_EQ(first->IsSame(second), 1);
  EXPECT_EQ(first->IsSame(UnderSuperBRep(L"MfTangencyPropagation", {top})), 0);
}
