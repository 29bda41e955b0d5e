// The label grammar: one line, length-prefixed, read back equal, malformed text refused.

#include <gtest/gtest.h>

#include "Host/Naming/QORGNLabel.h"

namespace {
QORGNLabel Face(const char* feature, const char* key) {
  QORGNLabel face('S', feature, 1);
  face.Add(QORGNLabel::Atom(key));
  return face;
}
}  // namespace

TEST(GNLabel, WritesOneLineThatReadsBackEqual) {
  QORGNLabel edge('E', "3");
  QORGNLabel side = Face("12", "0");
  side.Add(QORGNLabel::Atom("Line.1 (a name with spaces, dots. and 1.S.3.abc0.)"));
  edge.Add(side).Add(Face("12", "2"));
  const std::string text = edge.Write();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.rfind("V.", 0), 0u);
  // The stated length is the text's own length.
  const std::size_t dot = text.find('.', 2);
  EXPECT_EQ(std::stoul(text.substr(2, dot - 2)), text.size());

  QORGNLabel read;
  ASSERT_TRUE(QORGNLabel::Read(text, read));
  EXPECT_EQ(read, edge);
  EXPECT_EQ(read.GetChildren()[0].GetChildren()[1].GetContent(), "Line.1 (a name with spaces, dots. and 1.S.3.abc0.)");
}

TEST(GNLabel, AnItemWithoutChildrenIsTheShortForm) {
  EXPECT_EQ(QORGNLabel('S', "abc", 1).WriteItem(), "1.S.3.abc0.");
  QORGNLabel read;
  ASSERT_TRUE(QORGNLabel::ReadItem("1.S.3.abc0.", read));
  EXPECT_EQ(read.GetContent(), "abc");
}

TEST(GNLabel, RefusesMalformedText) {
  const std::string good = Face("7", "1").Write();
  const std::string cases[] = {
      "",
      "V.",
      "1.S.3.abc0.",                                 // no length in front
      "V.99." + good.substr(good.find('.', 2) + 1),  // a length that is not the text's
      good + "x",                                    // text after the label
      good.substr(0, good.size() - 1),               // cut short
      "V.13.0.Q.0.0.",                               // no such item type
      "V.14.0.S.9.ab0.",                             // content runs past the end
      "V.17.0.A.1.x1.0.A",                           // an atom with children
      "V.19.0.S.0.99999.",                           // more children than the text can hold
      "V.23.0.S.0.1234567890.",                      // a number too long
  };
  for (const std::string& text : cases) {
    QORGNLabel read;
    std::string why;
    EXPECT_FALSE(QORGNLabel::Read(text, read, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(GNLabel, NestingIsBounded) {
  QORGNLabel deep = Face("1", "k");
  for (int level = 1; level < QORGNLabel::kMaxDepth; ++level) {
    QORGNLabel outer = Face("1", "k");
    outer.Add(deep);
    deep = outer;
  }
  QORGNLabel read;
  EXPECT_EQ(deep.Depth(), QORGNLabel::kMaxDepth + 1);  // the key atom is one level more
  EXPECT_FALSE(QORGNLabel::Read(deep.Write(), read));
  QORGNLabel shallower = deep.GetChildren()[1];
  EXPECT_TRUE(QORGNLabel::Read(shallower.Write(), read));
  EXPECT_EQ(read, shallower);
}
