// The lookup of a document's B-rep mode container, by the load state of its part container.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/QORIMfBrepContainer.h"
#include "Host/Modeler/QORIMfLoadMode.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"
#include "Workbench/Builder/Part.h"

/// A B-rep mode container that knows only the kind of its part.
class ZvrModeTestContainer : public QORIBRepModeCont {
  QOR_CLASS(ZvrModeTestContainer);

 public:
  HRESULT ComputeFromPart(int) override { return E_NOTIMPL; }
  HRESULT GetToolResult(int, int, int&) override { return E_NOTIMPL; }
  HRESULT GetRootTool(int, int&) override { return E_NOTIMPL; }
  HRESULT GetFatherTool(int, int&) override { return E_NOTIMPL; }
  HRESULT GetFeatureTool(int, int&) override { return E_NOTIMPL; }
  HRESULT FindTool(int, int, int&) override { return E_NOTIMPL; }
  HRESULT GetToolStamp(int, int&) override { return E_NOTIMPL; }
  HRESULT GetUpdateStamp(int, int&) override { return E_NOTIMPL; }
  HRESULT GetShapeOfFeature(int, int&) override { return E_NOTIMPL; }
  HRESULT GetResultOutOfShape(int, int&) override { return E_NOTIMPL; }
  HRESULT GetToolResultOut(int, int, int&) override { return E_NOTIMPL; }
  HRESULT GetToolLastChild(int, int, int&) override { return E_NOTIMPL; }
  HRESULT GetPartNumber(int&) override { return E_NOTIMPL; }
  HRESULT GetPartStamp(int&) override { return E_NOTIMPL; }
  HRESULT GetPartKind(int& kind) override {
    kind = 7;
    return S_OK;
  }
  HRESULT GetMainBody(int&) override { return E_NOTIMPL; }
  HRESULT GetSketchSubElement(int, const QORUnicodeString&, int&, int&) override { return E_NOTIMPL; }
  HRESULT GetSketchSubElementStamp(int, int, int&) override { return E_NOTIMPL; }
  HRESULT ListTools(QORRawCollint&) override { return E_NOTIMPL; }
  HRESULT ListFeatures(QORRawCollint&) override { return E_NOTIMPL; }
  HRESULT GetContainerInfos(QORRawCollint&) override { return E_NOTIMPL; }
  HRESULT GetExternalLink(const QORISpecObject_var&, const QORISpecAttrKey_var&, int, QORBaseUnknown_var&,
                          int&) override {
    return E_NOTIMPL;
  }
  HRESULT SetExternalLink(const QORISpecObject_var&, const QORISpecAttrKey_var&, int, const QORBaseUnknown_var&,
                          int) override {
    return E_NOTIMPL;
  }
};
QOR_REGISTER(ZvrModeTestContainer).Kind(2).Extends("QORBRepModeContainer").Answers<QORIBRepModeCont>();

namespace {

QORDocument_var NewDocument(const char* type) {
  QORDocument_var document;
  EXPECT_EQ(QORDocumentServices::New(type, document), S_OK);
  return document;
}

int KindOf(const QORIBRepModeCont_var& container) {
  int kind = 0;
  EXPECT_EQ(container->GetPartKind(kind), S_OK);
  return kind;
}

}  // namespace

TEST(BRepModeServices, ALoadedPartDocumentGivesItsModeContainerInEveryForm) {
  const QORDocument_var document = NewDocument("QORPart");
  QORIBRepModeCont_var container;
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container), S_OK);
  ASSERT_TRUE(container);
  EXPECT_EQ(KindOf(container), 7);

  QORBaseUnknown_var object;
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), object), S_OK);
  EXPECT_TRUE(As<QORIBRepModeCont>(object));

  int missing = -1;
  container = {};
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container, 1, missing), S_OK);
  EXPECT_TRUE(container);
  EXPECT_EQ(missing, 0);
}

TEST(BRepModeServices, WithoutThePartContainerOnlyALookupThatDoesNotRequireItGoesOn) {
  for (const bool unloadContainer : {false, true}) {
    SCOPED_TRACE(unloadContainer ? "part container unloaded" : "document loaded for visualization");
    const QORDocument_var document = NewDocument("QORPart");
    if (unloadContainer)
      document->Container("QORPrtCont")->SetLoadState(0);
    else
      As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Visualization);

    QORIBRepModeCont_var container;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container), E_FAIL);
    EXPECT_FALSE(container);
    QORBaseUnknown_var object;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), object), E_FAIL);
    EXPECT_FALSE(object);

    int missing = 0;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container, 1, missing), E_FAIL);
    EXPECT_FALSE(container);
    EXPECT_EQ(missing, 1);

    missing = 0;
    EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container, 0, missing), S_OK);
    ASSERT_TRUE(container);
    EXPECT_EQ(KindOf(container), 7);
    EXPECT_EQ(missing, 1);
  }
}

TEST(BRepModeServices, ADocumentWithoutModeContainerOrLoadModeFails) {
  QORIBRepModeCont_var container;
  int missing = -1;
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(nullptr, container, 0, missing), E_FAIL);
  EXPECT_FALSE(container);
  EXPECT_EQ(missing, 0);

  // A features document has neither a load mode nor a B-rep mode container.
  const QORDocument_var features = NewDocument("QORfct");
  EXPECT_EQ(QORBRepModeServices::GetQORIBRepModeCont(features.Get(), container, 0, missing), E_FAIL);
  EXPECT_FALSE(container);
}

// The marking of the scopes whose bodies the light design mode keeps.
class LightDesignMarking : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto made = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    padBody = made.Result();
    visuContainer = QORMake<QORContainer>("QORSeeBodyCont");
    ASSERT_EQ(part.Document()->AddContainer(visuContainer), S_OK);
    bodies = As<QORIVisuBodyContainer>(visuContainer);
    brep = QORMfBRepUtils::GetBRepContainer(QORBaseUnknown_var(part.PartFeature()));
    ASSERT_TRUE(bodies && brep && padBody && Graph() && PadScope());
  }
  QORBrpGraph* Graph() { return As<QORIMfBrepContainer>(brep)->GetNamingGraph(); }
  QORBrpScope* PadScope() { return Graph()->FindScopeAssociatedTo(padBody.Get()); }

  Workbench::Part part;
  QORBody_var padBody;
  QORContainer_var visuContainer;
  QORIVisuBodyContainer_var bodies;
  QORIContainer_var brep;
};

TEST_F(LightDesignMarking, TheScopeOfEachShownBodyKeepsItsBody) {
  ASSERT_EQ(bodies->Refresh(1), S_OK);
  EXPECT_FALSE(PadScope()->KeepsSmartBody());
  std::unique_ptr<QORVisuBodyIteratorBase> shown;
  ASSERT_EQ(bodies->GetIterator(shown, 0), S_OK);
  int count = 0;
  while (shown->Next()) ++count;
  ASSERT_GT(count, 0);
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, brep), S_OK);
  EXPECT_TRUE(PadScope()->KeepsSmartBody());
  EXPECT_EQ(QORRZLTransaction::IsInUse(), 0);
}

TEST_F(LightDesignMarking, AnEmptyContainerMarksNothingAndMissingContainersFail) {
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, brep), S_OK);
  EXPECT_FALSE(PadScope()->KeepsSmartBody());
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(QORIVisuBodyContainer_var(), brep), E_FAIL);
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, QORIContainer_var()), E_FAIL);
  EXPECT_FALSE(PadScope()->KeepsSmartBody());
}

TEST_F(LightDesignMarking, ABodyWithoutScopeGivesOne) {
  ASSERT_EQ(bodies->Refresh(1), S_OK);
  // The pad's scope goes: its body is still shown, but no live scope is associated with it any more.
  QORBrpScope* scope = PadScope();
  ASSERT_EQ(Graph()->DeleteScope(scope), S_OK);
  EXPECT_EQ(QORBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies, brep), 1);
  EXPECT_FALSE(scope->KeepsSmartBody());
}
