// The B-rep container's listener of its document's load events: the loading of a part container completes a
// geometry read light and loads the naming graph, unless the light design mode is set; the dual loading of
// the geometry loads the graph once the geometry is whole.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLExtensionsForPart.h"
#include "Workbench/Builder/Part.h"

namespace {

// Two parts are needed so that a load event of a foreign document can be told from one of the
// listener's own. The other part stays empty.
struct BrpContainerListener : ::testing::Test {
  Workbench::Part part, other;
  QORILoadModeListener_var listener;
  QORContainer_var geometry;

  void SetUp() override {
    part.Pad(Workbench::Rectangle(10, 10), 10);
    part.Update();
    listener = As<QORILoadModeListener>(part.Document()->Container("QORMFBRP"));
    geometry = part.Document()->Container("RZLGeom");
    // The geometry was just built and is whole; marking it light imitates a document read light,
    // which gives the listener something to complete.
    geometry->SetLoadState(QORLoadedLight);
  }
  QORIContainer* PartContainer(const Workbench::Part& of) const { return of.Document()->Container("QORPrtCont").Get(); }
  int GeometryWhole() const { return QORRZLExtensionsForPart::IsFullLoaded(As<QORGeoFactory>(geometry).Get()); }
};

TEST_F(BrpContainerListener, LoadingThePartContainerCompletesTheGeometry) {
  ASSERT_TRUE(listener) << "a B-rep container listens to its document";
  ASSERT_EQ(GeometryWhole(), 0);
  // The events that must change nothing come first, each followed by a look at the geometry. Once
  // the right event has completed it, an unwanted load could no longer be seen.
  EXPECT_EQ(listener->ContainerLoaded(part.Document().Get(), geometry.Get()), S_OK) << "no part container";
  EXPECT_EQ(GeometryWhole(), 0);
  EXPECT_EQ(listener->ContainerLoaded(other.Document().Get(), PartContainer(other)), S_OK) << "another document";
  EXPECT_EQ(GeometryWhole(), 0);
  EXPECT_EQ(listener->ContainerLoaded(part.Document().Get(), PartContainer(part)), S_OK);
  EXPECT_EQ(GeometryWhole(), 1);
  EXPECT_EQ(listener->ContainerLoaded(PartContainer(part)), E_FAIL) << "the container alone says too little";
}

TEST_F(BrpContainerListener, TheDualLoadingCountsOnceTheGeometryIsWhole) {
  const char* dual = QORRZLExtensionsForPart::kDualLoading;
  EXPECT_EQ(listener->SpecificChange(part.Document().Get(), geometry.Get(), dual), E_FAIL);
  // The geometry is still light here, so the success shows that the failure above depends on the
  // event's name and not on the geometry alone.
  EXPECT_EQ(listener->SpecificChange(part.Document().Get(), geometry.Get(), "SomethingElse"), S_OK);
  geometry->SetLoadState(QORLoadedFull);
  EXPECT_EQ(listener->SpecificChange(part.Document().Get(), geometry.Get(), dual), S_OK);
}

TEST_F(BrpContainerListener, InTheLightDesignModeNothingIsLoaded) {
  // The variable set below is never unset, so in a shared process it could reach the other tests.
  QOR_TEST_IN_OWN_PROCESS();
  setenv("LIGHT_DESIGN_MODE", "1", 1);
  // The same call completes the geometry in the first test. Here it also reports success, so only
  // the load state tells the two apart.
  EXPECT_EQ(listener->ContainerLoaded(part.Document().Get(), PartContainer(part)), S_OK);
  EXPECT_EQ(GeometryWhole(), 0);
}

}  // namespace
