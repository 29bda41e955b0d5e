// The update of a pasted mechanical element: in a part and in the container's own format it is kept for
// the clean-up and the accident of the paste, and aggregated where the destination rules put it.

#include <gtest/gtest.h>

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaste.h"

QOR_DECLARE_STARTUPS(MechanicalElementPasteTests, {"TestMechanicalElement", "", "", "MechanicalElement", {}});

namespace {

class MechanicalElementPaste : public ::testing::Test {
 protected:
  QORIContainer_var Container() const { return part.PartFeature()->GetFeatContainer(); }
  QORISpecObject_var NewElement() const {
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), "TestMechanicalElement", "TestMechanicalElement", Container());
    return startUp->Instanciate(L"Element", Container(), 0);
  }
  int Update(const QORISpecObject_var& copy, const char* format, const QORListValQORBaseUnknown_var& targets) {
    QORBaseUnknown_Associations associations;
    const QORFormat* offered = QORTestSupport::PasteFormat(Container(), format);
    EXPECT_TRUE(offered) << format;
    return As<QORICutAndPastable>(copy)->Update(associations, offered, targets);
  }
  QORListValQORBaseUnknown_var OntoMainBody() const { return {As<QORIPathAccess>(part.MainBody())->GetPathElement()}; }
  bool StillThere(const QORISpecObject_var& feature) const {
    return Container()->ListMembers(QORISpecObject::InterfaceName()).Locate(feature) != 0;
  }

  Workbench::Part part;
};

TEST_F(MechanicalElementPaste, AnElementPastedOntoTheBodyIsPlacedAndKeptForAnAccident) {
  const QORISpecObject_var element = NewElement();
  ASSERT_TRUE(element);
  EXPECT_NE(Update(element, "QORPrtCont", OntoMainBody()), 0);
  EXPECT_TRUE(element->GetFather()) << "aggregated at the destination found from the body";

  EXPECT_EQ(Update(element, "QORPrtCont", OntoMainBody()), 0) << "a copy with a father is left alone";
  As<QORIPrtContCCPManagement>(Container())->DestroyFeaturesAfterAccident();
  EXPECT_FALSE(StillThere(element)) << "the failed paste takes it away";
}

TEST_F(MechanicalElementPaste, NothingIsPlacedInAnotherFormatOrWithoutATarget) {
  const QORISpecObject_var element = NewElement();
  EXPECT_EQ(Update(element, "QORPrtResult", OntoMainBody()), 0);
  EXPECT_FALSE(element->GetFather());

  EXPECT_NE(Update(element, "QORPrtCont", {}), 0) << "the copy is updated";
  EXPECT_FALSE(element->GetFather()) << "but placed nowhere";
  As<QORIPrtContCCPManagement>(Container())->DestroyFeaturesAfterAccident();
  EXPECT_FALSE(StillThere(element)) << "it was kept for an accident all the same";
}

}  // namespace
