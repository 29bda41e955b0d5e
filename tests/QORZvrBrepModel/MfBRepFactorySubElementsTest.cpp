// The B-rep feature factory's characteristic sub-elements on a real pad (a box of 100 x 50 x 20) named in
// the part's B-rep container: the support rules come first, then the accesses are checked, and no half of a
// sub-element whose making fails stays in the container.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepInternalFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIZviBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepModel/FactoryPadDocument.h"
#include "tests/Support/QORTestHoledPad.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

// Fixture for refusals and single makings on a pad document whose base class supplies the part,
// the pad, the access `top` and the factory. It adds a plain mechanical feature as the support. As
// in the conversion tests, the container's size before and after a call shows whether anything
// stayed.
class BRepSubElements : public FactoryPadDocument {
 protected:
  // A fatal assertion in the base's SetUp only returns from that function, so its failure has to
  // be asked for here; otherwise MakeFeature would run on a document that was not set up. The
  // support is made now so that it is already in each test's starting number.
  void SetUp() override {
    FactoryPadDocument::SetUp();
    if (HasFatalFailure()) return;
    const QORISpecObject_var feature = MakeFeature(MfMechanicalFeature);
    ASSERT_TRUE(feature);
    support = feature;
  }
  // Counts the container's features of one kind. Where Count() only shows that something stayed,
  // this tells which kind it was.
  int Kept(const char* type) const {
    int kept = 0;
    for (const auto& [id, feature] : features->Features()) kept += feature->IsAKindOf(type) ? 1 : 0;
    return kept;
  }

  QORBaseUnknown_var support;
};

}  // namespace

// The rows follow the order of the factory's checks. Without a support, the functional and the
// relimited axis each fail by their own support rule, although the access is missing too. With a
// support, the missing access is reported, and then an access that stands on no other element.
// Swapping two checks in the factory changes the error of a row that breaks both rules.
TEST_F(BRepSubElements, EachFormRefusesWhatItCannotUseAndLeavesNothing) {
  const QORBaseUnknown_var none;
  QORIMfAxis_var axis;
  QORIMfExtremity_var extremity;
  QORIMfPlanarSubElement_var planar;
  const struct {
    const char* what;
    std::function<void()> call;
    std::string errorClass;
    std::wstring text;
  } cases[] = {
      {"functional axis without access or support", [&] { factory->CreateMfAxis(axis, {}, 0); },
       "QORMfErrNullPointerAccess", L"brepPriv"},
      {"relimited axis without access or support", [&] { factory->CreateMfRAxis(axis, {}, 0); },
       "QORMfErrInternalError", L" invalid or null support "},
      {"axis with a support and no access", [&] { factory->CreateMfAxis(axis, {}, 0, support); },
       "QORMfErrAssertFailed", L"!!brepSubElem"},
      // A face's own access is no characteristic access: it stands on no other element.
      {"axis of a plain face", [&] { factory->CreateMfAxis(axis, top, 0, support); }, "QORMfErrAssertFailed",
       L"!!brepSupport"},
      {"extremity of a plain face", [&] { factory->CreateMfRExtremity(extremity, top, 0, support); },
       "QORMfErrAssertFailed", L"!!brepSupport"},
      {"planar sub-element without access", [&] { factory->CreateMfPlanarSubElement(planar, {}, 0, support); },
       "QORMfErrInvalidBRepObject", L"PlanarSubElement"},
      // The planar sub-element is made first, then its face, which has no access to be made from.
      {"planar sub-element of a plain face", [&] { factory->CreateMfRPlanarSubElement(planar, top, 0, support); },
       "QORMfErrAssertFailed", L"!!brep"},
  };
  // Taken once for the whole table, since each row has to leave the container as it found it. The
  // first row reported is the one that left something; the rows after it may only repeat the
  // difference.
  const std::size_t before = Count();
  for (const auto& [what, call, errorClass, text] : cases) {
    const auto raised = RaisedBy(call);
    EXPECT_EQ(raised.errorClass, errorClass) << what;
    EXPECT_EQ(raised.text, text) << what;
    EXPECT_EQ(Count(), before) << what;
  }
  // The rows share these handles, so one look at the end covers every row that wrote to them.
  EXPECT_FALSE(axis);
  EXPECT_FALSE(extremity);
  EXPECT_FALSE(planar);
}

// The access was decoded while the pad's scope existed; deleting the scope from the graph makes it
// invalid although the handle itself is not null. The checks therefore have to ask the access for
// its validity and not only test for null.
TEST_F(BRepSubElements, AnInvalidAccessIsRefusedBeforeAnythingIsMade) {
  ASSERT_EQ(part.graph->DeleteScope(pad), S_OK);
  ASSERT_FALSE(top->CheckValidity());
  const std::size_t before = Count();
  QORIMfPlanarSubElement_var planar;
  // An invalid access gets the same error class and text here as a null one gets in the test of
  // the refusals.
  const auto planarRaised = RaisedBy([&] { factory->CreateMfPlanarSubElement(planar, top, 0, support); });
  EXPECT_EQ(planarRaised.errorClass, "QORMfErrInvalidBRepObject");
  EXPECT_EQ(planarRaised.text, L"PlanarSubElement");
  QORIMfBRep_var made;
  auto* implementation = dynamic_cast<QORMfBRepFactory*>(factory.Get());
  const auto raised = RaisedBy([&] {
    // The common maker behind the forms takes the access of the sub-element, the access of its
    // support, the kinds of the two features and the functional or relimited form. Called
    // directly, it refuses the invalid access with a text of its own.
    implementation->CreateMfBRepSubElemFromAccess(made, top, top, MfAXIS, MfFSUR, MfFunctionalBRepType, 0, support);
  });
  EXPECT_EQ(raised.errorClass, "QORMfErrInvalidBRepObject");
  EXPECT_EQ(raised.text, L"selected brep is invalid");
  EXPECT_EQ(Count(), before);
}

// Calls the common maker directly with `top` as both accesses. CreateMfAxis refuses that same
// access because it finds no supporting element behind it; here the caller names the supporting
// element, so the axis can be made.
TEST_F(BRepSubElements, ASubElementStandsOnItsSupportingFeatureOrNeitherStays) {
  auto* implementation = dynamic_cast<QORMfBRepFactory*>(factory.Get());
  const std::size_t before = Count();
  QORIMfBRep_var made;
  implementation->CreateMfBRepSubElemFromAccess(made, top, top, MfAXIS, MfFSUR, MfFunctionalBRepType, 0, support);
  const auto axis = As<QORIMfAxis>(made);
  ASSERT_TRUE(axis);
  // The support is a functional face because MfFSUR was asked for, independently of the kind of
  // the sub-element.
  EXPECT_TRUE(As<QORIMfFsur>(axis->GetSupportBRep()));
  // The axis, its face and the face's label.
  EXPECT_EQ(Count(), before + 3);

  // A face feature is no sub-element: neither it nor the face made for it stays.
  const std::size_t withTheAxis = Count();
  QORIMfBRep_var notASubElement;
  const auto raised = RaisedBy([&] {
    // MfFSUR is asked for as the sub-element. Such a feature can be instantiated but does not
    // answer as a sub-element, so the call fails only after something was made, and this is what
    // puts the clean-up to the test.
    implementation->CreateMfBRepSubElemFromAccess(notASubElement, top, top, MfFSUR, MfFSUR, MfFunctionalBRepType, 0,
                                                  support);
  });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(raised.text, L"!!SubElem");
  EXPECT_FALSE(notASubElement);
  // The axis's own face has to survive the clean-up: 0 would mean that too much was removed, 2
  // that the face of the refused call stayed.
  EXPECT_EQ(Kept(MfFSUR), 1) << "only the axis's face";
  EXPECT_EQ(Count(), withTheAxis);
}

// A face given to an edge form counts as nothing to do, not as an error: no raise and a null
// result. The three calls share one starting number.
TEST_F(BRepSubElements, EdgeFormsTakeEdgesOnlyAndGiveNothingForAFace) {
  const std::size_t before = Count();
  QORIMfBRep_var made;
  const auto intersection =
      RaisedBy([&] { factory->CreateMfIntersectionEdge(made, top, MfFeaturizeFunctionalC1Intersection, support); });
  EXPECT_EQ(intersection.errorClass, "");
  EXPECT_FALSE(made);
  const auto initial = RaisedBy([&] { factory->CreateMfInitialEdge(made, top, 0, support); });
  EXPECT_EQ(initial.errorClass, "");
  EXPECT_FALSE(made);
  QORIZviUseMfBRep_var published;
  // The public form returns S_OK as well, so a caller cannot tell from the return code that
  // nothing was made and has to test the handle.
  EXPECT_EQ(As<QORIZviBRepFactory>(factory)->CreateIntersectionEdge(top, 0, support, published), S_OK);
  EXPECT_FALSE(published);
  EXPECT_EQ(Count(), before);
}

TEST_F(BRepSubElements, AnIntersectionEdgeThatCannotTakeItsEdgeIsNotLeftBehind) {
  // The pad's scope here is no geometrical element's: the new intersection edge cannot define itself on it
  // and refuses its initialisation (the functional one finds no cell of the edge in the support's scope).
  const QORIBRepAccess_var edge = accessOwner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(NamingPart::CellAt(pad, 1, 50, 0, 20)), pad, MfSelectInitReuse);
  // Makes sure that a real edge was decoded; with a face the form would also give nothing, but for
  // the reason covered by the test before this one.
  ASSERT_TRUE(As<QORIREdge>(edge));
  // `functional` tells whether the functional initialisation is expected to leave its breadcrumb.
  // Only the first mode, which joins both flags, does so; either flag alone has to fail without
  // it.
  const struct {
    std::uint32_t mode;
    bool functional;
  } cases[] = {{MfFeaturizeFunctionalC1Intersection | MfFunctionalFeaturization, true},
               {MfFeaturizeFunctionalC1Intersection, false},
               {MfFunctionalFeaturization, false}};
  for (const auto& [mode, functional] : cases) {
    const std::size_t before = Count();
    QORIMfBRep_var made;
    // A recorder for each row, so that the breadcrumb of the first row cannot be found while the
    // later ones are checked.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy([&] { factory->CreateMfIntersectionEdge(made, edge, mode, support); }).errorClass, "");
    EXPECT_FALSE(made) << mode;
    // Compares in both directions: the breadcrumb must be there in the first row and must be
    // absent in the other two.
    EXPECT_EQ(recorder.Has(98110, "QORMfIntersectionEdge::PropagateForInitFunctional"), functional) << mode;
    EXPECT_EQ(Count(), before) << mode;
  }
}

TEST_F(BRepSubElements, CopiesAndNamingReferencesRefuseWhatTheyCannotRead) {
  auto* implementation = dynamic_cast<QORMfBRepFactory*>(factory.Get());
  QORIMfBRep_var made;
  // The text here is the bare name "MfNamingReference", whereas the null copy below reports
  // "!!BrepToCopy".
  const auto nullReference = RaisedBy([&] { factory->CreateMfBRepFromNamingReference(made, nullptr, support); });
  EXPECT_EQ(nullReference.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(nullReference.text, L"MfNamingReference");
  const auto internal = As<QORIMfBRepInternalFactory>(factory);
  const auto nullCopy = RaisedBy([&] { internal->CopyMfBRep(made, QORIMfBRep_var()); });
  EXPECT_EQ(nullCopy.text, L"!!BrepToCopy");

  // A face is no initial edge: its copy gives nothing, and the new edge does not stay.
  QORIMfFsur_var face;
  // Taken before the source is instantiated, unlike in most tests here. The count of before + 1
  // further down is therefore the source itself, and nothing of the attempted copy.
  const std::size_t before = Count();
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), MfFSUR, MfFSUR, As<QORIContainer>(features));
  const auto source = As<QORIMfBRep>(startUp->Instanciate(QORUnicodeString(L"face"), As<QORIContainer>(features), 0));
  ASSERT_TRUE(source);
  // No error class is expected: a source of the wrong kind ends in a null result, while a null
  // source raises.
  EXPECT_EQ(RaisedBy([&] { internal->CopyMfBRep(made, source); }).errorClass, "");
  EXPECT_FALSE(made);
  EXPECT_EQ(Count(), before + 1);

  // A reference that is no B-rep feature's naming reference does not decode: the reader's own refusal
  // passes through the decoder's guard unchanged.
  const QORNamingReference_var none = QORMfJNServices::GetNoneNamingReference();
  QORUnicodeString label, type, kind;
  int brepType = 0;
  std::uint32_t superBRepMode = 0, featurizeMode = 0;
  QORBaseUnknown_var decodedSupport;
  double version = 0;
  // The decoder writes its findings to the output arguments. When the reference cannot be read it
  // raises, and the version then holds the unknown value, not the 0 it was given above.
  const auto undecoded = RaisedBy([&] {
    implementation->DecodeBRepJournalingString(none.Get(), support, label, type, kind, brepType, superBRepMode,
                                               featurizeMode, decodedSupport, version);
  });
  EXPECT_EQ(undecoded.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(undecoded.text, L"Journaling String not a QORINamingReference");
  EXPECT_EQ(version, MFBRepVersion_UNKNOWN);
}

// This maker reports its refusals by breadcrumbs and not by raising: each row expects an empty
// error class, a null result and its own code. The codes tell how far the making got, from a
// reference of the wrong sort to an edge that was made and then removed.
TEST_F(BRepSubElements, AnIntersectionEdgeReferenceThatGivesNoWholeEdgeLeavesNothing) {
  auto* implementation = dynamic_cast<QORMfBRepFactory*>(factory.Get());
  const char* trail = "QORMfBRepFactory::CreateMfIntersectionEdgeFromNamingReference";
  using Edge = QORIMfIntersectionEdge;
  const QORNamingReference_var none = QORMfJNServices::GetNoneNamingReference();
  const QORListValQORISpecObject_var operands{As<QORISpecObject>(support)};
  QORListPtrQORNamingReference noInitials;
  // A well-formed reference of a standard edge with one operand and no initial edges. It decodes,
  // so its row gets as far as making the edge and fails only at the initialisation.
  const QORNamingReference_var standard = QORMfJNServices::GetIntersectionEdgeNamingReference(
      Edge::IntersectionEdge, Edge::GeneratedEdges, 1, Edge::MfTangentPropagationMode_Standard, operands, {},
      noInitials, {});
  ASSERT_TRUE(standard);
  // The list holds a raw pointer; `none` owns the reference and has to outlive the use of the
  // list. The reference built from it is itself valid, and only the initial edge inside it cannot
  // be decoded.
  QORListPtrQORNamingReference badInitials{none.Get()};
  const QORNamingReference_var notPropagated = QORMfJNServices::GetIntersectionEdgeNamingReference(
      Edge::NotPropagEdge, Edge::GeneratedEdges, 1, Edge::MfTangentPropagationMode_Standard, operands, {}, badInitials,
      {});
  ASSERT_TRUE(notPropagated);
  const struct {
    QORNamingReference* reference;
    int code;
  } cases[] = {
      // Not an intersection edge's reference.
      {none.Get(), 8001},
      // An edge is made, but the direct initialisation refuses a standard edge's decoded definition, and
      // the edge does not stay.
      {standard.Get(), 8031},
      // An initial edge whose reference does not decode stops the making before any edge is made.
      {notPropagated.Get(), 8099},
  };
  for (const auto& [reference, code] : cases) {
    const std::size_t before = Count();
    // New for each row, so that a code left by an earlier row cannot satisfy this one.
    QORBreadcrumbRecorder recorder;
    QORIMfBRep_var made;
    EXPECT_EQ(RaisedBy([&] {
                implementation->CreateMfIntersectionEdgeFromNamingReference(made, reference, support);
              }).errorClass,
              "")
        << code;
    EXPECT_FALSE(made) << code;
    EXPECT_TRUE(recorder.Has(code, trail)) << code;
    EXPECT_EQ(Count(), before) << code;
  }
}

namespace {

/// A pad with a hole of diameter 6 in its top face: the hole's face carries an axis, the top face a planar
/// sub-element, the edges of the top extremities.
class HoledPadSubElements : public ::testing::Test {
 protected:
  // The part has to be drilled before its access factory is asked for. The owner is asserted first
  // because the next line calls through it; `accesses` is a raw pointer obtained from the owner.
  void SetUp() override {
    QORTestSupport::DrillHoledPad(part, pad, hole);
    owner = QORTestSupport::AccessFactoryOwnerOf(part);
    ASSERT_TRUE(owner);
    accesses = owner->GetBRepAccessFactory();
    factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    ASSERT_TRUE(accesses && factory);
  }
  // The access factory is deleted through its owner, never through `accesses`, which must not be
  // used after this. The test for null covers a SetUp that stopped before the owner was found,
  // since googletest runs TearDown in that case too.
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  // Decodes the element's cell in the scope of the feature passed in, so callers pair an element
  // with the feature it was looked up on: the hole's face and rim with the hole, the top face and
  // its edge with the pad.
  QORIBRepAccess_var Decode(const Workbench::Feature& feature, const Workbench::Element& element) {
    return accesses->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)),
                                   QORMfGNServices::GetScope(feature.Spec(), nullptr, 0), MfSelectInitReuse);
  }
  // The hole is the support handed to the factory for all sub-elements, including those of the
  // pad's edge and top face. It is not the feature that SupportOf returns.
  QORBaseUnknown_var Support() const { return hole.Spec(); }
  /// The B-rep feature a sub-element feature stands on.
  static QORISpecObject_var SupportOf(const QORBaseUnknown_var& made) {
    // Stays null when the object is none of the three kinds, or when its supporting feature is
    // missing; the caller asserts on the result, so both cases are reported.
    QORIMfBRep_var support;
    if (const auto axis = As<QORIMfAxis>(made)) support = axis->GetSupportBRep();
    if (const auto extremity = As<QORIMfExtremity>(made)) support = extremity->GetSupportBRep();
    if (const auto planar = As<QORIMfPlanarSubElement>(made)) support = planar->GetSupportBRep();
    return As<QORISpecObject>(support);
  }

  Workbench::Part part;
  Workbench::Feature pad, hole;
  QORIBRepAccessFactoryPriv_var owner;
  QORBRepAccessFactory* accesses = nullptr;
  QORIMfBRepFactory_var factory;
};

}  // namespace

TEST_F(HoledPadSubElements, EachSubElementStandsOnTheFeatureOfItsKindAndFormAndAggregatesIt) {
  // The hole has diameter 6, and x = 23 here and x = 17 for the rim lie 6 apart at y = 10, so its
  // axis passes through (20, 10). Moving the hole means moving both points.
  const QORIBRepAccess_var holeFace = Decode(hole, hole.FaceAt({23, 10, 15}));
  const QORIBRepAccess_var rim = Decode(hole, hole.EdgeAt({17, 10, 20}));
  const QORIBRepAccess_var topEdge = Decode(pad, pad.EdgeAt({50, 0, 20}));
  // A point of the top face well away from the hole, whose opening would leave no face to find.
  const QORIBRepAccess_var top = Decode(pad, pad.FaceAt({80, 40, 20}));
  ASSERT_TRUE(holeFace && rim && topEdge && top);
  // These accesses stand on the element they were derived from. That is what the factory needs to
  // find the supporting face or edge, and what the plain face access in the refusal tests lacks.
  const QORIBRepAccess_var faceAxis = accesses->GetCharacteristicAxis(holeFace);
  const QORIBRepAccess_var edgeAxis = accesses->GetCharacteristicAxis(rim);
  const QORIBRepAccess_var extremity = accesses->GetCharacteristicExtremity(topEdge);
  const QORIBRepAccess_var planar = accesses->GetCharacteristicPlanarSubElement(top);
  ASSERT_TRUE(faceAxis && edgeAxis && extremity && planar);

  // Chooses between the functional and the relimited form of one call. The handle is local, so
  // each use starts from null and a refused making cannot pass off an earlier result as its own.
  const auto axis = [&](bool functional, const QORIBRepAccess_var& access) {
    QORIMfAxis_var made;
    functional ? factory->CreateMfAxis(made, access, 0, Support()) : factory->CreateMfRAxis(made, access, 0, Support());
    return made;
  };
  const auto extremityOf = [&](bool functional) {
    QORIMfExtremity_var made;
    functional ? factory->CreateMfExtremity(made, extremity, 0, Support())
               : factory->CreateMfRExtremity(made, extremity, 0, Support());
    return made;
  };
  const auto planarOf = [&](bool functional) {
    QORIMfPlanarSubElement_var made;
    functional ? factory->CreateMfPlanarSubElement(made, planar, 0, Support())
               : factory->CreateMfRPlanarSubElement(made, planar, 0, Support());
    return made;
  };
  // The features are made while this table is being filled, in the order of the rows, so all of
  // them exist before the first check runs. `made` has the base type because the rows hold three
  // different interfaces.
  const struct {
    const char* what;
    QORBaseUnknown_var made;
    const char* subElement;
    const char* supporting;
  } cases[] = {
      {"functional axis of a face", axis(true, faceAxis), MfAXIS, MfFSUR},
      {"relimited axis of a face", axis(false, faceAxis), MfAXIS, MfRSUR},
      {"functional axis of an edge", axis(true, edgeAxis), MfAXIS, MfFEDGE},
      {"relimited axis of an edge", axis(false, edgeAxis), MfAXIS, MfREDGE},
      // An extremity stands on a face feature whatever element carries it.
      {"functional extremity of an edge", extremityOf(true), MfEXTREMITY, MfFSUR},
      {"relimited extremity of an edge", extremityOf(false), MfEXTREMITY, MfRSUR},
      {"functional planar sub-element", planarOf(true), MfPLANARSUBELEMENT, MfFSUR},
      {"relimited planar sub-element", planarOf(false), MfPLANARSUBELEMENT, MfRSUR},
  };
  for (const auto& [what, made, subElement, supporting] : cases) {
    // Fatal, because the lines below call through the handle.
    ASSERT_TRUE(made) << what;
    EXPECT_TRUE(As<QORIMfBRep>(made)) << what;
    EXPECT_TRUE(made->IsAKindOf(subElement)) << what;
    // The face or edge feature that the factory made along with the sub-element. Its kind has to
    // follow both the carrying element and the form: the axis of an edge stands on MfFEDGE when
    // functional and on MfREDGE when relimited.
    const QORISpecObject_var support = SupportOf(made);
    ASSERT_TRUE(support) << what;
    EXPECT_TRUE(support->IsAKindOf(supporting)) << what << ": " << support->Identity()->IsA();
    // Ownership runs against the direction of support: the sub-element stands on the face or edge
    // feature but is its father in the feature tree.
    EXPECT_EQ(support->GetFather(), As<QORISpecObject>(made)) << what << ": the sub-element aggregates its support";
  }
}
