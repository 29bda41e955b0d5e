// The project flags that a part container declares, for the running release and for older targets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Documents/QORIProjectFlag.h"
#include "Host/Runtime/QORError.h"

namespace {

class PartFlag : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    flag_ = As<QORIProjectFlag>(document_->Container("QORPrtCont"));
    ASSERT_TRUE(flag_);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  static std::vector<std::string> Labels(const QORListValQORUnicodeString& list) {
    std::vector<std::string> labels;
    for (const QORUnicodeString& label : list) labels.push_back(label.ConvertToChar());
    return labels;
  }
  // Asks the container anew on each call, so a backward save opened in between shows in the
  // answer.
  std::vector<std::string> Shortened() { return Labels(flag_->GetProjectFlags()); }

  QORDocument_var document_;
  QORIProjectFlag_var flag_;
};

bool Holds(const std::vector<std::string>& labels, const std::string& label) {
  for (const auto& held : labels)
    if (held == label) return true;
  return false;
}

TEST_F(PartFlag, AllFlagsAreTheThirtyReleaseLabelsInOrder) {
  const auto all = Labels(flag_->GetAllProjectFlags());
  ASSERT_EQ(all.size(), 30u);
  EXPECT_EQ(all.front(), "Part KVL1 WEEK 52 livraison 19 decembre");
  // The two service pack labels at 8 and 9 push Part LumoR9 to index 10. From there each release
  // takes one place, so R16 is at 17 and R28 at 29, the last of thirty.
  EXPECT_EQ(all[8], "LumoR8_SP1");
  EXPECT_EQ(all[9], "LumoR8_SP3");
  EXPECT_EQ(all[10], "Part LumoR9");
  EXPECT_EQ(all[17], "Part LumoR16");
  EXPECT_EQ(all.back(), "Part LumoR28");
}

TEST_F(PartFlag, TheRunningReleaseListsAllButThreeReleases) {
  const auto flags = Shortened();
  // Thirty labels less the three named below.
  EXPECT_EQ(flags.size(), 27u);
  for (const char* left : {"Part LumoR16", "Part LumoR17", "Part LumoR21"}) EXPECT_FALSE(Holds(flags, left)) << left;
  EXPECT_EQ(flags.back(), "Part LumoR28");
  // A backward save to the running release itself is no older target.
  const QORScopedBackwardSave same(QORGnVersionManagement::Lumo, QORGnVersionManagement::Current);
  EXPECT_EQ(Shortened().size(), 27u);
}

TEST_F(PartFlag, AnOlderTargetShortensTheListToItsRelease) {
  // The count is the place of the last label in the full list, less the left-out releases before
  // it. R18 has index 19, so 20 labels, less R16 and R17, give 18; up to R24 there are 26, less
  // three, 23. LumoR8 stops at 8 because the service packs come after it, and the target LumoR1
  // still gets the six labels of LumoR6.
  const struct {
    int mode;
    const char* target;
    std::size_t count;
    const char* last;
  } table[] = {
      {QORGnVersionManagement::Lumo, "VELOXLumoR19", 18, "Part LumoR18"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR18", 18, "Part LumoR18"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR21", 20, "Part LumoR20"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR24", 23, "Part LumoR24"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR9", 11, "Part LumoR9"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR8", 8, "Part LumoR8"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR6", 6, "Part LumoR6"},
      {QORGnVersionManagement::Lumo, "VELOXLumoR1", 6, "Part LumoR6"},
      // The other generation's releases number from 200: the list stops after the first series.
      {QORGnVersionManagement::Teka, "VELOXTekaR216", 17, "Part LumoR15"},
  };
  for (const auto& entry : table) {
    // Lives for one round only, so each target is measured from the running release and not on top
    // of the one before.
    const QORScopedBackwardSave save(entry.mode, entry.target);
    const auto flags = Shortened();
    EXPECT_EQ(flags.size(), entry.count) << entry.target;
    // Stops here on an empty list, since back() needs an element.
    ASSERT_FALSE(flags.empty()) << entry.target;
    EXPECT_EQ(flags.back(), entry.last) << entry.target;
  }
}

}  // namespace
