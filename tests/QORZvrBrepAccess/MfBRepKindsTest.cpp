// The eleven kinds of B-rep feature, made from their start-ups: what each answers for its sort of
// sub-element, the interfaces it answers, its default flag word, the edge preconditions, featurization
// where no factory is needed, and the label, support and contract queries of the base.

#include <gtest/gtest.h>

#include <string>

#include "Support/QORTestRaised.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfKeywords.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepPreConds.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

using QORTestSupport::RaisedBy;

// Each test runs on a new, empty container. Make creates features in it from a start-up, and Impl
// gets from a feature handle to the QORMfBRep behind it, so a test can mix interface calls and
// direct calls on one object.
class MfBRepKinds : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  // Runs after the test body, so the handles local to a test are released before the container is
  // closed.
  void TearDown() override { container_->Close(); }

  QORIContainer_var Container() const { return As<QORIContainer>(container_); }

  /// A new feature of the start-up, named after it.
  QORISpecObject_var Make(const char* type) {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, Container());
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
    // void. A missing start-up is thus reported and a null handle goes back to the caller.
    EXPECT_TRUE(startUp) << type;
    return startUp ? startUp->Instanciate(QORUnicodeString(type), Container(), 0) : QORISpecObject_var();
  }

  // Precondition: the feature is not null and is implemented by a QORMfBRep, since the cast is
  // dereferenced at once. The reference owns nothing: in Impl(Make(type)) the handle ends with the
  // statement, and the feature then lives on through the container.
  static QORMfBRep& Impl(const QORISpecObject_var& feature) {
    return *dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get());
  }

  QORFeatCont_var container_;
};

// What one kind has to answer. The two flags say whether the feature answers QORIMfBRepFeature and
// QORIMfMonoDimResult; false is checked as strictly as true, so an interface gained by mistake
// fails too.
struct KindRow {
  const char* lateType;
  const char* className;
  int dimension;
  int defaultSupport;
  const wchar_t* typeName;
  bool brepFeature;
  bool monoDim;
};

// The kinds with a capital F in their type name default to the initial support, the rest to the
// selecting support. Border and wire edges share dimension 1 with the relimited edge, yet answer
// neither of the two optional interfaces.
const KindRow kKinds[] = {
    {MfRSUR, "QORMfRsur", 2, MfSelectingSupportType, L"RSur", true, false},
    {MfFSUR, "QORMfFsur", 2, MfInitialSupportType, L"FSur", false, false},
    {MfREDGE, "QORMfRedge", 1, MfSelectingSupportType, L"REdge", true, true},
    {MfFEDGE, "QORMfFedge", 1, MfInitialSupportType, L"FEdge", false, false},
    {MfFVERTEX, "QORMfFvertex", 0, MfInitialSupportType, L"FVertex", false, false},
    {MfBORDERREDGE, "QORMfBorderRedge", 1, MfSelectingSupportType, L"BorderREdge", false, false},
    {MfBORDERFVERTEX, "QORMfBorderFvertex", 0, MfInitialSupportType, L"BorderFVertex", false, false},
    {MfWIREREDGE, "QORMfWireRedge", 1, MfSelectingSupportType, L"WireREdge", false, false},
    {MfWIREFVERTEX, "QORMfWireFvertex", 0, MfInitialSupportType, L"WireFVertex", false, false},
    {MfVOLUME, "QORMfVolume", 3, MfSelectingSupportType, L"Volume", true, false},
    {MfDOMAIN, "QORMfDomain", -1, MfSelectingSupportType, L"Domain", true, false},
};

}  // namespace

TEST_F(MfBRepKinds, EachKindAnswersItsDimensionSupportAndTypeName) {
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.lateType);
    const QORISpecObject_var feature = Make(row.lateType);
    // Fatal, since Impl needs a real feature. It leaves the whole test, so the rows after a
    // missing start-up are not checked.
    ASSERT_TRUE(feature);
    QORMfBRep& brep = Impl(feature);
    EXPECT_STREQ(brep.GetMetaObject()->GetName(), row.className);
    EXPECT_STREQ(brep.GetMetaObject()->GetBase()->GetName(), "QORMfBRep");
    // A domain without label has no selector to tell its dimension.
    EXPECT_EQ(brep.GetDimension(), row.dimension);
    EXPECT_EQ(brep.GetDefaultSupportType(), row.defaultSupport);
    QORUnicodeString name;
    brep.GetBRepFeatureType(name);
    EXPECT_EQ(name, QORUnicodeString(row.typeName));
    // The cast turns the handle into a plain yes or no that can be compared with the row,
    // whichever of the two is expected.
    EXPECT_EQ(static_cast<bool>(As<QORIMfBRepFeature>(feature)), row.brepFeature);
    EXPECT_EQ(static_cast<bool>(As<QORIMfMonoDimResult>(feature)), row.monoDim);
    EXPECT_TRUE(As<QORIFeaturize>(feature));
    EXPECT_TRUE(As<QORIMfBRepPriv>(feature));
    // Every interface of the feature reaches the same one extension.
    EXPECT_EQ(dynamic_cast<QORMfBRep*>(As<QORIMfBRepPriv>(feature).Get()), &brep);
  }
}

// Nothing sets flags on these features, so each getter has to fall back on the default of the
// kind. The type follows the family and not the dimension: a border edge and a border vertex both
// give MfBorderBRepType.
TEST_F(MfBRepKinds, AStoredFeatureWithoutWordTakesTheDefaultOfItsKind) {
  const struct {
    const char* lateType;
    int brepType;
  } rows[] = {{MfFSUR, MfFunctionalBRepType}, {MfFVERTEX, MfFunctionalBRepType}, {MfRSUR, MfRelimitedBRepType},
              {MfREDGE, MfRelimitedBRepType}, {MfBORDERREDGE, MfBorderBRepType}, {MfBORDERFVERTEX, MfBorderBRepType},
              {MfWIREREDGE, MfWireBRepType},  {MfWIREFVERTEX, MfWireBRepType}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.lateType);
    QORMfBRep& brep = Impl(Make(row.lateType));
    EXPECT_EQ(brep.GetBRepType(), row.brepType);
    EXPECT_EQ(brep.GetBRepBuildType(), MfTemporaryBodyType);
    EXPECT_EQ(brep.GetBRepBuildError(), MfWithoutBuildErrorType);
    EXPECT_EQ(brep.GetBRepResolutionType(), MfStaticResolution);
    EXPECT_TRUE(brep.IsMultiFond());
    EXPECT_FALSE(brep.IsGeometricRerouteAuthorized());
    EXPECT_EQ(brep.GetBRepInverseMode(), MfNotInversedMode);
    std::uint32_t word = 0;
    // Asked last for a reason. A MfRSUR whose flags nobody read has no word, as the test of the
    // failed Init shows, whereas after the getters above the default is there as a word.
    EXPECT_TRUE(brep.GetBRepInfo(word));
  }
}

TEST_F(MfBRepKinds, AVolumeHasNoDefaultWordAndStaysWithoutBRepType) {
  QORMfBRep& brep = Impl(Make(MfVOLUME));
  // The type starts at a real value, so that MfNoBRepType afterwards can only have been written by
  // the call. The call still returns 0: having no default is not a failure.
  int brepType = MfRelimitedBRepType;
  std::uint32_t superBRepMode = 7, featurizeMode = 9;
  EXPECT_EQ(brep.InitDefaultBRepFlags(brepType, superBRepMode, featurizeMode), 0);
  EXPECT_EQ(brepType, MfNoBRepType);
  std::uint32_t word = 0;
  EXPECT_FALSE(brep.GetBRepInfo(word));
  EXPECT_EQ(brep.GetBRepType(), MfNoBRepType) << "the defaults are answered, not a word encoded from them";
  EXPECT_EQ(brep.GetBRepBuildType(), MfTemporaryBodyType);
  // Asked again after the getters, because for the other kinds reading a flag is enough to make a
  // word appear. For a volume it must not.
  EXPECT_FALSE(brep.GetBRepInfo(word));
}

// One edge feature serves all three preconditions, because the type in its flag word decides which
// of them holds. Each needs two things at once: its own interface is asked for, and the word has
// the matching type.
TEST_F(MfBRepKinds, EdgePreconditionsAnswerOnlyTheirInterfaceOnTheirType) {
  const QORISpecObject_var edge = Make(MfREDGE);
  QORBaseUnknown* object = edge.Get();
  Impl(edge).SetBRepFlags(MfRelimitedBRepType, MfSimpleBRep, 0);
  EXPECT_EQ(QORMfRedgePreCond(object, QORIMfRedge::IID()), 1);
  // Here the type matches but the interface is another's; in the next check the interface matches
  // but the type does not. Either mismatch alone gives 0.
  EXPECT_EQ(QORMfRedgePreCond(object, QORIMfBorderRedge::IID()), 0);
  EXPECT_EQ(QORMfBorderRedgePreCond(object, QORIMfBorderRedge::IID()), 0);
  Impl(edge).SetBRepFlags(MfBorderBRepType, MfSimpleBRep, 0);
  // The same call gave 1 before the type changed, so the answer follows the current word and is
  // not fixed when the feature is made.
  EXPECT_EQ(QORMfRedgePreCond(object, QORIMfRedge::IID()), 0);
  EXPECT_EQ(QORMfBorderRedgePreCond(object, QORIMfBorderRedge::IID()), 1);
  Impl(edge).SetBRepFlags(MfWireBRepType, MfSimpleBRep, 0);
  EXPECT_EQ(QORMfWireRedgePreCond(object, QORIMfWireRedge::IID()), 1);
  // Something that is no B-rep feature is the object model's null-handle error.
  EXPECT_FALSE(RaisedBy([&] { QORMfWireRedgePreCond(container_.Get(), QORIMfWireRedge::IID()); }).errorClass.empty());
}

TEST_F(MfBRepKinds, FeaturizationAnswersItselfOrNothingWhereNoFactoryIsNeeded) {
  const QORISpecObject_var face = Make(MfFSUR);
  // Equality of handles is meant: the feature already has the form asked for, so it comes back
  // itself and not as a copy.
  EXPECT_EQ(As<QORIFeaturize>(face)->FeaturizeF(), face);
  EXPECT_FALSE(As<QORIFeaturize>(face)->FeaturizeBorder());
  EXPECT_FALSE(As<QORIFeaturize>(face)->FeaturizeWire(0u));

  const QORISpecObject_var border = Make(MfBORDERREDGE);
  EXPECT_EQ(As<QORIFeaturize>(border)->FeaturizeF(), border);
  EXPECT_EQ(As<QORIFeaturize>(border)->FeaturizeR(0u), border);
  EXPECT_FALSE(As<QORIFeaturize>(border)->FeaturizeWire());

  const QORISpecObject_var vertex = Make(MfFVERTEX);
  EXPECT_EQ(As<QORIFeaturize>(vertex)->FeaturizeR(border, 0u), vertex);

  const QORISpecObject_var domain = Make(MfDOMAIN);
  // A domain has no functional form. It is its own relimited form, but only in the plain mode:
  // asking for a duplicate turns the same request into a null answer.
  EXPECT_FALSE(As<QORIFeaturize>(domain)->FeaturizeF());
  EXPECT_EQ(As<QORIFeaturize>(domain)->FeaturizeR(), domain);
  EXPECT_FALSE(As<QORIFeaturize>(domain)->FeaturizeR(MfDuplicateFeature));

  // Only the relimited edge answers the intersection-edge forms, with itself.
  const QORISpecObject_var edge = Make(MfREDGE);
  EXPECT_EQ(As<QORIFeaturize>(edge)->FeaturizeReserved1(), edge);
  EXPECT_EQ(Impl(edge).FeaturizeIntersectionRedge(QORISpecObject_var()), edge);
  EXPECT_FALSE(As<QORIFeaturize>(face)->FeaturizeReserved1());
}

TEST_F(MfBRepKinds, ARelimitedEdgeFeaturizesByTheTypeOfItsWord) {
  const QORISpecObject_var edge = Make(MfREDGE);
  QORMfBRep& brep = Impl(edge);
  // The start-up stays that of a relimited edge; only the word now says border. From here on the
  // border form alone answers, and the relimited form, natural for this start-up, gives nothing.
  brep.SetBRepFlags(MfBorderBRepType, MfSimpleBRep, 0);
  EXPECT_FALSE(brep.FeaturizeF());
  EXPECT_FALSE(brep.FeaturizeR());
  EXPECT_FALSE(brep.FeaturizeWire());
  // A duplicate asked with another flag beside it is the edge itself.
  EXPECT_EQ(brep.FeaturizeBorder(MfDuplicateFeature | MfPermanentBody), edge);
  EXPECT_EQ(brep.FeaturizeBorder(), edge);

  // Back to the relimited type on the same feature, and the answers swap: FeaturizeR gives the
  // edge, and FeaturizeBorder, which gave it a moment ago, gives null.
  brep.SetBRepFlags(MfRelimitedBRepType, MfSimpleBRep, 0);
  EXPECT_EQ(brep.FeaturizeR(), edge);
  EXPECT_FALSE(brep.FeaturizeBorder());
  EXPECT_FALSE(brep.FeaturizeWire(MfDuplicateFeature));
}

TEST_F(MfBRepKinds, ADomainWithoutLabelHasNoDimension) {
  // Has to exist before the call, to catch the breadcrumb left during it. The breadcrumb shows
  // that -1 comes from the error path.
  QORBreadcrumbRecorder breadcrumbs;
  EXPECT_EQ(Impl(Make(MfDOMAIN)).GetDimension(), -1);
  EXPECT_TRUE(breadcrumbs.Has(9199, "Erreur QORMfDomain::GetDimension;"));
}

TEST_F(MfBRepKinds, TheLabelAndTheSupportArePluggedAndUnplugged) {
  const QORISpecObject_var face = Make(MfRSUR);
  QORMfBRep& brep = Impl(face);
  EXPECT_EQ(RaisedBy([&] { brep.SetSpecLabel(QORISpecObject_var()); }).text, L"feature Label is NULL");
  const QORISpecObject_var label = Make(MfBrep);
  brep.SetSpecLabel(label);
  EXPECT_EQ(brep.GetSpecLabel(), label);

  const QORISpecObject_var support = Make(MfFSUR);
  QORBaseUnknown_var plugged;
  // The second argument receives what was plugged in. For a feature that is the feature itself,
  // the same object GetSupport then answers.
  brep.SetInputSupport(support, plugged);
  EXPECT_EQ(plugged, support);
  EXPECT_EQ(brep.GetSupport(), support);
  // A null support unplugs the current one, unlike a null label, which raises an error.
  brep.SetInputSupport(QORBaseUnknown_var());
  EXPECT_FALSE(brep.GetSupport());

  // Plugged into another feature's attribute, the support is that attribute's value.
  const auto other = As<QORISpecAttrAccess>(Make(MfREDGE));
  other->SetSpecObject(other->GetAttrKey(MaSupport), support.Get());
  const QORISpecAttribute_var attribute = other->GetAttribute(other->GetAttrKey(MaSupport));
  brep.SetInputSupport(attribute, plugged);
  // Here the two answers differ: the call gives back the attribute, while GetSupport follows it to
  // the feature stored in the other edge.
  EXPECT_EQ(plugged, attribute);
  EXPECT_EQ(brep.GetSupport(), support);
}

TEST_F(MfBRepKinds, AnInitFromATextThatNamesNothingInitialisesNothingAndSaysSo) {
  QORMfBRep& brep = Impl(Make(MfRSUR));
  EXPECT_EQ(brep.Init(QORUnicodeString(L"not a label"), QORISpecObject_var(), MfRelimitedBRepType, 0, 0.0), 1);
  EXPECT_EQ(brep.Init(QORUnicodeString(L"abV.12.x"), QORISpecObject_var(), MfRelimitedBRepType, 0, 0.0), 1);
  std::uint32_t word = 0;
  // Init was given a valid type, so a word here would mean it stored flags before reading the
  // label. No flag getter may be called before this check, as it would bring in the default word.
  EXPECT_FALSE(brep.GetBRepInfo(word));
}

TEST_F(MfBRepKinds, ContractQueriesRefuseTheRelimitedFormOfAFunctionalFeature) {
  QORMfBRep& brep = Impl(Make(MfFSUR));
  QORListValQORBaseUnknown_var cells;
  // The list starts with an element that is no result, so finding it empty afterwards proves that
  // the refused call clears it.
  cells.Append(container_);
  QORBreadcrumbRecorder breadcrumbs;
  EXPECT_EQ(brep.GetBrepFtrCells(0, QORBaseUnknown_var(), cells), E_INVALIDARG);
  EXPECT_TRUE(breadcrumbs.Has(8102, "Erreur QORMfBRep::GetBrepFtrCells;"));
  EXPECT_TRUE(cells.IsEmpty());
  QORListValQORISpecObject_var inputs;
  // The same feature and the same first argument, but asking for inputs is no error: it succeeds
  // with an empty list.
  EXPECT_EQ(brep.GetBrepFtrInputs(0, inputs), 0);
  EXPECT_TRUE(inputs.IsEmpty());
}

TEST_F(MfBRepKinds, AResolutionWithoutScopeIsRefusedFirst) {
  QORMfBRep& brep = Impl(Make(MfRSUR));
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint flags;
  // The second pointer is null as well, so the text "scope" shows which argument is checked first.
  EXPECT_EQ(RaisedBy([&] { brep.GNResolve(nullptr, nullptr, cells, selectors, flags, 0); }).text, L"scope");
  EXPECT_EQ(RaisedBy([&] { brep.GNResolveBReps(nullptr, nullptr, cells, 0, 0); }).text, L"scope");
  EXPECT_EQ(RaisedBy([&] { brep.GNIsSolvable(nullptr, nullptr, 0); }).text, L"scope");
  // A feature that never resolved has no internal scope, body or cells.
  EXPECT_FALSE(brep.GetInternalScope());
  EXPECT_FALSE(brep.GetInternalBody(1));
  QORListValQORBaseUnknown_var topologies;
  EXPECT_EQ(brep.GetInternalCells(topologies, 1, -1, 0), 0);
}

TEST_F(MfBRepKinds, AnInitWithoutLabelLeavesAnUnresolvedFeatureWithAnUpdateError) {
  const QORISpecObject_var face = Make(MfRSUR);
  QORMfBRep& brep = Impl(face);
  const QORISpecObject_var support = Make(MfFSUR);
  // Init returns 0 even though no label can be set: type and support are kept, and the failure is
  // carried by the feature as its update error.
  EXPECT_EQ(brep.Init(Mf_Label_BRepUnresolve, support, MfRelimitedBRepType, 0, MFBRepVersion_KVL15), 0);
  EXPECT_EQ(brep.GetBRepType(), MfRelimitedBRepType);
  EXPECT_EQ(brep.GetSupport(), support);
  EXPECT_EQ(RaisedBy([&] { brep.GetSpecLabel(); }).text, L"attribute Label is unset");
  // Fatal, because the error is dereferenced below.
  ASSERT_EQ(brep.HasUpdateError(), 1);
  const QORMfErrUpdate_var error = As<QORIUpdateError>(face)->GetUpdateError();
  ASSERT_TRUE(error);
  // The error says the feature is an invalid B-rep feature.
  EXPECT_NE(std::string(error->GetDiagnostic().ConvertToChar()).find("Invalid BRep Feature"), std::string::npos);
}

namespace {

TEST_F(MfBRepKinds, AnEdgeChosenInAReplaceInvertsTheNewFeatureWithOrWithoutALabel) {
  PadDocument pad;
  pad.Open();
  const QORIBRepAccess_var edge = pad.Decode(1, 50, 0, 20);
  ASSERT_TRUE(edge);
  // Only a flag below -1 inverts: 0 < -1 is false and the mode stays MfNotInversedMode, -2 < -1 is
  // true and gives MfInversedMode.
  for (const std::int32_t flag : {0, -2}) {
    As<QORIBRepAccessForReplace>(edge)->SetFirstFlag(flag);
    // A new feature for each flag, so an inversion from one pass cannot show in the next.
    QORMfBRep& brep = Impl(Make(MfREDGE));
    QORBreadcrumbRecorder breadcrumbs;
    // Without a label the feature is left unresolved, and the replace's choice of sense still holds.
    EXPECT_EQ(brep.InitWithSelector(QORISpecObject_var(), QORISpecObject_var(), MfRelimitedBRepType, 0,
                                    MFBRepVersion_CURRENT, edge),
              0);
    EXPECT_EQ(brep.HasUpdateError(), 1);
    const bool inverted = flag < -1;
    EXPECT_EQ(breadcrumbs.Has(1198, "QORMfBRep::Init Inversion par passage en replace auto"), inverted) << flag;
    EXPECT_EQ(brep.GetBRepInverseMode(), inverted ? MfInversedMode : MfNotInversedMode) << flag;
  }
  pad.Close();
}

}  // namespace
