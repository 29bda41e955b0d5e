// The container triples of a document: each container of a part finds its siblings through its document.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"
#include "Kivaform/QORZvrPrtCont/QORDocTriContTable.h"
#include "Kivaform/QORZvrPrtCont/QORIDocTriCont.h"
#include "Kivaform/QORZvrPrtCont/QORITriContAccess.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

// Checks the table in which a part document keeps its specification, geometry and B-rep containers
// together as one numbered triple. The fixture opens a new QORPart document for each of its tests
// and closes it afterwards. A test reaches the table either directly, through the document's
// QORIDocTriCont, or from one of the containers, through its QORITriContRelatives; both ways act
// on the same table, so a change made by one shows in the other. The last test works on a
// Workbench part instead, new and then reopened, and follows the triple as far as the geometry
// factory that a feature's report finds.
class TriContainers : public ::testing::Test {
 protected:
  // A fatal failure here keeps gtest from running the test body, so no test works on a document
  // that was not made.
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  // Runs also after the test that has closed document_ itself, so there Close is called twice on
  // the same variable.
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORIContainer_var Of(const char* name) { return As<QORIContainer>(document_->Container(name)); }
  QORITriContRelatives_var Relatives(const char* name) { return As<QORITriContRelatives>(Of(name)); }
  // Gives the document's own table, not a copy: a Clear or Add through it changes what Relatives
  // answers next. EXPECT is used because gtest's ASSERT macros return without a value, which a
  // function returning a reference cannot do.
  QORDocTriContTable& Table() {
    QORDocTriContTable* table = nullptr;
    EXPECT_EQ(As<QORIDocTriCont>(document_)->GetTriContTable(table), S_OK);
    return *table;
  }
  // The answer must be the same whichever of the three containers is asked. A failed ASSERT leaves
  // only this helper, so a caller's loop still tries the remaining names, and the name in each
  // message tells which one failed.
  void ExpectRelativesOf(const char* name) {
    QORIContainer_var specification, geometry, brep;
    ASSERT_EQ(Relatives(name)->GetRelatives(specification, geometry, brep), S_OK) << name;
    EXPECT_TRUE(specification->IsEqual(Of("QORPrtCont").Get())) << name;
    EXPECT_TRUE(geometry->IsEqual(Of("RZLGeom").Get())) << name;
    EXPECT_TRUE(brep->IsEqual(Of("QORMFBRP").Get())) << name;
  }

  QORDocument_var document_;
};

TEST_F(TriContainers, APartContainerGivesItsDocumentsThreeContainers) {
  QORIContainer_var specification, geometry, brep;
  ASSERT_EQ(As<QORITriContAccess>(Of("QORPrtCont"))->GetTriConts(specification, geometry, brep), S_OK);
  EXPECT_TRUE(specification->IsEqual(Of("QORPrtCont").Get()));
  EXPECT_TRUE(geometry->IsEqual(Of("RZLGeom").Get()));
  EXPECT_TRUE(brep->IsEqual(Of("QORMFBRP").Get()));
}

TEST_F(TriContainers, ANewPartHasItsTripleAlready) {
  // No test code has called Register yet, so the one triple comes from the making of the document.
  EXPECT_EQ(Table().Size(), 1);
  for (const char* name : {"QORPrtCont", "RZLGeom", "QORMFBRP"}) ExpectRelativesOf(name);
}

TEST_F(TriContainers, RegisteringTwiceKeepsOneTripleThatEachMemberFinds) {
  // The new document has its triple already, so both calls find it present: they succeed and the
  // size stays 1.
  EXPECT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  EXPECT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  EXPECT_EQ(Table().Size(), 1);
  for (const char* name : {"QORPrtCont", "RZLGeom", "QORMFBRP"}) ExpectRelativesOf(name);
}

TEST_F(TriContainers, OnlyTheSpecificationContainerCanRegister) {
  // Without this the triple made with the document would still be there and GetRelatives from
  // RZLGeom would succeed.
  Table().Clear();
  EXPECT_EQ(Relatives("RZLGeom")->Register(), E_FAIL) << "a geometry container does not know its siblings";
  EXPECT_EQ(Table().Size(), 0);
  QORIContainer_var specification, geometry, brep;
  EXPECT_EQ(Relatives("RZLGeom")->GetRelatives(specification, geometry, brep), E_FAIL);
  EXPECT_FALSE(specification);
}

TEST_F(TriContainers, ClosingTheDocumentDropsEveryTriple) {
  ASSERT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  QORDocTriContTable& table = Table();
  // This handle keeps the container alive past the closing, so that its count can still be read.
  // It is taken before the count, so held includes it and the drop below comes from other
  // references.
  const QORBaseUnknown_var brep(Of("QORMFBRP"));
  const auto held = brep->GetReferenceCount();
  QORDocumentServices::Close(document_);
  EXPECT_EQ(table.Size(), 0) << "the table lets its containers go with the document";
  EXPECT_LT(brep->GetReferenceCount(), held);
}

TEST_F(TriContainers, UnregisteringLeavesAnEmptySlotThatLookUpsAndDumpsSkip) {
  ASSERT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  // Any member can give up the triple, here the B-rep container. With 0 only its slot is emptied;
  // with 1, as in the next test, the slots go too and the size falls to 0.
  EXPECT_EQ(Relatives("QORMFBRP")->Unregister(0), S_OK);
  EXPECT_EQ(Table().Size(), 1) << "the slot stays";
  EXPECT_FALSE(Table().Get(1));
  QORIContainer_var specification, geometry, brep;
  EXPECT_EQ(Relatives("QORPrtCont")->GetRelatives(specification, geometry, brep), E_FAIL);
  // The slot no longer names the container, so there is nothing left to unregister.
  EXPECT_EQ(Relatives("QORPrtCont")->Unregister(0), E_FAIL);
  TraceLog log;
  EXPECT_EQ(Relatives("QORPrtCont")->Dump(1), S_OK);
  EXPECT_EQ(log.Text(), "");
  // Registering again takes a new number.
  ASSERT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  // Size counts slots, not live triples: slot 1 stays empty and the new triple is number 2.
  EXPECT_EQ(Table().Size(), 2);
  ExpectRelativesOf("RZLGeom");
}

TEST_F(TriContainers, UnregisteringAllEmptiesTheTable) {
  ASSERT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  EXPECT_EQ(Relatives("RZLGeom")->Unregister(1), S_OK);
  EXPECT_EQ(Table().Size(), 0);
}

TEST_F(TriContainers, DumpNamesTheTripleByItsNumber) {
  ASSERT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  TraceLog log;
  EXPECT_EQ(Relatives("RZLGeom")->Dump(0), S_OK);
  // A position of 0 means that the text begins with this, so nothing is traced ahead of the
  // triple.
  EXPECT_EQ(log.Text().find(". - 1  Association (<"), 0u) << log.Text();
  EXPECT_NE(log.Text().find(">,<"), std::string::npos);
  EXPECT_EQ(log.Text().substr(log.Text().size() - 3), ">) ");
}

TEST_F(TriContainers, ATableRefusesATripleThatSharesAContainer) {
  QORDocument_var other;
  ASSERT_EQ(QORDocumentServices::New("QORPart", other), S_OK);
  // A table of its own, tied to no document, so it starts empty and can mix containers of two
  // documents.
  QORDocTriContTable table;
  EXPECT_EQ(table.Add(Of("QORPrtCont").Get(), Of("RZLGeom").Get(), nullptr), S_OK);
  // The part container is new to the table, but RZLGeom already stands in triple 1, and one shared
  // member is enough to refuse.
  EXPECT_EQ(table.Add(other->Container("QORPrtCont").Get(), Of("RZLGeom").Get(), nullptr), E_FAIL);
  // Both triples now have an empty third member, which does not count as shared. The refused
  // triple took no number, so this one is 2.
  EXPECT_EQ(table.Add(other->Container("QORPrtCont").Get(), nullptr, nullptr), S_OK);
  EXPECT_EQ(table.Size(), 2);
  EXPECT_EQ(table.Find(other->Container("QORPrtCont").Get()), 2);
  EXPECT_EQ(table.Find(Of("QORMFBRP").Get()), 0) << "an empty member matches nothing";
  QORDocumentServices::Close(other);
}

TEST_F(TriContainers, ThePartContainerTakesItsSiblingsFromTheRegisteredTriple) {
  ASSERT_EQ(Relatives("QORPrtCont")->Register(), S_OK);
  const auto prt = As<QORIPrtContainer>(Of("QORPrtCont"));
  EXPECT_TRUE(prt->GetGeometricContainer()->IsEqual(Of("RZLGeom").Get()));
  EXPECT_TRUE(prt->GetBRepContainer()->IsEqual(Of("QORMFBRP").Get()));
}

TEST_F(TriContainers, ThePartContainerCachesItsSiblingsUntilItIsRemoved) {
  // A triple whose geometry container is not the document's tells where an answer came from.
  Table().Clear();
  const auto stray = QORDocumentServices::MakeContainer("Stray", "RZLGeom");
  ASSERT_EQ(Table().Add(Of("QORPrtCont").Get(), stray.Get(), Of("QORMFBRP").Get()), S_OK);
  const auto prt = As<QORIPrtContainer>(Of("QORPrtCont"));
  EXPECT_TRUE(prt->GetGeometricContainer()->IsEqual(stray.Get()));
  // With the triple gone, the stray container can only come from what the first call kept.
  Table().Clear();
  EXPECT_TRUE(prt->GetGeometricContainer()->IsEqual(stray.Get())) << "answered from the cache";

  // Only the event is sent. The container stays in the document, which is why it can still be
  // looked up by name below.
  GetDefaultCallbackManager(Of("QORPrtCont").Get())
      ->DispatchCallbacks(QORContainer::kEvtRemoveContainer, Of("QORPrtCont").Get());
  EXPECT_TRUE(prt->GetGeometricContainer()->IsEqual(Of("RZLGeom").Get())) << "looked up again";
  // A table refuses a container it already holds, so this success also shows that the lookup just
  // above registered no triple.
  ASSERT_EQ(Table().Add(Of("QORPrtCont").Get(), stray.Get(), Of("QORMFBRP").Get()), S_OK);
  EXPECT_TRUE(prt->GetGeometricContainer()->IsEqual(stray.Get())) << "nothing is cached after the removal";
}

/// The part's document holds one triple, of its own three containers, through which the report of the
/// feature finds the document's geometry factory.
void ExpectOneTripleServingTheReportOf(Workbench::Part& part, const std::string& feature) {
  // Asked of the part on each call, so that after a Reopen the checks run on the document that is
  // open now.
  const QORDocument_var& document = part.Document();
  QORDocTriContTable* table = nullptr;
  ASSERT_EQ(As<QORIDocTriCont>(document)->GetTriContTable(table), S_OK);
  EXPECT_EQ(table->Size(), 1);
  for (const char* name : {"QORPrtCont", "RZLGeom", "QORMFBRP"}) {
    QORIContainer_var specification, geometry, brep;
    ASSERT_EQ(As<QORITriContRelatives>(document->Container(name))->GetRelatives(specification, geometry, brep), S_OK)
        << name;
    EXPECT_TRUE(specification->IsEqual(document->Container("QORPrtCont").Get())) << name;
    EXPECT_TRUE(geometry->IsEqual(document->Container("RZLGeom").Get())) << name;
    EXPECT_TRUE(brep->IsEqual(document->Container("QORMFBRP").Get())) << name;
  }

  auto* report = dynamic_cast<QORMfGeomElemProcReport*>(As<QORIMfProcReport>(part.Find(feature).Spec()).Get());
  ASSERT_NE(report, nullptr);
  QORGeoFactory_var factory;
  ASSERT_EQ(report->GetGeoFactory(factory), S_OK);
  EXPECT_EQ(factory, As<QORGeoFactory>(document->Container("RZLGeom")));
}

TEST(TriContainersOfAPart, AreRegisteredOnceInANewPartAndInAnOpenedOneAndServeItsFeaturesReports) {
  const std::string path = (QORTestSupport::TempDir("opened-triple") / "pad.part").string();
  Workbench::Part part;
  // The pad is kept by name, not by handle, so that the second check can find it in the reopened
  // part.
  const std::string pad = part.Pad(Workbench::Rectangle(40, 30), 10).Spec()->GetName().ConvertToChar();
  part.Update();
  {
    SCOPED_TRACE("a new part, never saved");
    ExpectOneTripleServingTheReportOf(part, pad);
  }
  part.Reopen(path);
  {
    SCOPED_TRACE("the part saved and opened again");
    ExpectOneTripleServingTheReportOf(part, pad);
  }
}

}  // namespace
