// The reroute of a publication on a real part: a face of a translated surface is published through a
// connector; the publication is found impacted by what the face comes from, and when the translation's
// input is replaced by another surface the connector follows onto the translation of the new one.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/QORIGeometricalElement.h"
#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Modeler/QORPrdConnector.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteForPublication.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

constexpr const char* kPacketText = "Erreur QORMfRerouteForPublication::ReplacePacketForPublication;";

QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBaseUnknown_var(
      QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature)).Get());
}

QORReportSelect_var SelectorOf(const QORBaseUnknown_var& element) {
  const auto priv = As<QORIBRepAccessPriv>(element);
  QORReportSelect* own = priv ? priv->GetSelector() : nullptr;
  if (!own) return {};
  QORReportSelect_var copy = own->Duplicate();
  priv->DeleteSelector(own);
  return copy;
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
    Publications()->Publish(QORUnicodeString(L"Face"), QORBaseUnknown_var(connector.Get()));
  }
  QORIPrdPublications_var Publications() const {
    return As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature())));
  }
  QORBaseUnknown_var MovedFace() const { return Decode(moved.FaceAt({2.5, 5, 5})); }
  QORBaseUnknown_var LowerFace() const { return Decode(lower.FaceAt({2.5, 5, 0})); }
  QORBaseUnknown_var UpperFace() const { return Decode(upper.FaceAt({2.5, 5, 20})); }
  QORBaseUnknown_var Pointed() const { return As<QORIConnector>(connector)->GetConnectedObject(); }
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
  EXPECT_EQ(publications, QORListValQORBaseUnknown_var{QORBaseUnknown_var(part.connector.Get())});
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
  const auto access = As<QORISpecAttrAccess>(part.moved.Spec());
  access->SetSpecObject(access->GetAttrKey(Workbench::kInput), part.upper.Spec().Get());
  part.part.Update();
  const QORIBRepAccess_var face = QORMfRerouteAggregate::ResolveSelectorInScope(
      pointed.Get(), As<QORIGeometricalElement>(part.moved.Spec())->GetScope());
  ASSERT_TRUE(face);
  EXPECT_EQ(QORBaseUnknown_var(face->GetCell().Get()), part.moved.FaceAt({2.5, 5, 25}).cell);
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
