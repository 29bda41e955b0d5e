// The B-rep feature factory's conversions and super B-reps on a part's feature container: what each
// conversion accepts, what a source it cannot use gives, the refusals of super B-rep copies and of
// propagations, and that nothing half-made stays in the container.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBoundingPlane.h"
#include "Host/Modeler/BRepFeatures/QORIMfPointOnEdge.h"
#include "Host/Modeler/BRepFeatures/QORIZviBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

// Fixture that gives each test a part document of its own. The feature container, the factory
// interface and the factory's class are all reached from that one document. The tests take the
// number of features in the container before a call and compare it afterwards, so whatever a
// refused conversion leaves behind shows up as a difference.
class BRepConversions : public ::testing::Test {
 protected:
  // The steps build on each other: the document gives the container, the container answers the
  // factory interface, and the factory is cast to its class. Each step is a fatal assertion, so
  // googletest skips the test body when one fails and no test runs on a null pointer.
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    features = dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get());
    ASSERT_NE(features, nullptr);
    factory = As<QORIMfBRepFactory>(features);
    ASSERT_TRUE(factory);
    implementation = dynamic_cast<QORMfBRepFactory*>(factory.Get());
    ASSERT_NE(implementation, nullptr);
  }
  // Closing the document ends the use of `features`, a raw pointer to the document's container
  // that does not keep it alive.
  void TearDown() override { QORDocumentServices::Close(document); }

  // Instantiates a feature from the start-up whose name and type are both `type`, in the container
  // that the factory works on. Gives null when there is no such start-up. A feature made here is
  // counted by Count(), so a test makes its sources first and takes its `before` number
  // afterwards.
  QORISpecObject_var MakeFeature(const char* type) {
    const auto container = As<QORIContainer>(features);
    const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(L"source"), container, 0) : QORISpecObject_var();
  }
  // Reports a missing B-rep with EXPECT, since googletest's fatal assertions can only stand in
  // functions that return void. The caller gets the null handle back and goes on.
  QORIMfBRep_var MakeBRep(const char* type) {
    const auto brep = As<QORIMfBRep>(MakeFeature(type));
    EXPECT_TRUE(brep) << type;
    return brep;
  }
  // Sets the super B-rep flag on the feature's implementation, which is reached through its
  // mechanical feature interface. Only the flag changes: no super B-rep feature is attached, and
  // the test of the edge in super B-rep mode relies on that gap.
  static void SetSuperBRepMode(const QORIMfBRep_var& brep, QORMfBRepType type) {
    auto* implementation = dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(brep).Get());
    ASSERT_NE(implementation, nullptr);
    implementation->SetBRepFlags(type, MfSuperBRep, 0);
  }
  // The size of the whole container, whatever the kind of its features. An unchanged value after a
  // refused call shows that no label, support or other helper feature stayed either.
  std::size_t Count() const { return features->Features().size(); }

  QORDocument_var document;
  QORFeatCont* features = nullptr;
  QORIMfBRepFactory_var factory;
  // The same object as `factory`, seen as its class; the propagation tests call their methods
  // through it.
  QORMfBRepFactory* implementation = nullptr;
};

// One conversion of the factory behind a common signature. The conversions write to handles of
// different interfaces; hiding the handle's type lets a single loop run them all and ask only
// whether something came out.
struct Conversion {
  const char* name;
  std::function<bool(QORIMfBRepFactory&, const QORIMfBRep_var&)> convert;  // true when something was made
};

// Wraps one factory call as a Conversion. `Result` has to be named by the caller, since it appears
// in no parameter, while `Call` is deduced.
template <class Result, class Call>
Conversion Make(const char* name, Call call) {
  // The handle is new and null at each run, so the answer speaks of this run alone. When the call
  // raises, nothing is returned, and a variable meant to take the answer keeps its old value.
  return {name, [call](QORIMfBRepFactory& factory, const QORIMfBRep_var& brep) {
            QORHandle<Result> made;
            call(factory, made, brep);
            return bool(made);
          }};
}

// Order and names both matter here. The test of the support rule picks entries by index: 0 and 1
// are the functional and relimited face, 6 the wire vertex, 7 the border edge. Another test looks
// for the word "face" in the name to choose its sources. A new entry therefore belongs at the end,
// with "face" in its name only if it makes a face.
const Conversion kConversions[] = {
    Make<QORIMfFsur>("functional face", [](QORIMfBRepFactory& f, QORIMfFsur_var& m,
                                           const QORIMfBRep_var& b) { f.CreateMfFsurFromMfBRep(m, b); }),
    Make<QORIMfRsur>("relimited face", [](QORIMfBRepFactory& f, QORIMfRsur_var& m,
                                          const QORIMfBRep_var& b) { f.CreateMfRsurFromMfBRep(m, b, {}); }),
    Make<QORIMfFedge>("functional edge", [](QORIMfBRepFactory& f, QORIMfFedge_var& m,
                                            const QORIMfBRep_var& b) { f.CreateMfFedgeFromMfBRep(m, b); }),
    Make<QORIMfRedge>("relimited edge", [](QORIMfBRepFactory& f, QORIMfRedge_var& m,
                                           const QORIMfBRep_var& b) { f.CreateMfRedgeFromMfBRep(m, b, {}); }),
    Make<QORIMfFvertex>("vertex", [](QORIMfBRepFactory& f, QORIMfFvertex_var& m,
                                     const QORIMfBRep_var& b) { f.CreateMfFvertexFromMfBRep(m, b); }),
    Make<QORIMfBorderFvertex>("border vertex",
                              [](QORIMfBRepFactory& f, QORIMfBorderFvertex_var& m, const QORIMfBRep_var& b) {
                                f.CreateMfBorderFvertexFromMfBRep(m, b);
                              }),
    Make<QORIMfWireFvertex>("wire vertex", [](QORIMfBRepFactory& f, QORIMfWireFvertex_var& m,
                                              const QORIMfBRep_var& b) { f.CreateMfWireFvertexFromMfBRep(m, b); }),
    Make<QORIMfBorderRedge>("border edge", [](QORIMfBRepFactory& f, QORIMfBorderRedge_var& m,
                                              const QORIMfBRep_var& b) { f.CreateMfBorderRedgeFromMfBRep(m, b, {}); }),
    Make<QORIMfWireRedge>("wire edge", [](QORIMfBRepFactory& f, QORIMfWireRedge_var& m,
                                          const QORIMfBRep_var& b) { f.CreateMfWireRedgeFromMfBRep(m, b, {}); }),
};

}  // namespace

// A null source is a caller's error and raises, unlike a source of the wrong kind, which quietly
// gives nothing. The expected text is the asserted expression itself, so renaming the checked
// variable in the factory changes it.
TEST_F(BRepConversions, ANullSourceIsAnAssertionOfEveryConversion) {
  for (const Conversion& conversion : kConversions) {
    const auto raised = RaisedBy([&] { conversion.convert(*factory, QORIMfBRep_var()); });
    EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed") << conversion.name;
    EXPECT_EQ(raised.text, L"!!brep") << conversion.name;
  }
}

TEST_F(BRepConversions, ASourceOfAnotherKindGivesNothingAndRaisesNothing) {
  // Each conversion is handed a kind it does not take: a volume for every one, a face for the edge,
  // vertex, border and wire forms, an edge for the face forms.
  const QORIMfBRep_var volume = MakeBRep(MfVOLUME);
  const QORIMfBRep_var face = MakeBRep(MfFSUR);
  const QORIMfBRep_var edge = MakeBRep(MfFEDGE);
  // Taken after the three sources are made, as they are features of the same container.
  const std::size_t before = Count();
  for (const Conversion& conversion : kConversions) {
    // "relimited face" contains "face", so it is tried with the volume and the edge; "wire edge"
    // does not, so it is tried with the volume and the face.
    const bool takesFaces = std::string(conversion.name).find("face") != std::string::npos;
    for (const QORIMfBRep_var& source : {volume, takesFaces ? edge : face}) {
      // Starts as true so that the check below cannot pass by default: a call that raises skips
      // the assignment and leaves true behind.
      bool made = true;
      const auto raised = RaisedBy([&] { made = conversion.convert(*factory, source); });
      EXPECT_EQ(raised.errorClass, "") << conversion.name;
      EXPECT_FALSE(made) << conversion.name;
    }
  }
  EXPECT_EQ(Count(), before);
}

// The sources are of the right family but were only instantiated, never given a label or a
// support. The functional conversions have to resolve them first, find nothing and leave the
// output null. The calls stand outside RaisedBy, so an error raised here fails the test by itself.
TEST_F(BRepConversions, RelimitedSourcesThatResolveToNoFaceGiveNothing) {
  const QORIMfBRep_var face = MakeBRep(MfRSUR);
  const QORIMfBRep_var edge = MakeBRep(MfREDGE);
  const std::size_t before = Count();
  QORIMfFsur_var fsur;
  factory->CreateMfFsurFromMfBRep(fsur, face);
  EXPECT_FALSE(fsur);
  QORIMfFedge_var fedge;
  factory->CreateMfFedgeFromMfBRep(fedge, edge);
  EXPECT_FALSE(fedge);
  EXPECT_EQ(Count(), before);
}

// Each source is of a kind that its conversion takes, so the call gets past the check of the kind
// and stops at the missing support. The functional face and the wire vertex fail on a null
// "brepPriv"; the relimited face and the border edge report the support itself. The blanks around
// that second text belong to the message and are compared too.
TEST_F(BRepConversions, ACopyWithoutAnySupportIsRefusedByItsSupportRule) {
  const struct {
    const char* type;
    Conversion conversion;
    std::string errorClass;
    std::wstring text;
  } cases[] = {
      {MfFSUR, kConversions[0], "QORMfErrNullPointerAccess", L"brepPriv"},
      {MfFSUR, kConversions[1], "QORMfErrInternalError", L" invalid or null support "},
      {MfBORDERREDGE, kConversions[7], "QORMfErrInternalError", L" invalid or null support "},
      {MfWIREFVERTEX, kConversions[6], "QORMfErrNullPointerAccess", L"brepPriv"},
  };
  for (const auto& [type, conversion, errorClass, text] : cases) {
    const QORIMfBRep_var source = MakeBRep(type);
    // Taken anew in each round, because every round adds its own source to the container.
    const std::size_t before = Count();
    const auto raised = RaisedBy([&] { conversion.convert(*factory, source); });
    EXPECT_EQ(raised.errorClass, errorClass) << conversion.name;
    EXPECT_EQ(raised.text, text) << conversion.name;
    EXPECT_EQ(Count(), before) << conversion.name;
  }
}

// The flag decides the path: once an edge is in super B-rep mode, the conversion copies it as a
// super B-rep and does not fall back to a plain relimited edge, even though a support is given.
TEST_F(BRepConversions, AnEdgeInSuperBRepModeIsCopiedAsASuperBRepOnly) {
  const QORIMfBRep_var edge = MakeBRep(MfFEDGE);
  SetSuperBRepMode(edge, MfFunctionalBRepType);
  // Confirms that the flag reached the feature; without it the conversion would take another path
  // and the error below would prove nothing.
  ASSERT_TRUE(edge->IsSuperBRepMode(MfSuperBRep));
  const QORBaseUnknown_var support = MakeFeature(MfMechanicalFeature);
  const std::size_t before = Count();
  QORIMfRedge_var made;
  const auto raised = RaisedBy([&] { factory->CreateMfRedgeFromMfBRep(made, edge, support); });
  // The feature's word makes it a super B-rep, but it holds no super B-rep feature to copy.
  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(raised.text, L"attribute SuperBRep is unset");
  EXPECT_FALSE(made);
  EXPECT_EQ(Count(), before);

  // A face in super-B-rep mode is no edge: the edge conversion gives nothing.
  const QORIMfBRep_var face = MakeBRep(MfFSUR);
  // The same flag on a face does not open the super B-rep path: the result is null and nothing is
  // raised, as with any source of a wrong kind.
  SetSuperBRepMode(face, MfFunctionalBRepType);
  EXPECT_EQ(RaisedBy([&] { factory->CreateMfRedgeFromMfBRep(made, face, support); }).errorClass, "");
  EXPECT_FALSE(made);
}

TEST_F(BRepConversions, APropagationIsMadeByTheContainersManagerFromItsNamingReferenceOrItsCopy) {
  // The handle stays alive for the whole test, since the next call gets only the raw pointer.
  const QORNamingReference_var named = QORMfJNServices::GetPropagationNamingReference(L"MfTangencyPropagation");
  const QORISpecObject_var made = implementation->CreatePropagationFromNamingReference(named.Get());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetType(), QORString(MfTangencyPropagation));
  // The copy has to be a second feature of the same type, not another handle on the first one.
  const QORISpecObject_var copy = implementation->CopyPropagation(made);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy == made);
  EXPECT_EQ(copy->GetType(), QORString(MfTangencyPropagation));
  // This name yields a null handle without raising, so a caller has to test the result.
  EXPECT_FALSE(implementation->CreatePropagation(L"MfPropagation"));
}

TEST_F(BRepConversions, PropagationsAreRefusedWithoutTheirType) {
  QORListPtrQORNamingReference nothing;
  // Building a reference from an empty list succeeds; the refusal comes only when the factory
  // decodes it, which is why this line stands outside RaisedBy.
  const QORNamingReference_var none = QORMfJNServices::GetListOfNamingRefNamingReference(L"MfPropagation", nothing);
  const struct {
    const char* what;
    std::function<void()> call;
    std::string errorClass;
    std::wstring text;
  } cases[] = {
      {"copy of no propagation", [&] { implementation->CopyPropagation(QORISpecObject_var()); }, "QORMfErrAssertFailed",
       L"!!propagation"},
      // The decoder's own refusal of a list without a type passes through.
      {"propagation of a reference that names none",
       [&] { implementation->CreatePropagationFromNamingReference(none.Get()); }, "QORMfErrInternalError",
       L"invalid nb of argument for SuperBRep Propagation Journaling Structure"},
  };
  // The rows hold lambdas that refer to locals of this test, so the table cannot be moved out of
  // it as it stands.
  for (const auto& [what, call, errorClass, text] : cases) {
    const auto raised = RaisedBy(call);
    EXPECT_EQ(raised.errorClass, errorClass) << what;
    EXPECT_EQ(raised.text, text) << what;
  }
}

TEST_F(BRepConversions, ASuperBRepFeatureIsAChildOfItsOwnerOrNothingIsLeft) {
  const QORIMfBRep_var owner = MakeBRep(MfREDGE);
  const QORISpecObject_var propagation = implementation->CreatePropagation(L"MfTangencyPropagation");
  // The owner and the propagation already exist at this point, so the difference of one checked
  // below is the super B-rep feature alone.
  const std::size_t before = Count();
  QORIMfSuperBRepFeature_var made;
  factory->CreateMfSuperBRepFeature(made, owner, propagation);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetInitialBRep().Get(), owner.Get());
  EXPECT_EQ(As<QORISpecObject>(made->GetPropagation()), propagation);
  EXPECT_EQ(Count(), before + 1);

  // The super B-rep feature refuses to be made without a propagation.
  const auto raised = RaisedBy([&] { factory->CreateMfSuperBRepFeature(made, owner, QORISpecObject_var()); });
  EXPECT_EQ(raised.text, L"feature Propagation is NULL");
  // `made` still held the first feature when the second call began. That it is null now shows that
  // a refused call clears its output and does not leave the earlier result in place.
  EXPECT_FALSE(made);
}

// Each row supplies one argument more than the row before, and the message names the first one
// still missing: first element, second element, then the feature. The last row passes the same
// feature as both elements and still gets as far as the check of the owner.
TEST_F(BRepConversions, AFaceFromTwoProfileElementsNeedsThemAndItsFeatureInThatOrder) {
  const QORISpecObject_var feature = MakeFeature(MfMechanicalFeature);
  const QORISpecObject_var element = MakeFeature(MfMechanicalFeature);
  const QORISpecObject_var none;
  const struct {
    QORISpecObject_var feature, first, second;
    std::wstring text;
  } cases[] = {
      {none, none, none, L"Undefined first profile element"},
      {none, element, none, L"Undefined second profile element"},
      {none, element, element, L"Undefined mechanical feature"},
  };
  const std::size_t before = Count();
  for (const auto& [owner, first, second, text] : cases) {
    QORIMfFsur_var made;
    const auto raised = RaisedBy([&, &owner = owner, &first = first, &second = second] {
      factory->CreateMfFsurFromProfileElements(made, owner, L"Lateral", first, second, QORIContainer_var());
    });
    // The wide text is narrowed character by character for the failure message, which is enough
    // because the texts are plain ASCII.
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError") << std::string(text.begin(), text.end());
    EXPECT_EQ(raised.text, text);
    EXPECT_FALSE(made);
  }
  EXPECT_EQ(Count(), before);
}

// A null container is passed to both forms, so an absent container is not what raises here. An
// empty error class from RaisedBy means that the call returned normally.
TEST_F(BRepConversions, AProfileElementOutsideASketchGivesNoFace) {
  // The element has no mechanical father, so no sketch: neither form makes anything, and nothing is raised.
  const QORISpecObject_var element = MakeFeature(MfMechanicalFeature);
  const std::size_t before = Count();
  QORIMfFsur_var face;
  QORIMfRsur_var relimited;
  EXPECT_EQ(RaisedBy([&] { factory->CreateMfFsurFromProfileElement(face, element, QORIContainer_var()); }).errorClass,
            "");
  EXPECT_EQ(
      RaisedBy([&] { factory->CreateMfRsurFromProfileElement(relimited, element, QORIContainer_var()); }).errorClass,
      "");
  EXPECT_FALSE(face);
  EXPECT_FALSE(relimited);
  EXPECT_EQ(Count(), before);
}

TEST_F(BRepConversions, PointsOnEdgesAndBoundingPlanesAreMadeInTheFactorysContainer) {
  // No edge: the 3D-point form gives nothing and raises nothing.
  QORIMfPointOnEdge_var point;
  EXPECT_EQ(RaisedBy([&] {
              factory->CreateMfPointOnEdgeFromPoint(point, QORIMfBRep_var(), 1, 2, 3, QORIContainer_var());
            }).errorClass,
            "");
  EXPECT_FALSE(point);

  // The start-ups are found in the factory's container when the caller gives none; what they make must
  // answer the point's interface, and the public forms report a refusal as a failure.
  const std::size_t before = Count();
  // Whether the point can be made depends on whether the instantiated start-up answers the point's
  // interface. The test accepts both outcomes, but each has to be complete: one new feature, or
  // the named assertion together with E_FAIL and a null handle from the public form.
  const auto raised = RaisedBy([&] { factory->CreateMfPointOnEdge(point, QORIMfBRep_var(), 0.25, {}); });
  if (point) {
    EXPECT_EQ(Count(), before + 1);
  } else {
    EXPECT_EQ(raised.text, L"!!MfPointOnEdge");
    QORIZviUsePointOnEdge_var published;
    EXPECT_EQ(As<QORIZviBRepFactory>(factory)->CreatePointOnEdge(QORIZviUseMfBRep_var(), 0.25, published), E_FAIL);
    EXPECT_FALSE(published);
  }
  // A new starting number, since the point above may or may not have been added.
  const std::size_t planes = Count();
  QORIMfBoundingPlane_var plane;
  EXPECT_EQ(RaisedBy([&] {
              // The supporting feature is made inside the call's argument list, after `planes` was
              // taken, so it counts as well: one for it and one for the plane.
              factory->CreateMfBoundingPlane(plane, MakeFeature(MfMechanicalFeature), L"Side", QORIContainer_var());
            }).errorClass,
            "");
  EXPECT_EQ(Count(), planes + 2);  // the supporting feature and the plane
}
