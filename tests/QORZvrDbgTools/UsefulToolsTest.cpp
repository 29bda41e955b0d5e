// The debug helpers: object and list lines on the kernel output, the look at a feature by its number, full
// file names, appended text files and command-line options.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrDbgTools/QORMechUsefulTools.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBasicInfraTools.h"
#include "Workbench/Builder/Part.h"

namespace {

class KernelOutput : public ::testing::Test {
 protected:
  void SetUp() override { QORRZLOutput::Redirect(&out_); }
  void TearDown() override { QORRZLOutput::Redirect(nullptr); }
  std::ostringstream out_;
};

TEST_F(KernelOutput, AListGivesAHeadingAndOneLinePerElement) {
  QORMechUsefulTools::DumpMyList(QORListValQORBaseUnknown_var(), QORUnicodeString(L"T"), 0);
  EXPECT_EQ(out_.str(), "DumpMyList: 0 T\n");
  out_.str("");
  QORMechUsefulTools::DumpMyList(QORListValQORBaseUnknown_var(), QORUnicodeString(), 0);
  EXPECT_EQ(out_.str(), "");

  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORListValQORISpecObject_var features;
  features.Append(pad.Spec());
  QORMechUsefulTools::DumpMyList(features, QORUnicodeString(L"pads"), 0);
  const std::string number = std::to_string(QORZvlGNServices::GetDiezele(pad.Spec()));
  const std::string expected =
      "DumpMyList: 1 pads\n> 1/1 #" + number + "  DN:" + pad.Spec()->GetDisplayName().ConvertToChar();
  EXPECT_EQ(out_.str().rfind(expected, 0), 0u) << out_.str();

  // Mechanical features are dumped as the features they are, an empty entry left out.
  QORListValQORIZviMechanicalFeature_var mechanical;
  mechanical.Append(QORIZviMechanicalFeature_var());
  mechanical.Append(As<QORIZviMechanicalFeature>(pad.Spec()));
  out_.str("");
  QORMechUsefulTools::DumpMyList(mechanical, QORUnicodeString(L"pads"), 0);
  EXPECT_EQ(out_.str().rfind(expected, 0), 0u) << out_.str();
}

TEST_F(KernelOutput, AnObjectOfNoKnownKindIsShownByItsAddress) {
  const auto graph = QORMake<QORBaseUnknown>();
  QORMechUsefulTools::DumpMyObjectHandler(graph, QORUnicodeString(L"what"), 0);
  std::ostringstream address;
  address << static_cast<const void*>(graph.Get());
  EXPECT_EQ(out_.str(), "=> what Unknown (p)" + address.str() + "\n");
}

TEST_F(KernelOutput, KernelObjectsAreShownByTheirKindAndTag) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({1, 2, 3});
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();
  const QORBody_var body = pad.Result();
  ASSERT_TRUE(body && point.Result() && surface.Result());
  QORDomain* lump = body->GetDomain(1);
  const struct {
    QORGeometry* object;
    const char* kind;
  } cases[] = {{body.Get(), "B"},
               {lump, "L"},
               {surface.Result()->GetDomain(1), "S"},
               {point.Result()->GetDomain(1), "VV"},
               {dynamic_cast<QORGeometry*>(pad.FaceAt({50, 25, 20}).cell.Get()), "F"},
               {dynamic_cast<QORGeometry*>(pad.EdgeAt({50, 0, 20}).cell.Get()), "E"},
               {dynamic_cast<QORGeometry*>(pad.VertexAt({0, 0, 0}).cell.Get()), "V"}};
  for (const auto& each : cases) {
    ASSERT_NE(each.object, nullptr) << each.kind;
    out_.str("");
    QORMechUsefulTools::DumpMyObjectPointeur(each.object, QORUnicodeString(), 0);
    EXPECT_EQ(out_.str(), std::string(" ") + each.kind + "_" + std::to_string(each.object->GetTag()) + "\n");
  }
}

TEST_F(KernelOutput, ALookAtAFeatureByItsNumberDescribesItAndItsReferenceCount) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORISpecObject_var spec = pad.Spec();
  const std::uint32_t number = QORZvlGNServices::GetDiezele(spec);
  const std::string names =
      "  N: " + spec->GetName().ConvertToChar() + "  DN: " + spec->GetDisplayName().ConvertToChar();

  QORBaseUnknown_var found;
  QORMechUsefulTools::WhatAboutThisFeature(spec, number, QORUnicodeString(L"pad"), &found, 0);
  EXPECT_TRUE(found == spec);
  const std::string text = out_.str();
  EXPECT_EQ(text.rfind("\n---------------->WhatAboutThisFeature: iTheDiezele= " + std::to_string(number) + "  pad\n" +
                           "--------------------------->WhatAboutThisFeatures ==> imodefound=3  hOtherFeature #" +
                           std::to_string(number) + names,
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("---------------->WhatAboutThisFeatures ==> imodefound=3  hTheFeature  mcref: "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("ayayay"), std::string::npos) << "the pad is held by more than one";
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");

  // Release only shows the count a release leaves, and drops no reference that the look does not hold.
  const auto shownCount = [&](int releaseOnly) {
    out_.str("");
    QORMechUsefulTools::WhatAboutThisFeature(spec, number, QORUnicodeString(), nullptr, releaseOnly);
    const std::size_t at = out_.str().find("mcref: ");
    return at == std::string::npos ? -1 : std::stoi(out_.str().substr(at + 7));
  };
  const std::int32_t held = spec->GetReferenceCount();
  const int counted = shownCount(0);
  EXPECT_EQ(spec->GetReferenceCount(), held);
  EXPECT_EQ(shownCount(1), counted - 1);
  EXPECT_NE(out_.str().find("---------------->WhatAboutThisFeatures ==> attention, release only!\n"), std::string::npos)
      << out_.str();
  EXPECT_EQ(spec->GetReferenceCount(), held) << "no reference dropped for the look";

  out_.str("");
  QORMechUsefulTools::WhatAboutThisFeature(spec, 999999, QORUnicodeString(), nullptr, 0);
  EXPECT_NE(out_.str().find("---------------->WhatAboutThisFeatures ==> imodefound=3  ihTheFeature not found "
                            "(diezele valide ? meme container que ihHelpForFind?)\n\n"),
            std::string::npos)
      << out_.str();
}

TEST_F(KernelOutput, ALookSearchesTheContainerOfWhatItStartsFrom) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const std::uint32_t number = QORZvlGNServices::GetDiezele(pad.Spec());
  const struct {
    QORBaseUnknown_var start;
    const char* line;
  } cases[] = {
      {part.Document()->Container("QORPrtCont"), "imodefound=1  hTheFeature  mcref: "},
      {QORMake<QORBaseUnknown>(), "imodefound=0  hNamingContext not found\n\n"},
  };
  for (const auto& each : cases) {
    out_.str("");
    QORBaseUnknown_var found;
    QORMechUsefulTools::WhatAboutThisFeature(each.start, number, QORUnicodeString(), &found, 0);
    EXPECT_NE(out_.str().find(std::string("---------------->WhatAboutThisFeatures ==> ") + each.line),
              std::string::npos)
        << out_.str();
  }
}

TEST_F(KernelOutput, ALookWithoutAnObjectToStartFromSaysSo) {
  QORMechUsefulTools::WhatAboutThisFeature(QORBaseUnknown_var(), 12, QORUnicodeString(), nullptr, 0);
  EXPECT_EQ(out_.str(), "\n---------------->QORMechUsefulTools::WhatAboutThisFeatures ==> ihHelpForFind invalide\n\n");
}

TEST(BasicInfraTools, FullNamesAreDrivesOrSharesAndOthersGoUnderTheInputDirectory) {
  struct Case {
    const wchar_t* name;
    unsigned char full;
  };
  for (const Case& row : {Case{L"C:\\dir\\f.txt", 1}, Case{L"\\\\server\\f.txt", 1}, Case{L"dir\\f.txt", 0}}) {
    QORUnicodeString name(row.name);
    unsigned char full = 9;
    EXPECT_EQ(QORZvrBasicInfraTools::IsFullName(name, full), S_OK);
    EXPECT_EQ(full, row.full) << name.ConvertToChar();
  }
  QORSetEnv("PWB_OXQ_IN", "/inputs");
  QORUnicodeString relative(L"dir/f.txt"), fullName;
  EXPECT_EQ(QORZvrBasicInfraTools::GetFullName(relative, fullName), S_OK);
  EXPECT_EQ(fullName.ConvertToChar(), "/inputs\\dir\\f.txt");
  QORUnicodeString slash;
  EXPECT_EQ(QORZvrBasicInfraTools::GetSlashChar(slash), S_OK);
  EXPECT_EQ(slash.ConvertToChar(), "\\");
}

TEST(BasicInfraTools, LinesAreAppendedWithCarriageReturnAndLineFeed) {
  const char* root = std::getenv("QOR_TEST_TMP");
  const std::filesystem::path directory(root ? root : "/tmp");
  std::filesystem::create_directories(directory);
  const std::string prefix = directory.string() + "/";
  QORSetEnv("PWB_OXQ_IN", prefix.c_str());
  const std::filesystem::path path = prefix + "\\appended.txt";
  std::filesystem::remove(path);
  QORUnicodeString name(L"appended.txt");
  QORListValQORUnicodeString lines;
  lines.Append(QORUnicodeString(L"one"));
  lines.Append(QORUnicodeString(L"two"));
  EXPECT_EQ(QORZvrBasicInfraTools::AppendTextFile(name, lines), S_OK);
  EXPECT_EQ(QORZvrBasicInfraTools::AppendTextFile(name, lines), S_OK);
  std::ifstream file(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "one\r\ntwo\r\none\r\ntwo\r\n");
  std::filesystem::remove(path);
}

TEST(BasicInfraTools, AFileThatCannotBeOpenedIsAFailure) {
  const char* root = std::getenv("QOR_TEST_TMP");
  const std::filesystem::path missing = std::filesystem::path(root ? root : "/tmp") / "no-such-directory";
  std::filesystem::remove_all(missing);
  QORSetEnv("PWB_OXQ_IN", (missing.string() + "/").c_str());
  QORUnicodeString name(L"appended.txt");
  QORListValQORUnicodeString lines;
  lines.Append(QORUnicodeString(L"one"));
  EXPECT_EQ(QORZvrBasicInfraTools::AppendTextFile(name, lines), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(QORZvrBasicInfraTools::AppendTextFile(name, QORListValQORUnicodeString()), S_OK) << "nothing to write";
}

TEST(BasicInfraTools, OptionsMatchExactlyAndAStringIsTheNextArgument) {
  char program[] = "prog", verbose[] = "-verbose", plain[] = "v", dashV[] = "-v", dashO[] = "-o", out[] = "out.txt";
  char* arguments[] = {program, verbose, plain, dashV, dashO, out};
  int present = 0;
  EXPECT_EQ(QORZvrBasicInfraTools::GetOption(3, arguments, QORUnicodeString(L"v"), present), S_OK);
  EXPECT_EQ(present, 0);
  EXPECT_EQ(QORZvrBasicInfraTools::GetOption(6, arguments, QORUnicodeString(L"v"), present), S_OK);
  EXPECT_EQ(present, 1);
  QORUnicodeString value;
  EXPECT_EQ(QORZvrBasicInfraTools::GetString(6, arguments, QORUnicodeString(L"o"), value), S_OK);
  EXPECT_EQ(value.ConvertToChar(), "out.txt");
  EXPECT_EQ(QORZvrBasicInfraTools::GetString(5, arguments, QORUnicodeString(L"o"), value), S_OK);
  EXPECT_TRUE(value.IsEmpty());
  const QORBreadcrumbRecorder breadcrumbs;
  EXPECT_EQ(QORZvrBasicInfraTools::GetString(6, arguments, QORUnicodeString(L"x"), value), E_FAIL);
  EXPECT_TRUE(breadcrumbs.Has(100, "QORZvrBasicInfraTools::GetString"));
}

}  // namespace
