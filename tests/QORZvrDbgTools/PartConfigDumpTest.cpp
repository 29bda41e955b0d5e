// The dump of the configurations stored on a part.

#include <gtest/gtest.h>

#include "DumpCapture.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"

namespace {

TEST(PartConfigDump, NamesEveryStoredConfigurationOfThePart) {
  Workbench::Part part;
  // The part is dumped as created, without features or an Update; the three configurations are
  // there already.
  const std::string text = DumpTesting::Capture([&] { QORZvrBrepDump::DumpPartConfig(part.PartFeature()); });
  EXPECT_NE(text.find("Configs connues : "), std::string::npos);
  EXPECT_NE(text.find("IID Config Visu 3D : 64E47565-536A-4E1A-BDA8-78900C815A87"), std::string::npos) << text;
  EXPECT_NE(text.find("IID Config GP : 41E2860E-0000-B81F-5196-326300000091"), std::string::npos);
  EXPECT_NE(text.find("Il y a 3 sur cette part"), std::string::npos);
  const std::string dashes(70, '-');
  // The title is searched together with its line of 70 dashes. The bare words would also match the
  // "IID Config Visu 3D" and "IID Config GP" lines and give the wrong position.
  const auto visu = text.find("Config Visu 3D\n" + dashes);
  const auto attributes = text.find("Config Applicative attributes\n" + dashes);
  const auto colours = text.find("Config GP\n" + dashes);
  // These checks must come before the comparisons: npos is the largest value of its type, so a
  // missing later section would still count as following the others.
  ASSERT_NE(visu, std::string::npos) << text;
  ASSERT_NE(attributes, std::string::npos);
  ASSERT_NE(colours, std::string::npos);
  EXPECT_LT(visu, attributes);
  EXPECT_LT(attributes, colours);
}

TEST(PartConfigDump, WritesNothingForAnObjectThatIsNoPart) {
  Workbench::Part part;
  // A body is a real object but not a part, and it gives the same empty text as a null pointer.
  EXPECT_EQ(DumpTesting::Capture([&] { QORZvrBrepDump::DumpPartConfig(part.MainBody()); }), "");
  EXPECT_EQ(DumpTesting::Capture([&] { QORZvrBrepDump::DumpPartConfig(QORISpecObject_var()); }), "");
}

}  // namespace
