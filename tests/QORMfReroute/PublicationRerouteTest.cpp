// The reroute of a publication on a real part: a face of a translated surface is published through a
// connector; the publication is found impacted by what the face comes from, and when the translation's
// input is replaced by another surface the connector follows onto the translation of the new one.

#include <gtest/gtest.h>

#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/ExternalLinks/QORPrdConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteForPublication.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

constexpr const char* kPacketText = "Erreur QORMfRerouteForPublication::ReplacePacketForPublication;";

QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

QORReportSelect_var SelectorOf(const QORBaseUnknown_var& element) {
  const auto priv = As<QORIBRepAccessPriv>(element);
  QORZvrHandedSelector own;
  if (priv) own.Hold(*priv, priv->GetSelector());
  if (!own) return {};
  return own->Duplicate();
}

/// Two parallel planar surfaces, z = 0 and z = 20, and the lower one translated by 5 along z, whose face is
/// published as "Face" through a connector.
struct PublishedFace {
  Workbench::Part part;
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  Workbench::Feature moved = part.Translate(lower, {0, 0, 5});
  QORISpecObject_var connector;
  PublishedFace() {
    part.Update();
    const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), kPrdConnectorType, kPrdConnectorType, container);
    connector = startUp->Instanciate(QORUnicodeString(L"Connector"), container, 0);
    As<QORIPrdConnector>(connector)->SetPointedElement(MovedFace());
    Publications()->Publish(QORUnicodeString(L"Face"), connector);
  }
  QORIPrdPublications_var Publications() const {
    return As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature())));
  }
  QORBaseUnknown_var MovedFace() const { return Decode(moved.FaceAt({2.5, 5, 5})); }
  QORBaseUnknown_var LowerFace() const { return Decode(lower.FaceAt({2.5, 5, 0})); }
  QORBaseUnknown_var UpperFace() const { return Decode(upper.FaceAt({2.5, 5, 20})); }
  QORBaseUnknown_var Pointed() const { return As<QORIConnector>(connector)->GetConnectedObject(); }
  QORCell_var PointedCell() const {
    const auto access = As<QORIBRepAccess>(Pointed());
    return access ? access->GetCell() : QORCell_var();
  }
  /// The translation takes the upper surface in instead of the lower one.
  void TranslateTheUpperSurface() {
    const auto access = As<QORISpecAttrAccess>(moved.Spec());
    access->SetSpecObject(access->GetAttrKey(Workbench::kInput), upper.Spec().Get());
    part.Update();
  }
  QORListValQORBaseUnknown_var ImpactedBy(const Workbench::Feature& feature) const {
    QORListValQORBaseUnknown_var publications;
    EXPECT_EQ(QORMfRerouteForPublication::PublicationListAnalyseImpactSpecsList({feature.Spec()}, publications), S_OK);
    return publications;
  }
  QORRawCollint Reroute(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& olds,
                        const QORListValQORBaseUnknown_var& news, HRESULT& answer) {
    QORRawCollint results{7};
    QORListValQORUnicodeString names{QORUnicodeString(L"left")};
    answer = QORMfRerouteForPublication::ReplacePacketForPublication(As<QORIConnector>(connector), roles, olds, news,
                                                                     results, names);
    EXPECT_TRUE(names.IsEmpty());
    return results;
  }
};

const QORUnicodeString kLabel("label");

}  // namespace

TEST(PublicationReroute, APublicationIsImpactedOnceByWhatItsFaceComesFrom) {
  PublishedFace part;
  QORListValQORBaseUnknown_var publications;
  EXPECT_EQ(QORMfRerouteForPublication::PublicationListAnalyseImpactSpecsList({part.lower.Spec(), part.moved.Spec()},
                                                                              publications),
            S_OK);
  EXPECT_EQ(publications, QORListValQORBaseUnknown_var{part.connector});
  EXPECT_EQ(QORMfRerouteForPublication::PublicationListAnalyseImpactSpecsList({part.upper.Spec()}, publications), S_OK);
  EXPECT_TRUE(publications.IsEmpty());
}

TEST(PublicationReroute, TheConnectorFollowsTheReplacedInputOfItsFeature) {
  PublishedFace part;
  HRESULT answer = E_FAIL;
  const QORRawCollint results = part.Reroute({kLabel}, {part.LowerFace()}, {part.UpperFace()}, answer);
  EXPECT_EQ(answer, S_OK);
  EXPECT_EQ(results, QORRawCollint{1});
  EXPECT_FALSE(part.connector->IsUpToDate(QORBaseUnknown_var())) << "the connector is to be updated";
  const QORReportSelect_var pointed = SelectorOf(part.Pointed());
  ASSERT_TRUE(pointed);
  EXPECT_EQ(SelectorOf(part.UpperFace())->IsSelectorImpacted(*pointed), 1) << "named as made from the upper face";
  EXPECT_EQ(SelectorOf(part.LowerFace())->IsSelectorImpacted(*pointed), 0);

  // The translation takes the upper surface in: what the connector names is then its translation.
  part.TranslateTheUpperSurface();
  const QORIBRepAccess_var face = QORMfRerouteAggregate::ResolveSelectorInScope(
      pointed.Get(), As<QORIGeometricalElement>(part.moved.Spec())->GetScope());
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetCell(), part.moved.FaceAt({2.5, 5, 25}).cell);
}

TEST(PublicationReroute, APacketThatCannotBeFollowedLeavesTheConnectorWhereItPoints) {
  PublishedFace part;
  const QORBaseUnknown_var before = part.Pointed();
  QORBreadcrumbRecorder recorder;
  HRESULT answer = S_OK;
  // No "label" triple: nothing to reroute.
  EXPECT_TRUE(part.Reroute({QORUnicodeString("Support")}, {part.LowerFace()}, {part.UpperFace()}, answer).IsEmpty());
  EXPECT_EQ(answer, S_OK);
  // The old element lies on the feature the face was selected on.
  part.Reroute({kLabel}, {part.MovedFace()}, {part.UpperFace()}, answer);
  EXPECT_EQ(answer, E_FAIL);
  EXPECT_TRUE(recorder.Has(9106, kPacketText));
  // Lists of other lengths.
  part.Reroute({kLabel, kLabel}, {part.LowerFace()}, {part.UpperFace()}, answer);
  EXPECT_EQ(answer, E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, kPacketText));
  EXPECT_EQ(part.Pointed(), before);
}

TEST(PublicationReroute, TheConnectorOfAReplacedInputDesignatesTheNewFaceAfterEveryUpdate) {
  PublishedFace part;
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  ASSERT_EQ(As<QORIReplacePacket>(part.connector)
                ->ReplacePacket({kLabel}, {part.LowerFace()}, {part.UpperFace()}, results, messages),
            S_OK);
  EXPECT_EQ(part.PointedCell(), part.moved.FaceAt({2.5, 5, 5}).cell) << "nothing is rebuilt yet";

  part.TranslateTheUpperSurface();
  const Workbench::Element translated = part.moved.FaceAt({2.5, 5, 25});
  ASSERT_TRUE(translated);
  EXPECT_EQ(part.PointedCell(), translated.cell);
  EXPECT_EQ(part.Pointed(), part.Pointed()) << "one access stands for the face between two updates";
  QORListValQORBaseUnknown_var evaluated;
  As<QORIConnector>(part.connector)->Evaluate(evaluated, QORUnicodeString(), nullptr);
  ASSERT_EQ(evaluated.Size(), 1);
  EXPECT_EQ(As<QORIBRepAccess>(evaluated[1])->GetCell(), translated.cell);
  // The publication now leans on the upper surface, and no longer on the lower one.
  const QORListValQORBaseUnknown_var impacted{part.connector};
  EXPECT_EQ(part.ImpactedBy(part.upper), impacted);
  EXPECT_TRUE(part.ImpactedBy(part.lower).IsEmpty());

  // Another rebuild of the translation: the connector is found again on its new result.
  part.moved.SetCoordinates({0, 0, 8});
  part.part.Update();
  ASSERT_TRUE(part.moved.FaceAt({2.5, 5, 28}));
  EXPECT_EQ(part.PointedCell(), part.moved.FaceAt({2.5, 5, 28}).cell);
}

TEST(PublicationReroute, AConnectorReplacedUnderAnyRoleFollowsTheNewFace) {
  for (const char* role : {"Support", "label"}) {
    SCOPED_TRACE(role);
    PublishedFace part;
    QORBaseUnknown_var upper = part.UpperFace();
    ASSERT_EQ(As<QORIReplace>(part.connector)->Replace(QORUnicodeString(role), upper, part.LowerFace()), S_OK);
    EXPECT_FALSE(part.connector->IsUpToDate(QORBaseUnknown_var()));

    part.TranslateTheUpperSurface();
    ASSERT_TRUE(part.moved.FaceAt({2.5, 5, 25}));
    EXPECT_EQ(part.PointedCell(), part.moved.FaceAt({2.5, 5, 25}).cell);
    EXPECT_EQ(part.ImpactedBy(part.upper), QORListValQORBaseUnknown_var{part.connector});
  }
}

TEST(PublicationReroute, AConnectorWhoseElementIsGoneKeepsTheElementItLastFound) {
  PublishedFace part;
  const QORCell_var before = part.PointedCell();
  // Without a reroute the face of the translated lower surface is gone once the upper one is translated.
  part.TranslateTheUpperSurface();
  EXPECT_EQ(part.PointedCell(), before);
  EXPECT_EQ(As<QORIBRepAccess>(part.Pointed())->IsNull(), 1);
}
